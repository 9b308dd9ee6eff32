#pragma once
// The yields table of a project's default system: for its screed and room
// temperature, every spacing a firm's rule lets the user fix, with K_H and
// the limit flux and floor temperature of each zone; and its text file
// "rese_out.txt".

#include "calc/HeatOutputRow.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

struct InMemoryCatalog;
struct SystemRowStore;

// The general-data values the table is computed for.
struct YieldsRequest {
    std::string systemCode;        // "cod_pav"
    double screedThickness = 0;    // "Spes_massetto" (mm)
    double roomTemperature = 0;    // "TempAmb" (°C)
    double projectFloorLimit = 0;  // "Temp_pavimento"
};

inline constexpr const char* kYieldsFileName = "rese_out.txt";
inline constexpr const char* kYieldsHeader =
    "Massetto;Pannello;Tubo;Rlambda;passo;Resa;Temp_ambiente;q_max_sogg;TPav_sogg;q_max_marg;TPav_marg;";

struct YieldsRow {
    DetailedRow detail;
    double resa = 0;                   // K_H times the rule's emission increase
    std::array<std::string, 11> cells; // as the file and the grid show them
};

// The listed rows; nothing when the system, its panel or its pipe is missing.
// Leaves `limits` with the absolute limits of the room temperature (until the
// next room is sized) and the project floor limit applied again.
std::optional<std::vector<YieldsRow>> computeYieldsTable(const InMemoryCatalog& catalog, TFMax& limits,
                                                         SystemRowStore& store, const YieldsRequest& request);

// The file's text: header and one line per row, each line ending in CR LF.
std::string yieldsFileText(const std::vector<YieldsRow>& rows);

// Writes the file whole, replacing any old one; false when it cannot be written.
bool writeYieldsFile(const std::string& path, const std::vector<YieldsRow>& rows);

} // namespace lumivara
