/*
 * Specializes table<Record>() for each project record, giving the table name, the key column with
 * a pointer to its member, and the columns in file order. Each description is a function-local
 * static, built on the first call and shared after that. Where the key is SQLite's implicit rowid,
 * it is named as the key but left out of the column list. Where the key is a declared column (ID,
 * id_circuito, NN), it appears in both places.
 */
#pragma once
// The columns of every project table, in the order of the project file.

#include "data/ProjectRecords.h"
#include "data/RecordTable.h"

namespace lumivara {

// #name turns the member's name into the column name, so the two cannot differ in spelling.
// Renaming a member renames the column it reads and writes in SQL and JSON.
#define LUMIVARA_COLUMN(Record, name) Column<Record>{#name, &Record::name}

// The header's key ID is a declared column, and it is listed first among the columns.
template <>
inline const TableDescription<ProjectHeader>& table<ProjectHeader>() {
    using R = ProjectHeader;
    static const TableDescription<R> description{
        "TXprogetto", "ID", &R::ID,
        {LUMIVARA_COLUMN(R, ID), LUMIVARA_COLUMN(R, Progetto), LUMIVARA_COLUMN(R, Committente),
         LUMIVARA_COLUMN(R, Progettista), LUMIVARA_COLUMN(R, Revisione), LUMIVARA_COLUMN(R, Data),
         LUMIVARA_COLUMN(R, DataRevisione), LUMIVARA_COLUMN(R, conta), LUMIVARA_COLUMN(R, Direttoredellopera),
         LUMIVARA_COLUMN(R, Tipodiopera), LUMIVARA_COLUMN(R, Sconto), LUMIVARA_COLUMN(R, Trasporto),
         LUMIVARA_COLUMN(R, IVA), LUMIVARA_COLUMN(R, Realizzato1), LUMIVARA_COLUMN(R, Realizzato2)}};
    return description;
}

// A one-row table keyed by rowid; rowid is not among the columns.
template <>
inline const TableDescription<GeneralData>& table<GeneralData>() {
    using R = GeneralData;
    static const TableDescription<R> description{
        "TXDatigen", "rowid", &R::rowid,
        {LUMIVARA_COLUMN(R, impianto), LUMIVARA_COLUMN(R, TempAmb), LUMIVARA_COLUMN(R, Rivestimento),
         LUMIVARA_COLUMN(R, Codriv), LUMIVARA_COLUMN(R, Tsot), LUMIVARA_COLUMN(R, Spes_massetto),
         LUMIVARA_COLUMN(R, Ru_sotto), LUMIVARA_COLUMN(R, MaxPa), LUMIVARA_COLUMN(R, Maxlung),
         LUMIVARA_COLUMN(R, Mindtls), LUMIVARA_COLUMN(R, Maxdtls), LUMIVARA_COLUMN(R, Mindtal),
         LUMIVARA_COLUMN(R, Maxdtal), LUMIVARA_COLUMN(R, cod_pav), LUMIVARA_COLUMN(R, Pavimento),
         LUMIVARA_COLUMN(R, rlambda), LUMIVARA_COLUMN(R, Rlambda_preventivo),
         LUMIVARA_COLUMN(R, Predisponi_cambia_rivestimento), LUMIVARA_COLUMN(R, Temp_progetto),
         LUMIVARA_COLUMN(R, usc_colle), LUMIVARA_COLUMN(R, Temp_pavimento), LUMIVARA_COLUMN(R, DittaPann),
         LUMIVARA_COLUMN(R, IncrIntermittenza), LUMIVARA_COLUMN(R, Temp_esterna),
         LUMIVARA_COLUMN(R, PassoProgettoRes), LUMIVARA_COLUMN(R, PassoProgettoMar)}};
    return description;
}

// Amb is an optional, so a NULL room number stays empty instead of reading as 0. The description
// keys the table by rowid, not by Amb.
template <>
inline const TableDescription<Room>& table<Room>() {
    using R = Room;
    static const TableDescription<R> description{
        "TXAmbienti", "rowid", &R::rowid,
        {LUMIVARA_COLUMN(R, Amb), LUMIVARA_COLUMN(R, Codice), LUMIVARA_COLUMN(R, Desc), LUMIVARA_COLUMN(R, Wc),
         LUMIVARA_COLUMN(R, Temper_ambiente), LUMIVARA_COLUMN(R, TSot), LUMIVARA_COLUMN(R, SupT),
         LUMIVARA_COLUMN(R, Suppan), LUMIVARA_COLUMN(R, SupMarg), LUMIVARA_COLUMN(R, PTot),
         LUMIVARA_COLUMN(R, Densita), LUMIVARA_COLUMN(R, FissaPtot), LUMIVARA_COLUMN(R, FissaDensita),
         LUMIVARA_COLUMN(R, Spes_massetto), LUMIVARA_COLUMN(R, RU_sotto), LUMIVARA_COLUMN(R, FXResPasso),
         LUMIVARA_COLUMN(R, FxMarPasso), LUMIVARA_COLUMN(R, FxTemp), LUMIVARA_COLUMN(R, FxTempM),
         LUMIVARA_COLUMN(R, tipoPav), LUMIVARA_COLUMN(R, Codtubo), LUMIVARA_COLUMN(R, CODPANN),
         LUMIVARA_COLUMN(R, PERIMETRO), LUMIVARA_COLUMN(R, circ_separati), LUMIVARA_COLUMN(R, Adduzione),
         LUMIVARA_COLUMN(R, cambia_rivestimento), LUMIVARA_COLUMN(R, Codriv), LUMIVARA_COLUMN(R, Pavimento),
         LUMIVARA_COLUMN(R, rlambda), LUMIVARA_COLUMN(R, pavimento_su_terreno), LUMIVARA_COLUMN(R, IdPiano),
         LUMIVARA_COLUMN(R, IdAmb), LUMIVARA_COLUMN(R, idpadre), LUMIVARA_COLUMN(R, idfiglio),
         LUMIVARA_COLUMN(R, Ventilazione), LUMIVARA_COLUMN(R, incrintermittenza), LUMIVARA_COLUMN(R, altezza),
         LUMIVARA_COLUMN(R, BagnoFxResPasso), LUMIVARA_COLUMN(R, BagnoFxMarPasso), LUMIVARA_COLUMN(R, PassoR),
         LUMIVARA_COLUMN(R, PassoM), LUMIVARA_COLUMN(R, IDDeumidificatore), LUMIVARA_COLUMN(R, Pres)}};
    return description;
}

// Codice identifies a manifold to other records, but the table itself is keyed by rowid, which is
// not a column.
template <>
inline const TableDescription<Manifold>& table<Manifold>() {
    using R = Manifold;
    static const TableDescription<R> description{
        "TXCollettori", "rowid", &R::rowid,
        {LUMIVARA_COLUMN(R, Codice), LUMIVARA_COLUMN(R, Ncircuiti), LUMIVARA_COLUMN(R, Th2o), LUMIVARA_COLUMN(R, DaPa),
         LUMIVARA_COLUMN(R, MaxPa), LUMIVARA_COLUMN(R, Portata), LUMIVARA_COLUMN(R, Dpcirc),
         LUMIVARA_COLUMN(R, idAutodesk), LUMIVARA_COLUMN(R, TipoCollettore), LUMIVARA_COLUMN(R, PotenzaTotale),
         LUMIVARA_COLUMN(R, NattacchiBassaTemperatura), LUMIVARA_COLUMN(R, NattacchiDoppi),
         LUMIVARA_COLUMN(R, IdFiglio)}};
    return description;
}

// The key id_circuito is also a declared column. It sits third, between Codicecollettore and
// Codxamb, because the list follows the file's column order.
template <>
inline const TableDescription<Circuit>& table<Circuit>() {
    using R = Circuit;
    static const TableDescription<R> description{
        "TXCircuiti", "id_circuito", &R::id_circuito,
        {LUMIVARA_COLUMN(R, Codamb), LUMIVARA_COLUMN(R, Codicecollettore), LUMIVARA_COLUMN(R, id_circuito),
         LUMIVARA_COLUMN(R, Codxamb), LUMIVARA_COLUMN(R, Adduzione), LUMIVARA_COLUMN(R, Lungtot),
         LUMIVARA_COLUMN(R, id_rotolo), LUMIVARA_COLUMN(R, cod_modifiche), LUMIVARA_COLUMN(R, FXResPasso),
         LUMIVARA_COLUMN(R, FXMarPasso), LUMIVARA_COLUMN(R, FXSupRicR), LUMIVARA_COLUMN(R, FXSupRicM),
         LUMIVARA_COLUMN(R, IdAutocad), LUMIVARA_COLUMN(R, IdPadre), LUMIVARA_COLUMN(R, IdFiglio),
         LUMIVARA_COLUMN(R, IDAmb)}};
    return description;
}

// Here id_circuito is an ordinary column that names the circuit, not the key. Passages are keyed
// by rowid.
template <>
inline const TableDescription<Passage>& table<Passage>() {
    using R = Passage;
    static const TableDescription<R> description{
        "TXAmbcol", "rowid", &R::rowid,
        {LUMIVARA_COLUMN(R, Codcolle), LUMIVARA_COLUMN(R, Codamb), LUMIVARA_COLUMN(R, Lunghezza),
         LUMIVARA_COLUMN(R, Pas), LUMIVARA_COLUMN(R, Ad_amb), LUMIVARA_COLUMN(R, id_circuito)}};
    return description;
}

// NN is the AUTOINCREMENT primary key that upgradeProjectSchema creates, so it is both the key and
// a listed column.
template <>
inline const TableDescription<DefaultPassage>& table<DefaultPassage>() {
    using R = DefaultPassage;
    static const TableDescription<R> description{
        "TXAmbCol_defa", "NN", &R::NN,
        {LUMIVARA_COLUMN(R, A1), LUMIVARA_COLUMN(R, NN), LUMIVARA_COLUMN(R, DA1), LUMIVARA_COLUMN(R, LL)}};
    return description;
}

// Rolls are keyed by the declared column ID, which is listed as the first column.
template <>
inline const TableDescription<Roll>& table<Roll>() {
    using R = Roll;
    static const TableDescription<R> description{
        "TXROTOLI", "ID", &R::ID,
        {LUMIVARA_COLUMN(R, ID), LUMIVARA_COLUMN(R, Codtubo), LUMIVARA_COLUMN(R, confez), LUMIVARA_COLUMN(R, scarto)}};
    return description;
}

// Only the article code and the added quantity are stored; the key is the implicit rowid.
template <>
inline const TableDescription<AddedQuantity>& table<AddedQuantity>() {
    using R = AddedQuantity;
    static const TableDescription<R> description{
        "TX_CM_TMP", "rowid", &R::rowid, {LUMIVARA_COLUMN(R, Codice), LUMIVARA_COLUMN(R, aggiunti)}};
    return description;
}

// The five columns match the CREATE TABLE that upgradeProjectSchema runs for files made before
// this table existed.
template <>
inline const TableDescription<ChosenAlternative>& table<ChosenAlternative>() {
    using R = ChosenAlternative;
    static const TableDescription<R> description{
        "TX_CM_ALTERN_UTE", "rowid", &R::rowid,
        {LUMIVARA_COLUMN(R, OGGETTO1), LUMIVARA_COLUMN(R, COD_CALCOLO), LUMIVARA_COLUMN(R, ALTERN),
         LUMIVARA_COLUMN(R, ALT1), LUMIVARA_COLUMN(R, ALT2)}};
    return description;
}

// The working lines of the bill computation, keyed by rowid. Both QUANTITA and QUANT are kept as
// separate columns.
template <>
inline const TableDescription<CalculationLine>& table<CalculationLine>() {
    using R = CalculationLine;
    static const TableDescription<R> description{
        "TXCalcolo", "rowid", &R::rowid,
        {LUMIVARA_COLUMN(R, oggetto1), LUMIVARA_COLUMN(R, COD_CALCOLO), LUMIVARA_COLUMN(R, FORMULA),
         LUMIVARA_COLUMN(R, DETT1), LUMIVARA_COLUMN(R, QUANTITA), LUMIVARA_COLUMN(R, QUANT)}};
    return description;
}

#undef LUMIVARA_COLUMN

} // namespace lumivara
