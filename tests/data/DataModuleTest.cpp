#include "ProjectTestSupport.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "data/RoomValidation.h"
#include "data/TDMPannNew.h"

using namespace lumivara;
using namespace lumivara::test;

namespace {

class RecordingCalculation : public CalculationLink {
public:
    std::vector<RecalculationOptions> passes;
    void recalculate(const RecalculationOptions& options) override { passes.push_back(options); }
};

class RecordingHeatLoss : public HeatLossLink {
public:
    std::vector<std::int64_t> removedRooms;
    void removeRoom(std::int64_t Amb) override { removedRooms.push_back(Amb); }
};

class DataModuleTest : public ProjectTest {
protected:
    DataModuleTest() {
        openNewProject();
        module.setCalculation(&calculation);
        module.setHeatLoss(&heatLoss);
    }
    ~DataModuleTest() override {
        module.setCalculation(nullptr);
        module.setHeatLoss(nullptr);
    }

    std::int64_t count(const std::string& sql) {
        return std::get<std::int64_t>(*module.connection().scalar(sql));
    }

    // Rows that refer to a room, manifold or circuit that is not there.
    std::int64_t orphans() {
        return count("SELECT "
                     "(SELECT COUNT(*) FROM TXCircuiti WHERE Codamb NOT IN (SELECT Amb FROM TXAmbienti) "
                     "   OR Codicecollettore NOT IN (SELECT Codice FROM TXCollettori)) + "
                     "(SELECT COUNT(*) FROM TXAmbcol WHERE id_circuito NOT IN (SELECT id_circuito FROM TXCircuiti) "
                     "   OR Codamb NOT IN (SELECT Amb FROM TXAmbienti) OR Ad_amb NOT IN (SELECT Amb FROM TXAmbienti)) + "
                     "(SELECT COUNT(*) FROM TXAmbCol_defa WHERE A1 NOT IN (SELECT Amb FROM TXAmbienti) "
                     "   OR DA1 NOT IN (SELECT Amb FROM TXAmbienti))");
    }

    TDMPannNew& module = dataModule();
    RecordingCalculation calculation;
    RecordingHeatLoss heatLoss;
};

} // namespace

TEST_F(DataModuleTest, NewRoomTakesTheGeneralDataAndItsSystem) {
    module.clearRecalculationPending();
    Room room = module.newRoom();
    EXPECT_TRUE(module.recalculationPending());
    EXPECT_DOUBLE_EQ(room.Temper_ambiente, 20);
    EXPECT_DOUBLE_EQ(room.TSot, 16);
    EXPECT_DOUBLE_EQ(room.Spes_massetto, 45);
    EXPECT_DOUBLE_EQ(room.RU_sotto, 0.25);
    EXPECT_EQ(room.Codriv, 2);
    EXPECT_EQ(room.tipoPav, "SYS1");
    EXPECT_EQ(room.Codtubo, "T17");
    EXPECT_EQ(room.CODPANN, "P50");
    EXPECT_TRUE(room.circ_separati);
    EXPECT_TRUE(room.cambia_rivestimento);
    EXPECT_DOUBLE_EQ(room.Adduzione, 1);

    module.roomChanged(room, "tipoPav");
    room.tipoPav = "sys2";
    module.roomChanged(room, "tipoPav");
    EXPECT_EQ(room.CODPANN, "P75");
}

