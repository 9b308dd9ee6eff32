// The heat-loss arithmetic against figures worked by hand from the loss,
// ventilation and transmittance formulas.
#include "heatloss/HeatLossCalculation.h"
#include "heatloss/HeatLossTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivara;

namespace {

const std::vector<ExposureIncrement> kIncrements{{1, "Sud", 1.00}, {5, "Nord", 1.20}};
const std::vector<Exposure> kExposures{
    {1, "Esterna Nord", 5, 10, 5, Esterna, kTopLevel},
    {2, "Locale riscaldato", 0, 20, 5, Interna, kTopLevel},
    {3, "Terreno", 0, 10, 5, Controterra, kTopLevel},
    {4, "Incremento cancellato", 99, 10, 5, Esterna, kTopLevel},
};
const Structure kWall{1, "Parete esterna", 0.28, kTopLevel, 0, 0, 4, 0.67};
const Structure kWindow{2, "Finestra", 1.3, kTopLevel, 0, 0, 7, 0.67};
const Structure kBridge{3, "Ponte termico", 0.1, kTopLevel, 0, 0, kThermalBridge, 0.67};

// A room at 20 °C, −5 °C outside, with one 3 m × 2.7 m wall on `exposure`
// holding a 1.2 m × 1.0 m window and a 1 × 1 thermal bridge.
struct WallWithOpenings {
    HeatLossTable table;
    std::int64_t wall = 0, window = 0, bridge = 0;

    explicit WallWithOpenings(std::int64_t exposure) {
        table.archive.exposures = kExposures;
        table.increments = kIncrements;
        const std::int64_t exposureRow = *table.addExposure(1, kExposures[exposure - 1]);
        wall = table.addStructure(*table.row(exposureRow), kWall, 2.7, 9); // √9 = 3 m long
        window = table.addOpening(*table.row(wall), kWindow, windowOpening().size);
        bridge = table.addOpening(*table.row(wall), kBridge, thermalBridgeOpening().size);
    }
    double compute() { return table.computeRoom(1, 20, -5); }
};

} // namespace

TEST(HeatLossCalculation, RowLossesOfAWallWithAWindowAndABridge) {
    struct Case {
        std::int64_t exposure;
        double wallLoss, windowLoss, bridgeLoss;
        bool boundaryMissing;
    };
    // Net wall: 3 × 2.7 − 1.2 × 1.0 = 6.9 m² (the bridge is not subtracted).
    const Case cases[]{
        // North, outside air: f 1.20, ΔT 20 − (−5) = 25 K.
        //   wall   0.28 × 6.9 × 1.2 × 25 = 57.96 W
        //   window 1.3 × 1.2 × 1.2 × 25  = 46.80 W
        //   bridge 0.1 × 1 × 1.2 × 25    =  3.00 W
        {1, 57.96, 46.8, 3.0, false},
        // A heated neighbour at 20 °C beside a 20 °C room: nothing.
        {2, 0, 0, 0, false},
        // The ground at 10 °C, no increment: ΔT 10 K.
        //   wall 0.28 × 6.9 × 10 = 19.32 W; window 1.3 × 1.2 × 10 = 15.6 W; bridge 1 W
        {3, 19.32, 15.6, 1.0, false},
        // Outside air, but its increment row is gone: f 1, ΔT 25 K, flagged.
        //   wall 0.28 × 6.9 × 25 = 48.3 W; window 1.3 × 1.2 × 25 = 39 W; bridge 2.5 W
        {4, 48.3, 39.0, 2.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exposure);
        WallWithOpenings room(c.exposure);
        const double total = room.compute();
        EXPECT_NEAR(room.table.row(room.wall)->Superficie, 6.9, 1e-9);
        EXPECT_NEAR(room.table.row(room.wall)->Dispersioni, c.wallLoss, 1e-9);
        EXPECT_NEAR(room.table.row(room.window)->Dispersioni, c.windowLoss, 1e-9);
        EXPECT_NEAR(room.table.row(room.bridge)->Dispersioni, c.bridgeLoss, 1e-9);
        EXPECT_NEAR(total, c.wallLoss + c.windowLoss + c.bridgeLoss, 1e-9);
        EXPECT_EQ(room.table.row(room.wall)->boundaryMissing, c.boundaryMissing);
        // Only the increment is gone: the row says it kept the exposure's temperature.
        if (c.boundaryMissing) {
            EXPECT_EQ(boundaryMessage(*room.table.row(room.wall)), 99503_msg);
        }
    }
}

TEST(HeatLossCalculation, ARowWhoseExposureWasRemovedComputesAtZeroDegreesWithoutIncrement) {
    WallWithOpenings room(1);
    room.table.archive.exposures.erase(room.table.archive.exposures.begin()); // "Esterna Nord" gone
    room.compute();
    // 0.28 × 6.9 × 1 × (20 − 0) = 38.64 W
    EXPECT_NEAR(room.table.row(room.wall)->Dispersioni, 38.64, 1e-9);
    EXPECT_TRUE(room.table.row(room.wall)->boundaryMissing);
    EXPECT_EQ(boundaryMessage(*room.table.row(room.wall)), 91003_msg);
}

