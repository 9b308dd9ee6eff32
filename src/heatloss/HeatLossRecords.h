#pragma once
// The records of the heat-loss calculation: the room element table
// (TabCalcolo), the exposure, structure and layer archives (TabEsp,
// TabStrutture, TabCalc) and the project's exposure increments (TXincr_esp).
// Each record lists its stored fields once, so the files read and write
// them by name.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lumivara {

// A stored field of a record: its name and the member that holds it. A
// computed field is worked out again from the others at every use, so a
// file may lack it.
template <class Record>
struct RecordField {
    const char* name;
    std::variant<std::int64_t Record::*, double Record::*, std::string Record::*> member;
    bool computed = false;
};

// Parent id of an exposure row: it has none.
inline constexpr std::int64_t kTopLevel = -1;
// Structure type of a thermal bridge; its area is never subtracted from a wall.
inline constexpr std::int64_t kThermalBridge = 12;

// One exposure, structure or opening of a room (`TabCalcolo`).
struct ElementRow {
    std::int64_t ID = 0;
    std::int64_t Ambiente = 0;
    std::string Descrizione;
    std::int64_t CodiceEsp = 0;
    std::int64_t CodiceStr = 0; // 0 on exposure rows
    double Altezza = 0;
    double Larghezza = 0;
    double Superficie = 0;
    double k = 0;
    double Dispersioni = 0;
    std::int64_t idFiglio = kTopLevel;
    std::int64_t idTipo = 0;
    double Superficie_da_togliere = 0;
    // Not stored: the exposure or its increment row is gone from the
    // archive. Without the exposure the row computes with 0 °C beyond it and
    // no increment; without only the increment, with the exposure's temperature.
    bool boundaryMissing = false;
    bool incrementMissing = false; // of those, the rows whose exposure stands

    bool isExposure() const { return idFiglio == kTopLevel; }
    bool isOpening() const { return !isExposure() && idTipo != 0; }
    bool isStructure() const { return !isExposure() && idTipo == 0; }
    static const std::vector<RecordField<ElementRow>>& fields();
};

// Exposure types.
enum ExposureType : std::int64_t { Esterna = 1, Interna = 2, Controterra = 3 };

// An exposure of the archive (`TabEsp`).
struct Exposure {
    std::int64_t Codice = 0;
    std::string Descrizione;
    double Incremento = 0; // ID of the chosen TXincr_esp row
    double TConf = 0;
    double Testerna = 0;
    std::int64_t Tipo = Esterna;
    std::int64_t IdFiglio = kTopLevel;
    static const std::vector<RecordField<Exposure>>& fields();
};

// A structure of the archive (`TabStrutture`).
struct Structure {
    std::int64_t Codice = 0;
    std::string Descrizione;
    double k = 0;
    std::int64_t IdFiglio = kTopLevel;
    double alfa = 0, beta = 0;
    std::int64_t TipoStr = 0;
    double VelVento = 0;
    static const std::vector<RecordField<Structure>>& fields();
};

// A layer of an archived structure (`TabCalc`); `Nfile` holds the
// structure's `Codice` as text.
struct Layer {
    std::string Nfile;
    std::int64_t posiz = 0;
    std::string COD, NOME;
    std::int64_t Scelta = 0;
    double S = 0, lamda = 0, Cond = 0, mu = 0, densita = 0, ct = 0, r = 0, dt = 0, tf = 0, ps = 0, rv = 0, dp = 0,
           pv = 0, ds = 0, cts = 0, K = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;
    static const std::vector<RecordField<Layer>>& fields();
};

// A row of the project's exposure increments (`TXincr_esp`).
struct ExposureIncrement {
    std::int64_t ID = 0;
    std::string Descrizione;
    double Valore = 1;
};

// The archive shared by every project: "archivio.dat".
struct HeatLossArchive {
    std::vector<Exposure> exposures;
    std::vector<Structure> structures;
    std::vector<Layer> layers;
    // The highest Codice ever given to an exposure and to a structure. The
    // element files of every project refer to them by code, so a deleted
    // code is never given again: a row that referred to it then shows the
    // exposure or structure as missing instead of silently taking another.
    std::int64_t lastExposureCode = 0, lastStructureCode = 0;
};

template <class Record>
std::int64_t highestCode(const std::vector<Record>& rows, std::int64_t atLeast = 0) {
    for (const Record& row : rows)
        atLeast = row.Codice > atLeast ? row.Codice : atLeast;
    return atLeast;
}

// A new Codice for a row of `rows`: above every code there and every code
// given before; `lastGiven` remembers it.
template <class Record>
std::int64_t issueCode(std::int64_t& lastGiven, const std::vector<Record>& rows) {
    lastGiven = highestCode(rows, lastGiven) + 1;
    return lastGiven;
}

} // namespace lumivara
