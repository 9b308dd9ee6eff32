#include "ui/ResultValues.h"

#include "calc/WorkingArrays.h"
#include "data/CatalogLookups.h"

#include <QString>

namespace lumivara::ui {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kDaPaPerKPa = 100;

QString text(const std::string& value) { return QString::fromStdString(value); }

// The circuit's output with its downward losses: the water carries both at
// the same temperature drop, so they stand as the flows with and without them.
double totalOutput(const WorkCircuit& circuit) {
    return circuit.flowWithout > 0 ? circuit.output * circuit.flow / circuit.flowWithout : circuit.output;
}

} // namespace

QVariantMap roomResultValues(const WorkingArrays& arrays, std::int64_t Amb, const CatalogLookups& catalog) {
    const WorkRoom* room = arrays.room(Amb);
    if (!room)
        return {};
    const RoomResults& results = room->results();
    return {
        {"V_ncirceff", room->circuitsEntered},
        {"V_XNcircric", results.circuits},
        {"V_XRespassoN", text(catalog.spacingLabel(results.occupiedSpacing))},
        {"V_XMarpassoN", text(catalog.spacingLabel(results.perimeterSpacing))},
        {"V_warner", room->warning.empty() ? QStringLiteral(" ") : text(room->warning)},
        {"V_PRes", room->balance},
        {"V_Pcol", room->crossingHeat},
        {"V_Lung_di_pass", room->crossingLength},
    };
}

QVariantMap circuitResultValues(const WorkingArrays& arrays, std::int64_t id_circuito) {
    const WorkCircuit* circuit = arrays.circuit(id_circuito);
    if (!circuit)
        return {};
    const double flow = circuit->flow * kSecondsPerHour, flowUp = circuit->flowWithout * kSecondsPerHour;
    const double output = totalOutput(*circuit);
    return {
        {"V_codxamb", circuit->sequence},
        {"V_ResDens", circuit->qOccupied},
        {"V_ResTemp", circuit->floorTemperatureOccupied},
        {"V_RespassoN", text(circuit->occupiedLabel)},
        {"V_MarDens", circuit->qPerimeter},
        {"V_MarTemp", circuit->floorTemperaturePerimeter},
        {"V_MarPassoN", text(circuit->perimeterLabel)},
        {"V_SupRicT", circuit->area},
        {"V_SupRicR", circuit->occupiedArea},
        {"V_SupRicM", circuit->perimeterArea},
        {"V_lungtot", circuit->length},
        {"V_lungCirc", circuit->fieldLength},
        {"V_lungColl", circuit->supplyLength},
        {"V_tc", circuit->sigma},
        {"V_Dp", circuit->pressureDrop * kDaPaPerKPa},
        {"V_Port_tot", flow},
        {"V_Port_alto", flowUp},
        {"V_Port_basso", flow - flowUp},
        {"V_pot_alto", circuit->output},
        {"V_pot_tot", output},
        {"V_pot_basso", output - circuit->output},
        {"V_valv", circuit->valveSetting.empty() ? QStringLiteral(" ") : text(circuit->valveSetting)},
        {"V_warning", text(circuit->note)},
    };
}

QVariantMap manifoldResultValues(const WorkingArrays& arrays, const std::string& Codice) {
    if (!arrays.manifold(Codice))
        return {};
    double flow = 0, flowUp = 0, output = 0, outputUp = 0;
    for (const WorkCircuit& circuit : arrays.circuits)
        if (circuit.Codicecollettore == Codice) {
            flow += circuit.flow * kSecondsPerHour;
            flowUp += circuit.flowWithout * kSecondsPerHour;
            output += totalOutput(circuit);
            outputUp += circuit.output;
        }
    return {
        {"V_Portata_alto", flowUp},      {"V_Portata_Basso", flow - flowUp}, {"V_Potenza_Tot", output},
        {"V_Potenza_Alto", outputUp},    {"V_Potenza_basso", output - outputUp},
    };
}

} // namespace lumivara::ui
