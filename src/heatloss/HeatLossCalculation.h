#pragma once
// The arithmetic of the heat-loss table: the loss of each row, the net
// areas of walls with openings, the room's requirement with its ventilation
// loss, and a structure's transmittance from its layers.

#include "app/MessageId.h"
#include "heatloss/HeatLossRecords.h"

#include <optional>
#include <vector>

namespace lumivara {

// What a room's rows need besides themselves.
struct LossConditions {
    double roomTemperature = 0; // Temper_ambiente, °C
    double Temp_esterna = 0;    // outdoor design temperature, °C
    const std::vector<Exposure>* exposures = nullptr;
    const std::vector<ExposureIncrement>* increments = nullptr;
};

// The temperature beyond an exposure and its increment factor.
struct Boundary {
    double outsideTemperature = 0;
    double factor = 1;
    bool missing = false; // exposure or increment row gone from the archive
    bool incrementMissing = false; // only the increment: the exposure's temperature stands
};
Boundary boundaryOf(std::int64_t CodiceEsp, const LossConditions& conditions);
// What a flagged row was computed with: 91003 (0 °C, no increment) when its
// exposure is gone, 99503 (the exposure's temperature, no increment) when
// only the increment is.
MessageId boundaryMessage(const ElementRow& row);

// Subtracts from every structure row the openings under it (thermal bridges
// never); the rows are those of one room or of several.
void RecomputeNetAreas(std::vector<ElementRow>& rows);

// Net area and loss of one row; an exposure row has neither.
void computeRow(ElementRow& row, const LossConditions& conditions);

// Net areas, then every row of the room `Ambiente`; returns the room's
// loss total (the footer sum of `Dispersioni`).
double computeRoom(std::vector<ElementRow>& rows, std::int64_t Ambiente, const LossConditions& conditions);

// Ventilation loss of an air flow in m³/h, W.
double ventilationLoss(double airFlow, double roomTemperature, double Temp_esterna);

struct RoomRequirement {
    double transmission = 0; // D, the footer sum
    double ventilation = 0;  // Q_v
    // The new requirement; the room's present one when D is 0.
    std::optional<double> PTot;
};
RoomRequirement roomRequirement(double D, double airFlow, double intermittence, double roomTemperature,
                                double Temp_esterna, std::optional<double> presentPTot);

// Densita of a requirement over the heated area, to one decimal.
double powerDensity(double PTot, double suppan);

struct Transmittance {
    double k = 0;
    bool fromLayers = false;
};
// The layers (in `posiz` order) give `r`, `rv` and `ds` and the k; without
// usable layers the surface coefficients do.
Transmittance StructureTransmittance(std::vector<Layer>& layers, double ALFA, double BETA);

} // namespace lumivara
