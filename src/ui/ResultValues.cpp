#include "ui/ResultValues.h"

#include "app/FixedTexts.h"
#include "data/CalculationResults.h"

#include <QString>
#include <QStringList>

namespace lumivara::ui {
namespace {

QVariant text(const std::string& value) { return QString::fromStdString(value); }
// Warnings and notes keep their fixed texts; the page shows them in the user's language.
QVariant shown(const std::string& value) { return QString::fromStdString(displayText(value)); }
QVariant whole(std::int64_t value) { return static_cast<qlonglong>(value); }
// Notes on one line, each ending where the next begins; empty when none.
QVariant notes(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    return joined.join(QStringLiteral("; "));
}

} // namespace

QVariantMap roomResultValues(const CalculationResults& results, std::int64_t Amb) {
    const RoomResult* room = results.room(Amb);
    if (!room)
        return {};
    return {
        {"V_ncirceff", whole(room->V_ncirceff)},     {"V_PRes", room->V_PRes},
        {"V_Pcol", room->V_Pcol},                    {"V_sup_di_pass", room->V_sup_di_pass},
        {"V_Lung_di_pass", room->V_Lung_di_pass},    {"V_warner", shown(room->V_warner)},
        {"V_XNcircric", whole(room->V_XNcircric)},   {"V_XRespassoN", text(room->V_XRespassoN)},
        {"V_XMarpassoN", text(room->V_XMarpassoN)},
        {"V_TPavMax", room->V_TPavMax},              {"V_notes", notes(room->V_notes)},
    };
}

QVariantMap circuitResultValues(const CalculationResults& results, std::int64_t id_circuito) {
    const CircuitResult* circuit = results.circuit(id_circuito);
    if (!circuit)
        return {};
    return {
        {"V_codxamb", whole(circuit->V_codxamb)},   {"V_warning", shown(circuit->V_warning)},
        {"V_Ambiente", text(circuit->V_Ambiente)},  {"V_Respasso", whole(circuit->V_Respasso)},
        {"V_MarPasso", whole(circuit->V_MarPasso)}, {"V_ResDens", circuit->V_ResDens},
        {"V_ResTemp", circuit->V_ResTemp},          {"V_MarDens", circuit->V_MarDens},
        {"V_MarTemp", circuit->V_MarTemp},          {"V_SupRicT", circuit->V_SupRicT},
        {"V_SupRicR", circuit->V_SupRicR},          {"V_SupRicM", circuit->V_SupRicM},
        {"V_lungtot", circuit->V_lungtot},          {"V_lungCirc", circuit->V_lungCirc},
        {"V_lungColl", circuit->V_lungColl},        {"V_tc", circuit->V_tc},
        {"V_Dp", circuit->V_Dp},                    {"V_Port_tot", circuit->V_Port_tot},
        {"V_Port_alto", circuit->V_Port_alto},      {"V_Port_basso", circuit->V_Port_basso},
        {"V_pot_alto", circuit->V_pot_alto},        {"V_pot_tot", circuit->V_pot_tot},
        {"V_pot_basso", circuit->V_pot_basso},      {"V_valv", text(circuit->V_valv)},
        {"V_RespassoN", text(circuit->V_RespassoN)}, {"V_MarPassoN", text(circuit->V_MarPassoN)},
        {"V_TPavMax", circuit->V_TPavMax},          {"V_notes", notes(circuit->V_notes)},
    };
}

QVariantMap manifoldResultValues(const CalculationResults& results, const std::string& Codice) {
    const ManifoldResult* manifold = results.manifold(Codice);
    if (!manifold)
        return {};
    return {
        {"V_Portata_alto", manifold->V_portata_alto},   {"V_Portata_Basso", manifold->V_portata_basso},
        {"V_Potenza_Tot", manifold->V_Potenza_tot},     {"V_Potenza_Alto", manifold->V_potenza_alto},
        {"V_Potenza_basso", manifold->V_Potenza_basso},
        {"NAttacchiDoppiMaxCalc", whole(manifold->NAttacchiDoppiMaxCalc)},
        {"UsciteCollettoreCalc", whole(manifold->UsciteCollettoreCalc)},
        {"warner", text(manifold->warner)},
        {"V_notes", notes(manifold->V_notes)},
    };
}

} // namespace lumivara::ui
