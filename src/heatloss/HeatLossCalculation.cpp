// Loss of a row: k x net area x increment x (room temperature - temperature
// beyond). The requirement adds the ventilation loss and the intermittence.

#include "heatloss/HeatLossCalculation.h"

#include "app/Numbers.h"

#include <cmath>
#include <map>

namespace lumivara {

Boundary boundaryOf(std::int64_t CodiceEsp, const LossConditions& conditions) {
    Boundary boundary;
    const Exposure* exposure = nullptr;
    // The loop does not stop at the first match, so when several exposures share a Codice, the
    // last one is used.
    if (conditions.exposures)
        for (const Exposure& candidate : *conditions.exposures)
            if (candidate.Codice == CodiceEsp)
                exposure = &candidate;
    // An unknown exposure keeps 0 °C and factor 1.
    if (!exposure) {
        boundary.missing = true;
        return boundary;
    }
    // Any other Tipo leaves the outside temperature at 0.
    if (exposure->Tipo == Esterna)
        boundary.outsideTemperature = conditions.Temp_esterna;
    else if (exposure->Tipo == Interna || exposure->Tipo == Controterra)
        boundary.outsideTemperature = exposure->TConf;
    bool incrementFound = false;
    if (conditions.increments)
        for (const ExposureIncrement& increment : *conditions.increments)
            if (static_cast<double>(increment.ID) == exposure->Incremento) {
                boundary.factor = increment.Valore;
                incrementFound = true;
            }
    // An exposure without an increment is no fault; one whose row is gone is.
    boundary.incrementMissing = !incrementFound && exposure->Incremento != 0;
    // Here missing reflects only the increment, because the exposure itself was found.
    boundary.missing = boundary.incrementMissing;
    return boundary;
}

MessageId boundaryMessage(const ElementRow& row) { return row.incrementMissing ? 99503_msg : 91003_msg; }

void RecomputeNetAreas(std::vector<ElementRow>& rows) {
    std::map<std::int64_t, double> openingArea;
    for (const ElementRow& row : rows)
        if (row.isOpening() && row.idTipo != kThermalBridge)
            openingArea[row.idFiglio] += row.Altezza * row.Larghezza;
    for (ElementRow& row : rows)
        if (row.isStructure())
            row.Superficie_da_togliere = openingArea.contains(row.ID) ? openingArea[row.ID] : 0;
}

void computeRow(ElementRow& row, const LossConditions& conditions) {
    const Boundary boundary = boundaryOf(row.CodiceEsp, conditions);
    row.boundaryMissing = boundary.missing;
    row.incrementMissing = boundary.incrementMissing;
    // An exposure row still receives the flags set above, but gets no area and no loss.
    if (row.isExposure()) {
        row.Superficie = 0;
        row.Dispersioni = 0;
        return;
    }
    // Example: a 4 × 2.7 wall minus 3.6 gives 7.2 m²; with k 0.8, factor 1.1 and 20 − (−5), the
    // loss is 0.8 × 7.2 × 1.1 × 25 = 158.4 W.
    row.Superficie = row.Larghezza * row.Altezza - row.Superficie_da_togliere;
    row.Dispersioni = row.k * row.Superficie * boundary.factor *
                      (conditions.roomTemperature - boundary.outsideTemperature);
    // Entry refuses what could make this infinite; a file from elsewhere
    // may still hold it, and one bad row must not poison the total.
    if (!std::isfinite(row.Dispersioni))
        row.Dispersioni = 0;
}

double computeRoom(std::vector<ElementRow>& rows, std::int64_t Ambiente, const LossConditions& conditions) {
    // Net areas are recomputed over all the given rows, including rows of other rooms, before this
    // room's rows are computed.
    RecomputeNetAreas(rows);
    double total = 0;
    for (ElementRow& row : rows)
        if (row.Ambiente == Ambiente) {
            computeRow(row, conditions);
            total += row.Dispersioni;
        }
    return total;
}

double ventilationLoss(double airFlow, double roomTemperature, double Temp_esterna) {
    // Volumetric heat capacity of air at 0 °C (1280.916 J/m³K), corrected to
    // the room's temperature; the flow in m³/s.
    const double perKelvin = 1280.916 / (1 + 0.0036667 * roomTemperature) * (airFlow / 3600);
    return perKelvin * (roomTemperature - Temp_esterna);
}

RoomRequirement roomRequirement(double D, double airFlow, double intermittence, double roomTemperature,
                                double Temp_esterna, std::optional<double> presentPTot) {
    RoomRequirement requirement{D, 0, presentPTot};
    // A D of 0 keeps the present PTot and leaves ventilation at 0. Otherwise D 1000 with
    // ventilation 829 and intermittence 1.2 gives 1.2 × 1829 = 2194.8 W.
    if (D != 0) {
        requirement.ventilation = ventilationLoss(airFlow, roomTemperature, Temp_esterna);
        requirement.PTot = intermittence * (D + requirement.ventilation);
    }
    return requirement;
}

// Example: 2194.8 W over 20 m² gives 1097.4 tenths, which rounds to 1097, so Densita is 109.7.
double powerDensity(double PTot, double suppan) { return roundHalfToEven(10 * PTot / suppan) / 10; }

Transmittance StructureTransmittance(std::vector<Layer>& layers, double ALFA, double BETA) {
    // The layers are used only when the first one has a name and a nonzero thickness.
    if (!layers.empty() && !layers.front().NOME.empty() && layers.front().S != 0) {
        double R = 0;
        for (Layer& layer : layers) {
            // S is divided by 100 before dividing by λ: 20 at λ 0.5 gives r 0.4. Without λ the
            // layer uses 1 / Cond, and with neither it uses 0.
            layer.r = layer.lamda != 0 ? layer.S / 100 / layer.lamda : layer.Cond != 0 ? 1 / layer.Cond : 0;
            layer.rv = 0;
            layer.ds = layer.S * layer.densita / 100;
            R += layer.r;
        }
        // The k is the inverse of the summed r; a total of 0 gives k 0.
        return {R > 0 ? 1 / R : 0, true};
    }
    if (ALFA != 0 && BETA != 0) {
        // Example: ALFA 8 and BETA 23 give 0.125 + 0.0435 = 0.1685, so k ≈ 5.94.
        const double sum = 1 / ALFA + 1 / BETA;
        return {sum > 0 ? 1 / sum : 0, false};
    }
    return {0, false};
}

} // namespace lumivara
