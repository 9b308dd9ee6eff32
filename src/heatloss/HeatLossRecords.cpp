#include "heatloss/HeatLossRecords.h"

namespace lumivara {

const std::vector<RecordField<ElementRow>>& ElementRow::fields() {
    using R = ElementRow;
    static const std::vector<RecordField<R>> list{
        {"ID", &R::ID},
        {"Ambiente", &R::Ambiente},
        {"Descrizione", &R::Descrizione},
        {"CodiceEsp", &R::CodiceEsp},
        {"CodiceStr", &R::CodiceStr},
        {"Altezza", &R::Altezza},
        {"Larghezza", &R::Larghezza},
        {"Superficie", &R::Superficie, true},
        {"k", &R::k},
        {"Dispersioni", &R::Dispersioni, true},
        {"idFiglio", &R::idFiglio},
        {"idTipo", &R::idTipo},
        {"Superficie_da_togliere", &R::Superficie_da_togliere, true},
    };
    return list;
}

const std::vector<RecordField<Exposure>>& Exposure::fields() {
    using R = Exposure;
    static const std::vector<RecordField<R>> list{
        {"Codice", &R::Codice}, {"Descrizione", &R::Descrizione}, {"Incremento", &R::Incremento},
        {"TConf", &R::TConf},   {"Testerna", &R::Testerna},       {"Tipo", &R::Tipo},
        {"IdFiglio", &R::IdFiglio},
    };
    return list;
}

const std::vector<RecordField<Structure>>& Structure::fields() {
    using R = Structure;
    static const std::vector<RecordField<R>> list{
        {"Codice", &R::Codice}, {"Descrizione", &R::Descrizione}, {"k", &R::k},
        {"IdFiglio", &R::IdFiglio}, {"alfa", &R::alfa}, {"beta", &R::beta},
        {"TipoStr", &R::TipoStr}, {"VelVento", &R::VelVento},
    };
    return list;
}

const std::vector<RecordField<Layer>>& Layer::fields() {
    using R = Layer;
    static const std::vector<RecordField<R>> list{
        {"Nfile", &R::Nfile}, {"posiz", &R::posiz}, {"COD", &R::COD},   {"NOME", &R::NOME},   {"Scelta", &R::Scelta},
        {"S", &R::S},         {"lamda", &R::lamda}, {"Cond", &R::Cond}, {"mu", &R::mu},       {"densita", &R::densita},
        {"ct", &R::ct},       {"r", &R::r},         {"dt", &R::dt},     {"tf", &R::tf},       {"ps", &R::ps},
        {"rv", &R::rv},       {"dp", &R::dp},       {"pv", &R::pv},     {"ds", &R::ds},       {"cts", &R::cts},
        {"K", &R::K},         {"K1", &R::K1},       {"K2", &R::K2},     {"K3", &R::K3},       {"K4", &R::K4},
        {"K5", &R::K5},
    };
    return list;
}

} // namespace lumivara
