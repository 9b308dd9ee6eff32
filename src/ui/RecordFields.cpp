#include "ui/RecordFields.h"

#include <QDate>

#include <cmath>
#include <variant>

namespace lumivara::ui {
namespace {

template <class Record>
using Member = std::variant<std::string Record::*, double Record::*, std::int64_t Record::*, bool Record::*,
                            std::optional<std::int64_t> Record::*, std::optional<double> Record::*>;

template <class Record>
struct Field {
    const char* name;
    Member<Record> member;
};

// Field names compare without regard to case, as the project's columns do.
template <class Record, std::size_t N>
const Member<Record>* findMember(const Field<Record> (&fields)[N], const QString& name) {
    for (const Field<Record>& field : fields)
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field.member;
    return nullptr;
}

template <class Record>
QVariant read(const Record& record, const Member<Record>* member) {
    if (!member)
        return {};
    return std::visit(
        [&](auto pointer) -> QVariant {
            const auto& value = record.*pointer;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
                return QString::fromStdString(value);
            else if constexpr (std::is_same_v<Value, std::optional<std::int64_t>> ||
                               std::is_same_v<Value, std::optional<double>>)
                return value ? QVariant::fromValue(*value) : QVariant();
            else if constexpr (std::is_same_v<Value, std::int64_t>)
                return QVariant(static_cast<qlonglong>(value));
            else
                return QVariant::fromValue(value);
        },
        *member);
}

QString textOf(const QVariant& value) {
    // Dates travel as ISO text in the records.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? value.toDate().toString(Qt::ISODate) : QString();
    return value.toString();
}

template <class Record>
bool write(Record& record, const Member<Record>* member, const QVariant& value) {
    if (!member)
        return false;
    std::visit(
        [&](auto pointer) {
            auto& target = record.*pointer;
            using Value = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, std::string>)
                target = textOf(value).toStdString();
            else if constexpr (std::is_same_v<Value, double>)
                target = value.toDouble();
            else if constexpr (std::is_same_v<Value, std::int64_t>)
                target = std::llround(value.toDouble());
            else if constexpr (std::is_same_v<Value, bool>)
                target = value.toBool();
            else if constexpr (std::is_same_v<Value, std::optional<std::int64_t>>)
                target = value.isValid() ? std::optional<std::int64_t>(std::llround(value.toDouble())) : std::nullopt;
            else
                target = value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
        },
        *member);
    return true;
}

using H = ProjectHeader;
const Field<H> headerFields[] = {
    {"Progetto", &H::Progetto}, {"Committente", &H::Committente}, {"Progettista", &H::Progettista},
    {"Revisione", &H::Revisione}, {"Data", &H::Data}, {"DataRevisione", &H::DataRevisione},
    {"Direttoredellopera", &H::Direttoredellopera}, {"Tipodiopera", &H::Tipodiopera},
    {"Realizzato1", &H::Realizzato1}, {"Realizzato2", &H::Realizzato2},
};

using G = GeneralData;
const Field<G> generalFields[] = {
    {"impianto", &G::impianto}, {"TempAmb", &G::TempAmb}, {"Codriv", &G::Codriv}, {"Tsot", &G::Tsot},
    {"Spes_massetto", &G::Spes_massetto}, {"Ru_sotto", &G::Ru_sotto}, {"MaxPa", &G::MaxPa},
    {"Maxlung", &G::Maxlung}, {"Mindtls", &G::Mindtls}, {"Maxdtls", &G::Maxdtls}, {"Mindtal", &G::Mindtal},
    {"Maxdtal", &G::Maxdtal}, {"cod_pav", &G::cod_pav},
    {"Predisponi_cambia_rivestimento", &G::Predisponi_cambia_rivestimento},
    {"Temp_progetto", &G::Temp_progetto}, {"usc_colle", &G::usc_colle}, {"Temp_pavimento", &G::Temp_pavimento},
    {"IncrIntermittenza", &G::IncrIntermittenza}, {"Temp_esterna", &G::Temp_esterna},
    {"PassoProgettoRes", &G::PassoProgettoRes}, {"PassoProgettoMar", &G::PassoProgettoMar},
};

using R = Room;
const Field<R> roomFields[] = {
    {"Amb", &R::Amb}, {"Codice", &R::Codice}, {"Desc", &R::Desc}, {"Wc", &R::Wc},
    {"Temper_ambiente", &R::Temper_ambiente}, {"TSot", &R::TSot}, {"SupT", &R::SupT}, {"Suppan", &R::Suppan},
    {"SupMarg", &R::SupMarg}, {"PTot", &R::PTot}, {"Densita", &R::Densita}, {"FissaDensita", &R::FissaDensita},
    {"Spes_massetto", &R::Spes_massetto}, {"RU_sotto", &R::RU_sotto}, {"FXResPasso", &R::FXResPasso},
    {"FxMarPasso", &R::FxMarPasso}, {"tipoPav", &R::tipoPav}, {"circ_separati", &R::circ_separati},
    {"Adduzione", &R::Adduzione}, {"Codriv", &R::Codriv}, {"Pavimento", &R::Pavimento},
    {"pavimento_su_terreno", &R::pavimento_su_terreno}, {"Ventilazione", &R::Ventilazione},
    {"incrintermittenza", &R::incrintermittenza},
};

using M = Manifold;
const Field<M> manifoldFields[] = {
    {"Codice", &M::Codice}, {"Ncircuiti", &M::Ncircuiti}, {"Th2o", &M::Th2o}, {"DaPa", &M::DaPa},
    {"MaxPa", &M::MaxPa}, {"Portata", &M::Portata}, {"NattacchiBassaTemperatura", &M::NattacchiBassaTemperatura},
    {"NattacchiDoppi", &M::NattacchiDoppi},
};

using C = Circuit;
const Field<C> circuitFields[] = {
    {"Codamb", &C::Codamb}, {"Codicecollettore", &C::Codicecollettore}, {"id_circuito", &C::id_circuito},
    {"Codxamb", &C::Codxamb}, {"Adduzione", &C::Adduzione}, {"Lungtot", &C::Lungtot},
    {"IdAutocad", &C::IdAutocad},
};

} // namespace

QVariant fieldValue(const ProjectHeader& record, const QString& field) { return read(record, findMember(headerFields, field)); }
QVariant fieldValue(const GeneralData& record, const QString& field) { return read(record, findMember(generalFields, field)); }
QVariant fieldValue(const Room& record, const QString& field) { return read(record, findMember(roomFields, field)); }
QVariant fieldValue(const Manifold& record, const QString& field) { return read(record, findMember(manifoldFields, field)); }
QVariant fieldValue(const Circuit& record, const QString& field) { return read(record, findMember(circuitFields, field)); }

bool setFieldValue(ProjectHeader& record, const QString& field, const QVariant& value) {
    return write(record, findMember(headerFields, field), value);
}
bool setFieldValue(GeneralData& record, const QString& field, const QVariant& value) {
    return write(record, findMember(generalFields, field), value);
}
bool setFieldValue(Room& record, const QString& field, const QVariant& value) {
    return write(record, findMember(roomFields, field), value);
}
bool setFieldValue(Manifold& record, const QString& field, const QVariant& value) {
    return write(record, findMember(manifoldFields, field), value);
}

} // namespace lumivara::ui
