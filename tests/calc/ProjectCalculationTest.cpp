// The project calculation over its working arrays, with the small test
// catalog: loaders, distribution over entered circuits, circuit grades,
// supply runs, the design room and the manifold valves.
#include "CalcFixture.h"
#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "calc/CalculationSheet.h"
#include "calc/CoveringPresets.h"
#include "calc/DesignerNotes.h"
#include "calc/ProjectCalculation.h"
#include "calc/ResultCodes.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Manifold type 1 takes pipes up to 17 mm, type 2 up to 20 mm; positions 1–4
// with kv rising to the fully open valve.
TDati_tecnici_collettore manifoldType(const std::string& code, double tdmax, int settingKind) {
    TDati_tecnici_collettore type;
    type.c1 = code;
    type.Nome = "Type " + code;
    type.um = 1;
    type.tdmax = tdmax;
    type.dpc1 = 1, type.dpc2 = 2.5;
    type.dpd1 = 0.25, type.dpd3 = 2;
    type.TipoTaratura = settingKind;
    for (auto [label, kv] : {std::pair{"1", 0.15}, {"2", 0.3}, {"3", 0.75}, {"Aperto", 2.0}})
        type.positions.push_back({label, kv, 0});
    return type;
}

Room room(std::int64_t Amb, double area, double demand) {
    Room r;
    r.Amb = Amb;
    r.Desc = "Room " + std::to_string(Amb);
    r.Temper_ambiente = 20;
    r.TSot = 20;
    r.SupT = r.Suppan = area;
    r.PTot = demand;
    r.tipoPav = "SYS16";
    r.Spes_massetto = 45;
    r.rlambda = 0.1;
    return r;
}

Circuit circuit(std::int64_t id, std::int64_t Amb, const std::string& manifold = "A") {
    Circuit c;
    c.id_circuito = id;
    c.Codamb = Amb;
    c.Codicecollettore = manifold;
    c.cod_modifiche = "00000";
    return c;
}

class ProjectCalculationTest : public ::testing::Test {
protected:
    ProjectCalculationTest() {
        startUpOnSuite();
        catalog.manifoldTypes[0] = manifoldType("T17", 17, 0);
        catalog.manifoldTypes[1] = manifoldType("T20", 20, 0);
        catalog.firm.min_lung_circuito_avverti = 0;
        catalog.firm.min_lung_circuito_cancella = 0;
        limits.LoadLimits(catalog.firm, false);
        calc.setEnvironment({&catalog, &limits, &cache, "CQVZ"});
        data.general.Temp_progetto = 40;
        data.general.Maxlung = 100;
        data.general.MaxPa = 2500;
        data.general.Mindtls = data.general.Mindtal = 3;
        data.general.Maxdtls = data.general.Maxdtal = 8;
        data.general.Temp_pavimento = 29;
        Manifold a;
        a.Codice = "A";
        a.Th2o = 40;
        data.manifolds.push_back(a);
    }
    void calculate() {
        calc.Load(data);
        calc.SizeAllRooms();
        calc.DistributeAllRooms();
        calc.ComputeValveSettings();
    }
    std::vector<const WorkCircuit*> circuitsOf(std::int64_t Amb) const {
        std::vector<const WorkCircuit*> list;
        for (const WorkCircuit& c : calc.arrays.circuits)
            if (c.Amb == Amb)
                list.push_back(&c);
        return list;
    }

    InMemoryCatalog catalog = calcCatalog();
    TFMax limits;
    TableCache cache;
    ProjectCalculation calc;
    ProjectData data;
    RecordedInterface ui;
};

} // namespace

// The warmest room against the project floor limit (absolute limits in use).
TEST_F(ProjectCalculationTest, WarmestRoomRaisesTheFloorLimit) {
    struct Case {
        double warmest;
        double limit;
        std::optional<std::int64_t> raisedTo;
    };
    for (const Case& c : {Case{24, 24, 25}, Case{24.3, 24, 26}, Case{24, 26, std::nullopt}}) {
        SCOPED_TRACE(c.warmest);
        ui->messages.clear();
        Room warm = room(1, 10, 500);
        warm.Temper_ambiente = c.warmest;
        calc.arrays.clear();
        EXPECT_EQ(calc.LoadRooms({room(2, 10, 500), warm}, c.limit), c.raisedTo);
        EXPECT_EQ(ui->messages.size(), c.raisedTo ? 1u : 0u);
    }
}