TEST(HeatLossCalculation, RequirementAddsVentilationAndIntermittence) {
    // 20 °C room, −5 °C outside, 36 m³/h, intermittence 1.1, D = 1000 W:
    //   1 + 0.0036667 × 20 = 1.073334; 1280.916 / 1.073334 = 1193.3990
    //   Q_v = 1193.3990 × 25 K × 36/3600 = 298.3497 W
    //   PTot = 1.1 × (1000 + 298.3497) = 1428.1847 W
    const RoomRequirement requirement = roomRequirement(1000, 36, 1.1, 20, -5, 800.0);
    EXPECT_NEAR(requirement.ventilation, 298.3497, 1e-3);
    ASSERT_TRUE(requirement.PTot);
    EXPECT_NEAR(*requirement.PTot, 1428.1847, 1e-3);

    // No losses: the room's requirement stays as it was, empty or not.
    EXPECT_EQ(roomRequirement(0, 36, 1.1, 20, -5, 800.0).PTot, 800.0);
    EXPECT_FALSE(roomRequirement(0, 36, 1.1, 20, -5, std::nullopt).PTot);

    // Densita halves to even: 10 × 125 / 20 = 62.5 → 62 → 6.2 (half up would give 6.3).
    EXPECT_DOUBLE_EQ(powerDensity(125, 20), 6.2);
    EXPECT_DOUBLE_EQ(powerDensity(1428.1847, 32), 44.6); // 446.3 → 446
}

TEST(HeatLossCalculation, TransmittanceFromLayersOrSurfaceCoefficients) {
    // Brick 25 cm at λ 0.5 → 0.5; insulation 10 cm at λ 0.04 → 2.5; a
    // plaster given by its conductance 20 → 0.05. R = 3.05, k = 0.327869.
    std::vector<Layer> layers(3);
    layers[0].NOME = "Mattone", layers[0].S = 25, layers[0].lamda = 0.5, layers[0].densita = 1800;
    layers[1].NOME = "Isolante", layers[1].S = 10, layers[1].lamda = 0.04;
    layers[2].NOME = "Intonaco", layers[2].S = 1.5, layers[2].Cond = 20;
    const Transmittance fromLayers = StructureTransmittance(layers, 8, 24);
    EXPECT_TRUE(fromLayers.fromLayers);
    EXPECT_NEAR(fromLayers.k, 1 / 3.05, 1e-9);
    EXPECT_NEAR(layers[2].r, 0.05, 1e-12);
    EXPECT_NEAR(layers[0].ds, 450, 1e-9); // 25 × 1800 / 100

    // First layer without thickness: 1 / (1/8 + 1/24) = 1 / 0.1666… = 6.
    layers[0].S = 0;
    const Transmittance fromCoefficients = StructureTransmittance(layers, 8, 24);
    EXPECT_FALSE(fromCoefficients.fromLayers);
    EXPECT_NEAR(fromCoefficients.k, 6, 1e-9);
    EXPECT_EQ(StructureTransmittance(layers, 0, 24).k, 0);
}

TEST(HeatLossTable, DeletingRemovesTheSubtreeAndRoomsNeverInheritRows) {
    WallWithOpenings room(1);
    HeatLossTable& table = room.table;
    // A second wall of the same exposure, and a ground floor in another exposure.
    const std::int64_t secondWall = table.addStructure(*table.row(room.wall), kWall, 2.7, 4);
    const std::int64_t ground = *table.addExposure(1, kExposures[2]);
    table.addStructure(*table.row(ground), kWall, 1, 1);
    EXPECT_EQ(table.row(secondWall)->idFiglio, table.row(room.wall)->idFiglio); // under the exposure, not the wall
    ASSERT_EQ(table.rowsOfRoom(1).size(), 7u);

    table.deleteRow(room.wall); // the wall and its two openings
    EXPECT_EQ(table.rowsOfRoom(1).size(), 4u);
    table.deleteRow(table.row(secondWall)->idFiglio); // the north exposure and all under it
    ASSERT_EQ(table.rowsOfRoom(1).size(), 2u);
    EXPECT_EQ(table.rowsOfRoom(1).front()->ID, ground);

    // Room 1 becomes room 2 over rows a deleted room 2 left behind.
    ElementRow stray;
    stray.ID = 100, stray.Ambiente = 2;
    table.elements.push_back(stray);
    table.renumberRoom(1, 2);
    EXPECT_TRUE(table.rowsOfRoom(1).empty());
    EXPECT_EQ(table.rowsOfRoom(2).size(), 2u);
    EXPECT_EQ(table.row(100), nullptr);
    table.removeRoom(2);
    EXPECT_TRUE(table.elements.empty());
}

TEST(HeatLossTable, AbsurdValuesAreRefused) {
    for (double value : {-0.1, std::nan(""), double(INFINITY), 1000.01})
        EXPECT_TRUE(elementValueProblem("Altezza", value)) << value;
    EXPECT_FALSE(elementValueProblem("Altezza", 0));
    EXPECT_FALSE(elementValueProblem("Larghezza", 1000));
    EXPECT_TRUE(elementValueProblem("k", 100.5));
    EXPECT_FALSE(elementValueProblem("k", 5.8)); // single glazing
}