TEST_F(DataModuleTest, RoomChecksShowTheFirstFailureAndTheCoveringWarning) {
    // In Italian the checks show their own texts; other languages show their
    // messages (FixedTexts test).
    const int language = process().language;
    process().language = 0;
    const std::string covering = "Hai dimenticato il rivestimento";
    struct Case {
        const char* name;
        void (*change)(Room&);
        std::vector<std::string> messages;
        bool stored;
    };
    const std::vector<Case> cases{
        {"no number", [](Room& r) { r.Amb.reset(); }, {"Hai dimenticato il codice"}, false},
        {"no description and no area", [](Room& r) { r.Desc = ""; r.SupT = 0; }, {"Hai dimenticato la descrizione"}, false},
        {"description one space", [](Room& r) { r.Desc = " "; }, {"Hai dimenticato la descrizione"}, false},
        {"no area", [](Room& r) { r.SupT = 0; }, {"Hai dimenticato la superfice"}, false},
        {"no panel area", [](Room& r) { r.Suppan = 0; }, {"Hai dimenticato la superficie pannellabile"}, false},
        {"area below panel area", [](Room& r) { r.SupT = 20; }, {messageBoxText(3727_msg)}, false},
        {"panel area below perimeter area", [](Room& r) { r.SupMarg = 25; }, {messageBoxText(3728_msg)}, false},
        {"no temperature", [](Room& r) { r.Temper_ambiente = 0; }, {"Hai dimenticato la temperatura"}, false},
        {"temperature above 33", [](Room& r) { r.Temper_ambiente = 33.5; }, {"Temperatura interna >33[°C]"}, false},
        {"no system", [](Room& r) { r.tipoPav = ""; }, {"Hai dimenticato il sistema"}, false},
        {"no covering", [](Room& r) { r.Codriv = 0; }, {covering}, true},
        {"no covering and no number", [](Room& r) { r.Amb.reset(); r.Codriv = 0; },
         {"Hai dimenticato il codice", covering}, false},
        {"valid", [](Room&) {}, {}, true},
    };
    std::int64_t number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->messages.clear();
        Room room = validRoom(number++);
        c.change(room);
        const auto before = module.rooms().size();

        EXPECT_EQ(module.postRoom(room), c.stored);

        EXPECT_EQ(ui->messages, c.messages);
        EXPECT_EQ(module.rooms().size(), before + (c.stored ? 1 : 0));
    }
    process().language = language;
}

TEST_F(DataModuleTest, PostedRoomGetsItsDerivedValues) {
    Room room = validRoom(1);
    room.RU_sotto = -0.15;
    room.Codriv = 1;
    room.incrintermittenza = 0;
    ASSERT_TRUE(module.postRoom(room));
    Room stored = *module.room(1);
    EXPECT_EQ(stored.PERIMETRO, 20); // a = 6, 2 × (6 + 4)
    EXPECT_DOUBLE_EQ(stored.RU_sotto, 0.15);
    EXPECT_EQ(stored.Pavimento, "Ceramica");
    EXPECT_DOUBLE_EQ(stored.rlambda, 0.02);
    EXPECT_DOUBLE_EQ(stored.incrintermittenza, 1);

    // A fixed spacing stays only when the room's system offers it for manual
    // choice in the occupied zone (both fields).
    struct Spacing {
        double fixed;
        double kept;
    };
    for (Spacing s : {Spacing{100, 100}, Spacing{50, 50}, Spacing{150, 0}, Spacing{75, 0}}) {
        SCOPED_TRACE(s.fixed);
        room.FXResPasso = s.fixed;
        room.FxMarPasso = s.fixed;
        ASSERT_TRUE(module.postRoom(room));
        EXPECT_DOUBLE_EQ(module.room(1)->FXResPasso, s.kept);
        EXPECT_DOUBLE_EQ(module.room(1)->FxMarPasso, s.kept);
    }
    // A covering code the lookup does not find leaves no description behind.
    room.Codriv = 999;
    ASSERT_TRUE(module.postRoom(room));
    EXPECT_EQ(module.room(1)->Pavimento, "");
}

// The firm allows 12 outlets per manifold: more is refused with its message;
// a file that already holds more still saves its other changes.
TEST_F(DataModuleTest, OutletsPerManifoldStayWithinTheFirmsMaximum) {
    ASSERT_EQ(module.maxOutletsPerManifold(), 12);
    GeneralData general = *module.generalData();
    general.usc_colle = 13;
    EXPECT_FALSE(module.postGeneralData(general));
    EXPECT_EQ(ui->messages, std::vector<std::string>{msg(81000_msg) + " 12"});
    EXPECT_NE(module.generalData()->usc_colle, 13);
    general.usc_colle = 12;
    EXPECT_TRUE(module.postGeneralData(general));
    EXPECT_EQ(module.generalData()->usc_colle, 12);

    module.connection().exec("UPDATE TXDatigen SET usc_colle = 20", {});
    general = *module.generalData();
    general.MaxPa = 2000;
    EXPECT_TRUE(module.postGeneralData(general));
    EXPECT_DOUBLE_EQ(module.generalData()->MaxPa, 2000);
    EXPECT_EQ(module.generalData()->usc_colle, 20);
}