// Three circuits entered where the sizing asks for more: the three share the
// whole room and the room says its count differs. A room with no demand
// stores its circuits empty with σ = 5.
TEST_F(ProjectCalculationTest, EnteredCircuitsShareTheRoom) {
    data.general.Maxlung = 40; // a 40 m² room then needs several circuits
    data.rooms = {room(1, 40, 2400), room(2, 10, 0)};
    data.circuits = {circuit(1, 1), circuit(2, 1), circuit(3, 1), circuit(4, 2)};
    calculate();
    const WorkRoom& sized = *calc.arrays.room(1);
    ASSERT_GT(sized.results().circuits, 3);
    double area = 0;
    for (const WorkCircuit* c : circuitsOf(1))
        area += c->area;
    EXPECT_NEAR(area, 40, 0.15);
    EXPECT_EQ(sized.warning, msg(3709_msg));

    const WorkCircuit& empty = *circuitsOf(2).front();
    EXPECT_DOUBLE_EQ(empty.sigma, 5);
    EXPECT_DOUBLE_EQ(empty.length, 0);
    EXPECT_FALSE(empty.lengthComputed);
}

// A modified circuit of 0.4 m² at 300 mm: 0.4·1000·1.1/300 = 1.47 m, under
// 2 m, so "not needed".
TEST_F(ProjectCalculationTest, VeryShortCircuitIsNotNeeded) {
    data.rooms = {room(1, 12, 700)};
    Circuit tiny = circuit(1, 1);
    tiny.cod_modifiche = "01100";
    tiny.FXSupRicR = 0.4;
    tiny.FXResPasso = 300;
    data.circuits = {tiny, circuit(2, 1)};
    calculate();
    const WorkCircuit& c = *circuitsOf(1).front();
    EXPECT_EQ(c.code, kResultNotNeeded);
    EXPECT_TRUE(c.note.ends_with("Circuito Non necessario"));
}

// A 10 m run at 12 W/m crossing a room takes 2·10·12 = 240 W of its demand.
TEST_F(ProjectCalculationTest, CrossingRunTakesItsHeatFromTheRoom) {
    data.rooms = {room(1, 20, 1200), room(2, 20, 1200)};
    data.circuits = {circuit(1, 1), circuit(2, 2)};
    calc.Load(data);
    calc.SizeAllRooms();
    SupplyRun run;
    run.crossedRoom = 2;
    run.servedRoom = 1;
    run.L = run.effectiveLength = 10;
    run.heatPerMetre = 12;
    calc.arrays.supplyRuns = {run};
    calc.arrays.indexSupplyRuns();
    calc.DistributeAllRooms();
    EXPECT_DOUBLE_EQ(calc.arrays.room(2)->crossingHeat, 240);
}

// Equal specific demands: the later room is the design room; bathrooms never are.
TEST_F(ProjectCalculationTest, DesignRoomTiesGoToTheLaterRoom) {
    Room bath = room(3, 5, 600);
    bath.Wc = true;
    calc.LoadRooms({room(1, 10, 600), room(2, 20, 1200), bath}, 29);
    EXPECT_EQ(calc.FindDesignRoom(), 2);
}

// A theoretical covering category may only raise the design resistance;
// without one the design resistance is at least 0.1 m² K/W.
TEST_F(ProjectCalculationTest, DesignCoveringResistanceFollowsTheTheoreticalCategory) {
    Room tiled = room(1, 20, 1200);
    tiled.rlambda = 0.02;
    calc.LoadRooms({tiled}, 29);
    auto designResistance = [&](std::int64_t category) {
        GeneralData general = calc.general();
        general.Rlambda_preventivo = category;
        calc.setGeneral(general);
        calc.FindDesignRoom();
        return calculationSheet().environment.designCoveringResistance;
    };
    EXPECT_DOUBLE_EQ(designResistance(0), 0.1);
    EXPECT_DOUBLE_EQ(designResistance(11), 0.15); // thick carpet
    EXPECT_DOUBLE_EQ(designResistance(2), 0.02);  // the room's own 0.02 stands: no 0.1 floor with a category
    EXPECT_DOUBLE_EQ(designResistance(13), 0.1);  // not a category
    ASSERT_EQ(coveringPresets().size(), 12u);
    EXPECT_EQ(coveringPresets()[0].name.rfind(" - ", 0), 0u);
}

