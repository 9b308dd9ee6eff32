#include "reports/BillDatasets.h"

namespace lumivara {

namespace {

using T = FieldType;

std::vector<ReportField> articleFields(bool grouped) {
    std::vector<ReportField> fields = {
        {"Codice", T::Text, 50},   {"dbREVE", T::Text, 50},        {"um", T::Text, 8},
        {"AGGIUNTI", T::Integer},  {"QUANT", T::Integer},          {"N", T::Integer},
        {"QuantReal", T::Double},  {"conf", T::Double},            {"pu_attivo", T::Currency},
        {"Prezzo", T::Currency},   {"TotPrezzo", T::Currency},     {"Descrizione", T::Memo},
        {"cod_immagine", T::Text, 250}, {"NoImmagine", T::Boolean}, {"NomeFiltro", T::Text, 100},
        {"QuantIntera", T::Boolean},  // a whole quantity, printed without decimals
        {"UltimaRiga", T::Boolean}};  // the last article of its level's table
    if (grouped) {
        fields.push_back({"filtro_cod_immagine", T::Text, 250});
        fields.push_back({"vuota", T::Text, 250});
    }
    return fields;
}

} // namespace

BillDatasets::BillDatasets()
    : TabProgPann("TabProgPann",
                  {{"PROGETTO", T::Text, 100},      {"REVISIONE", T::Text, 100},   {"DATA", T::DateTime},
                   {"DATAREVISIONE", T::Date},      {"LUOGO", T::Text, 50},        {"COMMITTENTE", T::Text, 100},
                   {"TIPO_OPERA", T::Text, 200},    {"DIRECTOR", T::Text, 200},    {"SISTEMA", T::Text, 200},
                   {"PROGETTISTA", T::Text, 100},   {"STAMPERIPETUTE", T::Boolean}, {"T_interior", T::Double},
                   {"T_exterior", T::Double},       {"T_mand", T::Double},         {"Sup_calefacta", T::Double},
                   {"cargas_term1", T::Double},     {"cargas_term2", T::Double},   {"ncolle", T::Integer},
                   {"n_circ", T::Integer},          {"caudal_tot", T::Double},     {"deltaP_tot_en_circuitos", T::Double},
                   {"prezzoTot", T::Currency},      {"Realizzato1", T::Text, 100}, {"Realizzato2", T::Text, 100}}),
      TabPanComputo1("TabPanComputo1", {{"cod_immagine", T::Text, 50},
                                        {"ConteggioDicod_immagine", T::Integer},
                                        {"Descrizione", T::Memo},
                                        {"NomeFiltro", T::Text, 100}}),
      TabPanComputoMS("TabPanComputoMS", articleFields(true)),
      TabPanComputo("TabPanComputo", articleFields(false)),
      TabPanTotali("TabPanTotali", {{"TNetto_", T::Currency}, {"Tnetto", T::Double}, {"TIVA", T::Currency},
                                    {"TLordo", T::Currency}, {"Tnetto_No", T::Currency}, {"TIVA_No", T::Currency},
                                    {"TLordo_No", T::Currency}, {"CheckIVA", T::Boolean},
                                    // The offer's figures: the VAT rates, discount and transport when
                                    // entered, and the amounts they lead to.
                                    {"AliquotaIVA", T::Text, 50}, {"PercSconto", T::Double}, {"Sconto", T::Currency},
                                    {"Trasporto", T::Currency}, {"Imponibile", T::Currency},
                                    {"IVAOfferta", T::Currency}, {"TotaleOfferta", T::Currency},
                                    {"Variazioni", T::Boolean}}),
      TabPanCondizioni("TabPanCondizioni", {{"vedoPrezzi", T::Boolean}, {"vedoIVA", T::Boolean},
                                            {"tipoDesc", T::Integer}, {"stampaImmagini", T::Boolean},
                                            {"stampaImmaginiRipetute", T::Boolean}, {"vedoSconto", T::Boolean},
                                            {"vedoTrasporto", T::Boolean}, {"stampaRotoli", T::Boolean}}),
      TabRotoli("TabRotoli", {{"id", T::Integer}, {"conf", T::Double}, {"tubo", T::Text, 50},
                              {"scarto", T::Double}, {"N", T::Integer}, {"IDDitta", T::Integer}}),
      TabRotoliCircuiti("TabRotoliCircuiti", {{"id", T::Integer}, {"desc", T::Text, 50}, {"codxamb", T::Integer},
                                              {"lungtot", T::Double}, {"vt", T::Text}, {"ini", T::Text, 6},
                                              {"fin", T::Text, 6}, {"posati", T::Text, 6}}),
      TabPanTotaliFiltri("TabPanTotaliFiltri", {{"ID", T::Integer}, {"Tnetto", T::Double}, {"TIVA", T::Currency},
                                                {"TLordo", T::Currency}, {"Tnetto_No", T::Currency},
                                                {"TIVA_No", T::Currency}, {"TLordo_No", T::Currency},
                                                {"NomeFiltro", T::Text, 100}}),
      TabPanInfoTecniche("TabPanInfoTecniche",
                         {{"ID", T::Integer}, {"Filtro", T::Text, 100}, {"Immagine", T::Text, 255}}),
      TabDitta("TabDitta", {{"Nome", T::Text, 200}, {"Indirizzo", T::Memo}, {"Telefono", T::Text, 100},
                            {"Email", T::Text, 200}, {"PartitaIVA", T::Text, 100}, {"Logo", T::Text, 255},
                            {"LogoW", T::Integer}, {"LogoH", T::Integer}}), // the logo's size in twips
      TabOfferta("TabOfferta", {{"Cliente", T::Text, 200}, {"Indirizzo", T::Memo}, {"Numero", T::Text, 100},
                                {"Data", T::Date}, {"Validita", T::Integer}, {"ValidaFino", T::Date},
                                {"Pagamento", T::Memo}, {"Note", T::Memo}}) {}

std::vector<ReportDataset*> BillDatasets::all() {
    return {&TabProgPann,   &TabPanComputo1,   &TabPanComputoMS, &TabPanComputo,      &TabPanTotali,
            &TabPanCondizioni, &TabRotoli,     &TabRotoliCircuiti, &TabPanTotaliFiltri, &TabPanInfoTecniche,
            &TabDitta,      &TabOfferta};
}

void BillDatasets::clear() {
    for (ReportDataset* dataset : all())
        dataset->clear();
}

} // namespace lumivara