TEST(RoomPerimeter, RoundsHalvesToEven) {
    EXPECT_EQ(estimatedPerimeter(24, 30), 20);
    EXPECT_EQ(estimatedPerimeter(0, 24), 20);
    EXPECT_EQ(estimatedPerimeter(0, 0), 0);
    EXPECT_EQ(roundHalfToEven(20.5), 20);
    EXPECT_EQ(roundHalfToEven(21.5), 22);
    EXPECT_EQ(roundHalfToEven(20.4999999999), 20);
    EXPECT_EQ(roundHalfToEven(-2.5), -2);
}

TEST_F(DataModuleTest, RoomPostRecalculatesUnlessTheTreeWaits) {
    Room room = validRoom(1);
    ASSERT_TRUE(module.postRoom(room, 3));
    EXPECT_TRUE(calculation.passes.empty());
    EXPECT_TRUE(module.recalculationPending());
    ASSERT_TRUE(module.postRoom(room));
    ASSERT_EQ(calculation.passes.size(), 1u);
    EXPECT_EQ(calculation.passes[0], (RecalculationOptions{true, true, true, true}));

    // Suspended rules: the record is stored as it is.
    calculation.passes.clear();
    {
        TDMPannNew::RuleSuspension suspension(module);
        room.FXResPasso = 150;
        EXPECT_TRUE(module.postRoom(room));
    }
    EXPECT_TRUE(calculation.passes.empty());
    EXPECT_DOUBLE_EQ(module.room(1)->FXResPasso, 150);

    Circuit circuit;
    circuit.Codamb = 1;
    module.postCircuit(circuit);
    Passage passage = module.newPassage(circuit);
    EXPECT_EQ(passage.Ad_amb, 1);
    passage.id_circuito = circuit.id_circuito;
    module.postPassage(passage);
    module.deletePassage(passage);
    ASSERT_EQ(calculation.passes.size(), 2u);
    EXPECT_EQ(calculation.passes[0], (RecalculationOptions{false, true, true, true}));
    EXPECT_EQ(calculation.passes[1], (RecalculationOptions{false, true, true, false}));
}

TEST_F(DataModuleTest, MaximumPressureDropReachesTheManifoldsOnlyAfterAValueAboveZero) {
    GeneralData general = *module.generalData();
    auto postMaxPa = [&](double value) {
        general.MaxPa = value;
        module.postGeneralData(general);
    };
    auto manifoldMaxPa = [&] { return std::get<double>(*module.connection().scalar("SELECT MaxPa FROM TXCollettori")); };
    Manifold manifold = module.newManifold();
    EXPECT_DOUBLE_EQ(manifold.MaxPa, 2500);
    manifold.Codice = "C1";
    module.postManifold(manifold);

    postMaxPa(0);
    manifold.MaxPa = 1800;
    module.writeManifold(manifold);
    postMaxPa(2500);
    EXPECT_DOUBLE_EQ(manifoldMaxPa(), 1800);
    postMaxPa(2000);
    EXPECT_DOUBLE_EQ(manifoldMaxPa(), 2000);
    EXPECT_DOUBLE_EQ(module.settings().MaxPa, 2000);
}

TEST_F(DataModuleTest, BuildingTypeChangeReloadsTheDefaults) {
    GeneralData general = *module.generalData();
    general.impianto = "off";
    module.generalDataChanged(general, "impianto");
    EXPECT_EQ(general.cod_pav, "SYS2");
    EXPECT_DOUBLE_EQ(general.TempAmb, 21);
    general.impianto = "unknown";
    module.generalDataChanged(general, "impianto");
    EXPECT_EQ(general.cod_pav, "SYS2");
}