TEST(SupplyTemperatureBisection, RoundsToTenthsUpUnlessJustAbove) {
    EXPECT_DOUBLE_EQ(tenthsForBisection(8.43), 8.5);
    EXPECT_NEAR(tenthsForBisection(8.41), 8.4, 1e-12);
    EXPECT_NEAR(tenthsForBisection(8.4), 8.4, 1e-12);
}

// Valves: the circuit with the larger pipe drop is the index circuit and
// fully open; the other is throttled by the difference; flow settings read
// in l/h, or l/min for three editions.
TEST_F(ProjectCalculationTest, IndexCircuitAndValveSettings) {
    calc.LoadManifolds(data.manifolds);
    calc.LoadRooms({room(1, 10, 500)}, 29);
    calc.ChooseManifoldTypes();
    WorkManifold& manifold = calc.arrays.manifolds.front();
    EXPECT_EQ(manifold.typeIndex, 1); // 16 mm pipes fit the 17 mm type

    WorkCircuit low, high;
    low.Amb = high.Amb = 1;
    low.Codicecollettore = high.Codicecollettore = "A";
    low.manifoldIndex = high.manifoldIndex = 0;
    low.flow = high.flow = 0.05;
    low.length = high.length = 60;
    low.pressureDrop = 2.0;
    high.pressureDrop = 3.5;
    high.sequence = 2;
    calc.arrays.circuits = {low, high};
    const WorkRoom& r = calc.arrays.rooms.front();
    calc.AddCircuitToManifold(r, low);
    calc.AddCircuitToManifold(r, high);
    EXPECT_EQ(manifold.indexCircuit, "Room 1(2)");
    EXPECT_DOUBLE_EQ(manifold.indexPipeDrop, 3.5);
    calc.ComputeValveSettings();
    // Throttling 1.5 kPa at 0.05 kg/s: kv = 3.6·0.05/√(1.5/100) = 1.47, nearest "Aperto" (2.0) over "3" (0.75).
    EXPECT_EQ(calc.arrays.circuits[0].valveSetting, "Aperto");
    EXPECT_EQ(calc.arrays.circuits[1].valveSetting, "Aperto");
    calc.arrays.circuits[0].flow = 0.005; // kv 3.6·0.005/√(1.5/100) = 0.147 needed: position "1" (0.15)
    calc.ComputeValveSettings();
    EXPECT_EQ(calc.arrays.circuits[0].valveSetting, "1");
    calc.arrays.circuits[0].flow = 0.05;

    catalog.manifoldTypes[0].TipoTaratura = 1;
    calc.ComputeValveSettings();
    EXPECT_EQ(calc.arrays.circuits[0].valveSetting, "180.0l/h");
    calc.setEnvironment({&catalog, &limits, &cache, "MIRADOR_ESP"});
    calc.ComputeValveSettings();
    EXPECT_EQ(calc.arrays.circuits[0].valveSetting, "l/m 3.00");
}

TEST_F(ProjectCalculationTest, TwentyMillimetrePipesTakeTheFirstTypeThatFits) {
    catalog.pipes[0].diame = 20;
    calc.LoadManifolds(data.manifolds);
    calc.LoadRooms({room(1, 10, 500)}, 29);
    calc.LoadCircuits({circuit(1, 1)});
    calc.ChooseManifoldTypes();
    EXPECT_EQ(calc.arrays.manifolds.front().typeIndex, 2);
    EXPECT_EQ(calc.arrays.manifolds.front().TipoCollettore, "Type T20");
}

// A living room's circuit runs 3 m through the corridor. The living room is
// sized at 150 mm meeting its demand (balance 0): P + balance = 1200 W over a
// field length of 20·1000·1.1/150 = 146.67 m gives 8.182 W/m, so the corridor
// is credited 2·3·8.182 = 49.09 W. The living room's own supply run (2·2 m at
// 5 W/m) adds nothing to what a metre of its pipe gives off.
TEST_F(ProjectCalculationTest, SupplyRunThroughACorridorGivesOffTheRoomsHeatPerMetre) {
    Room living = room(1, 20, 1200);
    living.Adduzione = 2;
    data.rooms = {living, room(2, 10, 500)};
    data.circuits = {circuit(1, 1), circuit(2, 2)};
    Passage through;
    through.Codamb = 2;
    through.Ad_amb = 1;
    through.id_circuito = 1;
    through.Lunghezza = 3;
    data.passages = {through};
    calculate();
    const WorkRoom& served = *calc.arrays.room(1);
    ASSERT_EQ(served.results().occupiedSpacing, 150);
    EXPECT_NEAR(served.fieldLength, 146.667, 0.001);
    ASSERT_EQ(calc.arrays.supplyRuns.size(), 1u);
    EXPECT_NEAR(calc.arrays.supplyRuns[0].heatPerMetre, 8.182, 0.001);
    EXPECT_NEAR(calc.arrays.room(2)->crossingHeat, 49.09, 0.01);
}

