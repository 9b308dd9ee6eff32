#pragma once
// The tables the room and catalog dialogs edit outside the project: the room
// description list of the program data, the floor coverings of the data
// database, and the panel and pipe ticks of the working catalog that decide
// which systems are offered. Every value is bound; a file that cannot be
// written raises DatabaseError and the table stays as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

class Database;

// ---- room descriptions ("L_DescAmb" of the program data)
struct RoomDescription {
    std::int64_t ID = 0;
    std::string Descrizione;
};
std::vector<RoomDescription> roomDescriptions(Database& programData, int language);
// A new row (ID 0) is added in the given language; the text is cut to 64 characters.
void storeRoomDescription(Database& programData, RoomDescription& row, int language);
void deleteRoomDescription(Database& programData, std::int64_t ID);

// ---- floor coverings ("pavimenti" of the data database, attached as "data")
struct CoveringRow {
    std::int64_t codice = 0;
    std::string Descrizione;
    double Valore = 0;
};
std::vector<CoveringRow> coveringRows(Database& project);
void storeCovering(Database& project, CoveringRow& row);
void deleteCovering(Database& project, std::int64_t codice);

// A room whose covering code is missing from the coverings.
struct IncoherentCovering {
    std::int64_t Amb = 0;
    std::string Desc, Pavimento;
    std::int64_t Codriv = 0;
    double rlambda = 0;
};
std::vector<IncoherentCovering> roomsWithUnknownCovering(Database& project);

// ---- system filter (panels and pipes of the working catalog)
struct FilterArticle {
    std::string cod_calcolo, desc, category;
    bool ticked = false; // "id" is "True"
};
// Current panels (only of the category when one is given) and pipes.
std::vector<FilterArticle> filterPanels(Database& project, const std::optional<std::string>& category);
std::vector<FilterArticle> filterPipes(Database& project);
std::vector<std::string> panelCategories(Database& project);
void tickPanel(Database& project, const std::string& cod_calcolo, bool ticked);
void tickPipe(Database& project, const std::string& cod_calcolo, bool ticked);

struct FilteredSystem {
    std::string CodPav, Descr;
};
// Current systems whose panel and pipe are both ticked, of the category when
// one is given, by panel then pipe (or pipe then panel).
std::vector<FilteredSystem> filteredSystems(Database& project, const std::optional<std::string>& category,
                                            bool byPanel);

} // namespace lumivara
