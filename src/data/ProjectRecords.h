#pragma once
// Typed records of the project tables. Members carry the column names of the
// project file, so a field reads the same here, in SQL and in the JSON form.
// A NULL number reads as 0 and a NULL text as "", except where the rules
// tell an empty value from 0 (room number, room heat demand).

#include <cstdint>
#include <optional>
#include <string>

namespace lumivara {

using Id = std::int64_t;

// "TXprogetto": the project header, one row.
struct ProjectHeader {
    Id ID = 0;
    std::string Progetto, Committente, Progettista, Revisione;
    std::string Data, DataRevisione; // ISO dates, "" when not set
    std::int64_t conta = 0;
    std::string Direttoredellopera, Tipodiopera;
    double Sconto = 0, Trasporto = 0, IVA = 0;
    std::string Realizzato1, Realizzato2;
};

// "TXDatigen": general design data, one row; defaults for new rooms and
// manifolds and the project-wide limits of the calculation.
struct GeneralData {
    Id rowid = 0;
    std::string impianto;
    double TempAmb = 0;
    std::string Rivestimento;
    std::int64_t Codriv = 0;
    double Tsot = 0, Spes_massetto = 0, Ru_sotto = 0, MaxPa = 0, Maxlung = 0;
    double Mindtls = 0, Maxdtls = 0, Mindtal = 0, Maxdtal = 0;
    std::string cod_pav, Pavimento;
    double rlambda = 0;
    std::int64_t Rlambda_preventivo = 0;
    bool Predisponi_cambia_rivestimento = false;
    double Temp_progetto = 0;
    std::int64_t usc_colle = 0, Temp_pavimento = 0;
    std::string DittaPann;
    double IncrIntermittenza = 0, Temp_esterna = 0;
    std::int64_t PassoProgettoRes = 0, PassoProgettoMar = 0;
};

// "TXAmbienti": a room. "Amb" is its number and key.
struct Room {
    Id rowid = 0;
    std::optional<std::int64_t> Amb;
    std::string Codice, Desc;
    bool Wc = false;
    double Temper_ambiente = 0, TSot = 0, SupT = 0, Suppan = 0, SupMarg = 0;
    std::optional<double> PTot;
    double Densita = 0;
    bool FissaPtot = false, FissaDensita = false;
    double Spes_massetto = 0, RU_sotto = 0;
    double FXResPasso = 0, FxMarPasso = 0, FxTemp = 0, FxTempM = 0;
    std::string tipoPav, Codtubo, CODPANN;
    std::int64_t PERIMETRO = 0;
    bool circ_separati = false;
    double Adduzione = 0;
    bool cambia_rivestimento = false;
    std::int64_t Codriv = 0;
    std::string Pavimento;
    double rlambda = 0;
    bool pavimento_su_terreno = false;
    std::int64_t IdPiano = 0, IdAmb = 0, idpadre = 0, idfiglio = 0;
    double Ventilazione = 0, incrintermittenza = 0, altezza = 0;
    double BagnoFxResPasso = 0, BagnoFxMarPasso = 0;
    std::int64_t PassoR = 0, PassoM = 0, IDDeumidificatore = 0;
    double Pres = 0;
};

// "TXCollettori": a manifold; "Codice" is its key.
struct Manifold {
    Id rowid = 0;
    std::string Codice;
    std::int64_t Ncircuiti = 0;
    double Th2o = 0, DaPa = 0, MaxPa = 0, Portata = 0, Dpcirc = 0;
    std::int64_t idAutodesk = 0;
    std::string TipoCollettore;
    double PotenzaTotale = 0;
    std::int64_t NattacchiBassaTemperatura = 0, NattacchiDoppi = 0, IdFiglio = 0;
};

// "TXCircuiti": a circuit of one room on one manifold.
struct Circuit {
    std::int64_t Codamb = 0;
    std::string Codicecollettore;
    Id id_circuito = 0;
    std::int64_t Codxamb = 0;
    double Adduzione = 0, Lungtot = 0;
    std::int64_t id_rotolo = 0;
    std::string cod_modifiche;
    double FXResPasso = 0, FXMarPasso = 0, FXSupRicR = 0, FXSupRicM = 0;
    std::int64_t IdAutocad = 0, IdPadre = 0, IdFiglio = 0, IDAmb = 0;
};

// "TXAmbcol": a passage of a circuit's supply lines through another room.
struct Passage {
    Id rowid = 0;
    std::string Codcolle;
    std::int64_t Codamb = 0;
    double Lunghezza = 0;
    std::int64_t Pas = 0, Ad_amb = 0, id_circuito = 0;
};

// "TXAmbCol_defa": a default passage of a room, copied for its new circuits.
struct DefaultPassage {
    std::int64_t A1 = 0;
    Id NN = 0;
    std::int64_t DA1 = 0;
    double LL = 0;
};

// "TXROTOLI": a pipe roll available to the roll assignment.
struct Roll {
    Id ID = 0;
    std::string Codtubo;
    std::int64_t confez = 0, scarto = 0;
};

// "TX_CM_TMP": a quantity the user added to an article of the bill.
struct AddedQuantity {
    Id rowid = 0;
    std::string Codice;
    std::int64_t aggiunti = 0;
};

// "TX_CM_ALTERN_UTE": the alternative chosen for a rule group of the bill.
struct ChosenAlternative {
    Id rowid = 0;
    std::string OGGETTO1, COD_CALCOLO;
    std::int64_t ALTERN = 0; // 0: the group offers none
    std::string ALT1, ALT2;  // heading of the group, description of the choice
};

// "TXCalcolo": a working line of the bill-of-quantities computation.
struct CalculationLine {
    Id rowid = 0;
    std::string oggetto1, COD_CALCOLO, FORMULA;
    double DETT1 = 0, QUANTITA = 0, QUANT = 0;
};

} // namespace lumivara