TEST_F(DataModuleTest, DeleteCascadesLeaveNoOrphanRows) {
    for (std::int64_t number : {1, 2, 3}) {
        Room room = validRoom(number);
        ASSERT_TRUE(module.postRoom(room));
    }
    for (const char* code : {"A", "B"}) {
        Manifold manifold = module.newManifold();
        manifold.Codice = code;
        module.postManifold(manifold);
    }
    auto addCircuit = [&](std::int64_t room, const char* manifold) {
        Circuit circuit;
        circuit.Codamb = room;
        circuit.Codicecollettore = manifold;
        module.postCircuit(circuit);
        return circuit;
    };
    auto addPassage = [&](const Circuit& circuit, std::int64_t through) {
        Passage passage = module.newPassage(circuit);
        passage.Codamb = through;
        passage.Codcolle = circuit.Codicecollettore;
        passage.id_circuito = circuit.id_circuito;
        module.postPassage(passage);
    };
    auto addDefault = [&](std::int64_t served, std::int64_t crossed) {
        DefaultPassage passage;
        passage.A1 = served;
        passage.DA1 = crossed;
        module.postDefaultPassage(passage);
    };
    Circuit c1 = addCircuit(1, "A"), c2 = addCircuit(1, "B"), c3 = addCircuit(2, "A"), c4 = addCircuit(3, "B");
    addPassage(c1, 2);
    addPassage(c2, 3);
    addPassage(c3, 1);
    addPassage(c4, 2);
    addDefault(1, 2);
    addDefault(2, 1);
    addDefault(3, 2);
    ASSERT_EQ(orphans(), 0);

    module.deleteRoom(1);
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXCircuiti"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXAmbcol"), 1); // c4's passage through room 2
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXAmbCol_defa"), 1);
    EXPECT_EQ(heatLoss.removedRooms, std::vector<std::int64_t>{1});

    module.deleteManifold("b"); // codes compare without regard to case
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXCircuiti"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXAmbcol"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXCollettori"), 1);

    addPassage(c3, 3);
    module.deleteCircuit(c3.id_circuito);
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXCircuiti"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXAmbcol"), 0);

    // Several at once, each with its passages; an id of no circuit counts for nothing.
    Circuit c5 = addCircuit(2, "A"), c6 = addCircuit(2, "A"), c7 = addCircuit(3, "A");
    for (const Circuit& c : {c5, c6, c7})
        addPassage(c, 2);
    EXPECT_EQ(module.deleteCircuits({c5.id_circuito, c7.id_circuito, 999999}), 2u);
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXCircuiti"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXAmbcol WHERE id_circuito = " + std::to_string(c6.id_circuito)), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TXAmbcol"), 1);
}

TEST_F(DataModuleTest, FailingCascadeDeletesNothing) {
    Room room = validRoom(1);
    ASSERT_TRUE(module.postRoom(room));
    Circuit circuit;
    circuit.Codamb = 1;
    circuit.Codicecollettore = "A";
    module.postCircuit(circuit);
    module.connection().exec(
        "CREATE TRIGGER refuse BEFORE DELETE ON TXAmbienti BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_THROW(module.deleteRoom(1), DatabaseError);

    EXPECT_EQ(module.circuitsOfRoom(1).size(), 1u);
    EXPECT_TRUE(heatLoss.removedRooms.empty());
}

TEST_F(DataModuleTest, TextWithQuotesAndSemicolonsIsStoredAsItIs) {
    Room room = validRoom(1);
    room.Desc = "Camera \"blu\"; DROP TABLE TXAmbienti; -- l'altra";
    ASSERT_TRUE(module.postRoom(room));
    EXPECT_EQ(module.room(1)->Desc, room.Desc);
}

TEST_F(DataModuleTest, SpacingUpdateAndSlabResistance) {
    Room room = validRoom(4);
    ASSERT_TRUE(module.postRoom(room));
    module.updateSpacing(4, 100, 50);
    EXPECT_EQ(module.room(4)->PassoR, 100);
    EXPECT_EQ(module.room(4)->PassoM, 50);

    module.setSlabResistance("0.18", SlabResistanceTarget::CurrentRoom, &room);
    EXPECT_DOUBLE_EQ(module.room(4)->RU_sotto, 0.18);
    module.setSlabResistance("0.3", SlabResistanceTarget::GeneralData, nullptr);
    EXPECT_DOUBLE_EQ(module.generalData()->Ru_sotto, 0.3);
    EXPECT_THROW(module.setSlabResistance("abc", SlabResistanceTarget::GeneralData, nullptr), NumberFormatError);
    EXPECT_DOUBLE_EQ(module.generalData()->Ru_sotto, 0.3);
}