// The notes beside the results, one situation each. Limits of the test
// catalog: up to 20 °C the floor may rise 9 K over the room, above 20 °C it
// is the project's absolute 29 °C, bathrooms 33 °C.
TEST_F(ProjectCalculationTest, NotesSayWhatTheWarningsLeaveSilent) {
    Room cold = room(2, 20, 1000), bath = room(3, 6, 300), warm = room(4, 20, 1000);
    cold.Temper_ambiente = 18;
    bath.Wc = true;
    bath.Temper_ambiente = 24;
    warm.Temper_ambiente = 22;
    data.rooms = {room(1, 10, 3000), cold, bath, warm, room(5, 20, 1000)};
    data.circuits = {circuit(1, 1), circuit(2, 2), circuit(3, 3), circuit(4, 4), circuit(5, 5)};
    calculate();
    // One circuit each where the sizing asks for more: the count note has its own test.
    auto notesOf = [&](std::int64_t Amb) {
        std::vector<std::string> notes = roomNotes(calc, *calc.arrays.room(Amb));
        std::erase_if(notes, [](const std::string& note) { return note.starts_with(msg(99501_msg)); });
        return notes;
    };
    // 10 m² cannot give 3000 W: far more than 3 % short.
    const WorkRoom& short_ = *calc.arrays.room(1);
    ASSERT_LT(100 * short_.balance / 3000, -3);
    EXPECT_EQ(notesOf(1), std::vector<std::string>{msg(81001_msg) + ": " + formatFixed(short_.balance, 0) + " W (" +
                                                   short_.balancePercent + ")"});
    EXPECT_EQ(notesOf(2), std::vector<std::string>{msg(81005_msg) + ": 27.0 °C (" + msg(81006_msg) + " 9.0 K)"});
    EXPECT_EQ(notesOf(3), std::vector<std::string>{msg(81005_msg) + ": 33.0 °C (" + msg(81008_msg) + ")"});
    EXPECT_DOUBLE_EQ(floorLimitInForce(calc, *calc.arrays.room(3)), 33);
    EXPECT_TRUE(notesOf(4).empty()); // 22 °C: the project's own 29 °C
    EXPECT_TRUE(notesOf(5).empty()); // 20 °C + 9 K = 29 °C, the project's limit too

    // Valves: pipe drops 2.0 and 3.5 kPa; at 0.002 kg/s throttling 1.5 kPa needs
    // kv 3.6·0.002/√(1.5/100) = 0.0588, below the smallest setting's 0.15.
    WorkManifold& manifold = calc.arrays.manifolds.front();
    manifold = WorkManifold{.code = "A", .MaxPa = 2500, .typeIndex = 1};
    WorkCircuit low = calc.arrays.circuits[0], high = calc.arrays.circuits[1];
    low.flow = 0.002, high.flow = 0.05;
    low.length = high.length = 50; // within the maximum length
    low.pressureDrop = 2.0, high.pressureDrop = 3.5;
    calc.arrays.circuits = {low, high};
    calc.AddCircuitToManifold(*calc.arrays.room(1), low);
    calc.AddCircuitToManifold(*calc.arrays.room(2), high);
    calc.ComputeValveSettings();
    EXPECT_EQ(circuitNotes(calc, calc.arrays.circuits[0]),
              std::vector<std::string>{msg(81002_msg) + ": kv 0.059 < 0.150"});
    EXPECT_TRUE(circuitNotes(calc, calc.arrays.circuits[1]).empty());

    // Index circuit: pipe 350 daPa; lockshield 0.25·(3.6·0.05)²·100 = 0.81 kPa
    // and open valve (0.18/2.0)²·100 = 0.81 kPa make 512 daPa in all.
    EXPECT_NEAR(manifold.indexTotalDrop, 5.12, 1e-9);
    EXPECT_TRUE(manifoldNotes(manifold).empty());
    manifold.MaxPa = 400;
    EXPECT_EQ(manifoldNotes(manifold), std::vector<std::string>{msg(81003_msg) + ": 512 > 400 daPa"});
    manifold.MaxPa = 300;
    EXPECT_EQ(manifoldNotes(manifold), (std::vector<std::string>{msg(81004_msg) + ": 350 > 300 daPa",
                                                                 msg(81003_msg) + ": 512 > 300 daPa"}));
}

