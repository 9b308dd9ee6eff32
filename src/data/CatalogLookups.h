#pragma once
// What the project rules look up in the catalog and the data database
// attached to the project connection: systems, building types, the firm's
// defaults, floor coverings and spacing rules. Codes are compared without
// regard to case. A table that is not attached gives "not found", so a
// project can be edited before a catalog is installed.

#include <cstdint>
#include <optional>
#include <string>

namespace lumivara {

class Database;

struct CatalogSystem {
    std::string CodPav, Descr, Codtubo, Codpann, codditta;
};

// Defaults of a building type ("AqvyTipo_impianto").
struct BuildingType {
    double defa_tempamb = 0;
    std::int64_t defa_codriv = 0;
    double defa_temp_sotto = 0, defa_spess_massetto = 0, defa_ru_sotto = 0, defa_maxpa = 0, defa_maxlung = 0;
    double defa_mindtls = 0, defa_maxdtls = 0, defa_mindt = 0, defa_maxdt = 0;
    std::string defa_cod_pav;
};

// The firm settings the project rules read (first row of "AQVYELDITTE").
struct FirmDefaults {
    std::string impianto;
    bool circ_separati = false;
    std::int64_t Defa_uscite_colle = 0;
    std::int64_t Nmax_uscite_colle = 0;
};

struct FloorCovering {
    std::int64_t codice = 0;
    std::string Descrizione;
    double Valore = 0;
};

class CatalogLookups {
public:
    explicit CatalogLookups(Database& connection) : db_(connection) {}

    std::optional<CatalogSystem> system(const std::string& CodPav) const;
    std::optional<BuildingType> buildingType(const std::string& impianto) const;
    FirmDefaults firm() const;
    std::optional<FloorCovering> covering(std::int64_t codice) const;
    bool pipeExists(const std::string& cod_calcolo) const;
    // The "Warning" text of a manifold type ("c1"); empty when none.
    std::string manifoldTypeWarning(const std::string& c1) const;
    // The user may fix this occupied-zone spacing in a room of the system: a
    // spacing rule of the system's firm with this "Pas", a multiple of the
    // panel's pitch, whose "res_manuale" is set.
    bool manualSpacingAllowed(const std::string& CodPav, double spacing) const;
    // The nominal label of the first spacing rule with this "Pas"; the
    // integer itself when none ("0" for 0).
    std::string spacingLabel(double spacing) const;

private:
    bool available(const char* table) const;
    Database& db_;
};

} // namespace lumivara