// Both rooms have their spacing fixed at 300 mm (Pra/Teo 1.1) and no supply
// runs. The 30 m² room needs 30·1000·1.1/300 = 110 m of pipe: over the 100 m
// maximum in one circuit, so the sizing asks for 2 and its one circuit,
// taking the whole room, is 110 m long. The 10 m² room needs 36.7 m: one
// circuit, where it has three of about 12 m.
TEST_F(ProjectCalculationTest, NotesNameAnOverlongCircuitAndAWrongCircuitCount) {
    Room large = room(1, 30, 1200), small = room(2, 10, 400);
    large.FXResPasso = small.FXResPasso = 300;
    data.rooms = {large, small};
    data.circuits = {circuit(1, 1), circuit(2, 2), circuit(3, 2), circuit(4, 2)};
    calculate();
    auto lengthNoted = [&](const WorkCircuit& c) {
        const std::vector<std::string> notes = circuitNotes(calc, c);
        return std::any_of(notes.begin(), notes.end(),
                           [](const std::string& note) { return note.starts_with(msg(99500_msg)); });
    };
    auto countNote = [&](std::int64_t Amb) -> std::optional<std::string> {
        for (const std::string& note : roomNotes(calc, *calc.arrays.room(Amb)))
            if (note.starts_with(msg(99501_msg)))
                return note;
        return std::nullopt;
    };
    const WorkCircuit& long_ = *circuitsOf(1).front();
    ASSERT_DOUBLE_EQ(long_.length, 110);
    EXPECT_EQ(circuitNotes(calc, long_), std::vector<std::string>{msg(99500_msg) + ": 110.0 m > 100 m"});
    EXPECT_EQ(countNote(1), msg(99501_msg) + ": 2, " + msg(99502_msg) + ": 1");
    EXPECT_EQ(countNote(2), msg(99501_msg) + ": 1, " + msg(99502_msg) + ": 3");
    for (const WorkCircuit* c : circuitsOf(2))
        EXPECT_FALSE(lengthNoted(*c));

    // As many circuits as asked: no count note, and 55 m circuits are within the maximum.
    data.circuits = {circuit(1, 1), circuit(5, 1), circuit(2, 2)};
    calculate();
    EXPECT_EQ(countNote(1), std::nullopt);
    EXPECT_EQ(countNote(2), std::nullopt);
    for (const WorkCircuit* c : circuitsOf(1))
        EXPECT_FALSE(lengthNoted(*c));
}

// The design room (50 W/m², the highest) has a 0.05 m² K/W covering, the
// other room 0.15: the design step sets the supply temperature for the
// project's largest resistance, 0.15, so the design room gives more than its
// demand and its note says for which resistance the temperature was set.
TEST_F(ProjectCalculationTest, DesignRoomSaysWhichCoveringItsSupplyTemperatureIsFor) {
    Room design = room(1, 20, 1000), heavy = room(2, 20, 400);
    design.rlambda = 0.05;
    heavy.rlambda = 0.15;
    data.rooms = {design, heavy};
    data.circuits = {circuit(1, 1), circuit(2, 2)};
    calc.Load(data);
    calc.DesignSolutions();
    ASSERT_EQ(calc.design.room, 1);
    calculate();
    auto designNote = [&](std::int64_t Amb) -> std::optional<std::string> {
        for (const std::string& note : roomNotes(calc, *calc.arrays.room(Amb)))
            if (note.starts_with(msg(99512_msg)))
                return note;
        return std::nullopt;
    };
    EXPECT_EQ(designNote(1), msg(99512_msg) + " 0.15 m² K/W (" + msg(99513_msg) + " 0.05 m² K/W)");
    EXPECT_GT(calc.arrays.room(1)->balance, 0);
    EXPECT_EQ(designNote(2), std::nullopt);

    // Its own covering the heaviest: nothing to explain.
    data.rooms[0].rlambda = 0.15;
    calc.Load(data);
    calc.DesignSolutions();
    calculate();
    EXPECT_EQ(designNote(1), std::nullopt);
}
