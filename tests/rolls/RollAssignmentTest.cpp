// The assignment on a small project file with a copy of the demo catalog
// attached, as it is when a project is open.

#include "TestSupport.h"
#include "data/CatalogFixture.h"

#include "app/Messages.h"
#include "rolls/ProjectRolls.h"
#include "rolls/RollStock.h"

#include <gtest/gtest.h>

#include <map>

namespace lumivara::rolls {
namespace {

using test::RecordedInterface;

class RollAssignmentTest : public ::testing::Test {
protected:
    // Rooms 1 to 4 laid with multilayer 16 (MS16), PE-Xa 20 (PEX20), PE-Xa 17
    // (PEX17) and a system the catalog does not have.
    void SetUp() override {
        fixture.project.exec(R"(
            INSERT INTO TXAmbienti (Amb, "Desc", tipoPav) VALUES (1, 'Soggiorno', 'B50M16A'),
                (2, 'Bagno', 'B50P20C'), (3, 'Cucina', 'B30P17C'), (4, 'Cantina', 'XX');
            INSERT INTO TXROTOLI (ID, Codtubo, confez, scarto) VALUES (40, 'old', 100, 10);)");
    }

    // Circuits of the rooms, in the order of their ids (1, 2, ...), all on an old roll 99.
    void addCircuits(std::initializer_list<int> rooms) {
        for (int room : rooms)
            fixture.project.exec("INSERT INTO TXCircuiti (Codamb, Codxamb, id_rotolo) VALUES (?, 1, 99)",
                                 {std::int64_t{room}});
    }

    // The method is given, so that no user's configuration can change the outcome.
    std::vector<PipeAssignment> assign(std::map<std::int64_t, double> lengths,
                                       RollMethod method = RollMethod::randomised) {
        fixture.attach();
        return assignProjectRolls(
            fixture.project,
            [lengths](std::int64_t id) -> std::optional<CalculatedCircuit> {
                auto found = lengths.find(id);
                if (found == lengths.end())
                    return std::nullopt;
                return CalculatedCircuit{found->second, "Circuito " + std::to_string(id)};
            },
            method);
    }

    struct StoredRoll {
        std::string pipeCode;
        std::int64_t length = 0, offcut = 0;
        std::vector<std::int64_t> circuits;
    };
    // TXROTOLI by ID, with the circuits that point at each row.
    std::map<std::int64_t, StoredRoll> storedRolls() {
        std::map<std::int64_t, StoredRoll> rolls;
        auto query = fixture.project.prepare("SELECT ID, Codtubo, confez, scarto FROM TXROTOLI");
        while (query.step())
            rolls[query.getInt(0)] = {query.getText(1), query.getInt(2), query.getInt(3), {}};
        auto circuits = fixture.project.prepare("SELECT id_circuito, id_rotolo FROM TXCircuiti ORDER BY id_circuito");
        while (circuits.step())
            if (rolls.count(circuits.getInt(1)))
                rolls[circuits.getInt(1)].circuits.push_back(circuits.getInt(0));
        return rolls;
    }
    std::int64_t circuitValue(const char* column, int circuitId) {
        auto value = fixture.project.scalar(std::string("SELECT CAST(") + column +
                                                " AS INTEGER) FROM TXCircuiti WHERE id_circuito = ?",
                                            {std::int64_t{circuitId}});
        return std::get<std::int64_t>(value.value());
    }
    // Every stored roll's offcut is its length less the stored lengths of its circuits.
    void expectOffcutsMatchCircuits(const std::map<std::int64_t, StoredRoll>& rolls) {
        for (const auto& [id, roll] : rolls) {
            std::int64_t held = 0;
            for (auto circuit : roll.circuits)
                held += circuitValue("Lungtot", static_cast<int>(circuit));
            EXPECT_EQ(roll.offcut, roll.length - held) << "roll " << id;
        }
    }

    test::CatalogFixture fixture;
};

TEST_F(RollAssignmentTest, NoCircuitsLeaveNoRollsAndTellThatThereIsNoPipeCode) {
    RecordedInterface ui;
    auto results = assign({});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, PipeOutcome::noPipeCode);
    EXPECT_EQ(ui->messages, std::vector<std::string>{messageBoxText(3445_msg)});
    EXPECT_TRUE(storedRolls().empty()); // the old roll is gone too
}

// Two pipes are each stored with their own code, the IDs of the second after
// those of the first and after the table's sequence; a pipe without a ticked
// roll length keeps its circuits' old roll. Lengths are rounded halves to even.
TEST_F(RollAssignmentTest, StoresEachPipeWithItsOwnRollsAndSkipsPipesWithoutRollLengths) {
    fixture.changeCatalog("UPDATE AQVYarttubi_rotoli SET Utilizza = 0 "
                          "WHERE cod_calcolo = 'PEX17' OR rotolo = 500 OR rotolo = 600");
    addCircuits({1, 1, 1, 2, 2, 2, 3});
    RecordedInterface ui;
    auto results = assign({{1, 70}, {2, 60}, {3, 50}, {4, 85.5}, {5, 84.5}, {6, 30}, {7, 90}});

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].pipeCode, "MS16");
    EXPECT_EQ(results[0].rollLengths, (RollLengths{100, 200}));
    EXPECT_EQ(results[1].outcome, PipeOutcome::noRollLength);
    EXPECT_EQ(results[2].pipeCode, "PEX20");
    EXPECT_EQ(ui->messages, std::vector<std::string>{msg(2276_msg) + " PEX17 " + msg(3446_msg)});

    EXPECT_EQ(circuitValue("Lungtot", 4), 86);
    EXPECT_EQ(circuitValue("Lungtot", 5), 84);
    EXPECT_EQ(circuitValue("id_rotolo", 7), 99);
    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 3u);
    auto roll = rolls.begin();
    EXPECT_EQ(roll->first, 41);
    EXPECT_EQ(roll->second.pipeCode, "MS16");
    EXPECT_EQ(roll->second.length, 200);
    EXPECT_EQ(roll->second.offcut, 20);
    EXPECT_EQ(roll->second.circuits, (std::vector<std::int64_t>{1, 2, 3}));
    for (++roll; roll != rolls.end(); ++roll)
        EXPECT_EQ(roll->second.pipeCode, "PEX20");
    expectOffcutsMatchCircuits(rolls);
}

// 90 + 30 = 120 and 70 + 50 = 120 fill two 120 m rolls exactly, where the
// randomised packing of the same circuits leaves offcut.
TEST_F(RollAssignmentTest, LeastOffcutStoresItsRollsAndItsBound) {
    fixture.changeCatalog("UPDATE AQVYarttubi_rotoli SET Utilizza = 0 WHERE cod_calcolo = 'MS16'");
    fixture.changeCatalog("INSERT INTO AQVYarttubi_rotoli (cod_calcolo, rotolo, Descrizione, Utilizza) "
                          "VALUES ('MS16', 120, 'Rotolo 120 m', -1), ('MS16', 200, 'Rotolo 200 m', -1)");
    addCircuits({1, 1, 1, 1});
    RecordedInterface ui;
    auto results = assign({{1, 90}, {2, 70}, {3, 50}, {4, 30}}, RollMethod::leastOffcut);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].lowerBound);
    EXPECT_EQ(*results[0].lowerBound, 0);
    EXPECT_EQ(results[0].circuits.size(), 4u);
    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 2u);
    for (const auto& [id, roll] : rolls) {
        EXPECT_EQ(roll.length, 120) << id;
        EXPECT_EQ(roll.offcut, 0) << id;
    }
    expectOffcutsMatchCircuits(rolls);
}

TEST_F(RollAssignmentTest, CircuitsTheCalculationLacksCountAsZeroAndAMissingPipeIsTold) {
    addCircuits({4, 2, 2});
    RecordedInterface ui;
    auto results = assign({{2, 100}});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, PipeOutcome::noPipeCode);
    EXPECT_EQ(ui->messages, std::vector<std::string>{messageBoxText(3445_msg)});
    EXPECT_EQ(circuitValue("id_rotolo", 1), 99);
    EXPECT_EQ(circuitValue("Lungtot", 3), 0);
    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls.begin()->second.circuits, (std::vector<std::int64_t>{2, 3}));
    expectOffcutsMatchCircuits(rolls);
}

TEST_F(RollAssignmentTest, ACircuitLongerThanEveryRollIsNamedAndItsPipeGetsNoRolls) {
    fixture.changeCatalog("UPDATE AQVYarttubi_rotoli SET Utilizza = 0 WHERE cod_calcolo = 'PEX20' AND rotolo = 500");
    addCircuits({1, 2, 2});
    RecordedInterface ui;
    auto results = assign({{1, 70}, {2, 80}, {3, 130}});
    EXPECT_EQ(results[1].outcome, PipeOutcome::circuitTooLong);
    EXPECT_EQ(ui->messages, std::vector<std::string>{msg(2276_msg) + " PEX20: " + msg(80101_msg) + " Circuito 3 (130 m)"});
    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls.begin()->second.pipeCode, "MS16");
    EXPECT_EQ(circuitValue("id_rotolo", 2), 99);
}

TEST_F(RollAssignmentTest, AFailedWriteLeavesEveryPipeAsItWas) {
    addCircuits({1, 2, 2});
    fixture.project.exec("CREATE TRIGGER locked BEFORE UPDATE ON TXCircuiti WHEN NEW.id_circuito = 3 "
                         "BEGIN SELECT RAISE(ABORT, 'circuit locked'); END");
    RecordedInterface ui;
    EXPECT_THROW(assign({{1, 70}, {2, 60}, {3, 50}}), DatabaseError);
    // The first pipe's rolls were written before the second failed: gone
    // with it, and the old roll is back.
    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls.begin()->first, 40);
    EXPECT_EQ(circuitValue("id_rotolo", 1), 99);
    EXPECT_EQ(circuitValue("id_rotolo", 2), 99);
}

TEST_F(RollAssignmentTest, TickingRollLengthsDecidesWhichOnesThePipeUses) {
    fixture.attach();
    auto& project = fixture.project;
    auto sizes = rollSizes(project);
    ASSERT_EQ(sizes.size(), 11u);
    EXPECT_EQ(sizes[6].pipeCode, "PEX20");
    EXPECT_EQ(sizes[6].length, 120);
    EXPECT_EQ(sizes[6].description, "Rotolo 120 m");
    EXPECT_TRUE(sizes[6].used);

    setRollSizeUsed(project, sizes[6].row, false);
    EXPECT_FALSE(rollSizes(project)[6].used);
    EXPECT_EQ(usableRollLengths(project, "PEX20"), (RollLengths{500}));
    setRollSizeUsed(project, sizes[6].row, true);
    EXPECT_EQ(usableRollLengths(project, "PEX20"), (RollLengths{120, 500})); // row order
    EXPECT_TRUE(usableRollLengths(project, "PEX20' OR '1'='1").empty());
}

TEST(RollAssignmentLength, RoundsHalvesToEvenAndCountsMissingCircuitsAsZero) {
    const std::pair<std::optional<double>, std::int32_t> cases[] = {
        {85.5, 86}, {84.5, 84}, {84.4, 84}, {std::nullopt, 0}, {0.0, 0}, {-3.0, 0}, {1e12, INT32_MAX}};
    for (auto [calculated, expected] : cases)
        EXPECT_EQ(assignmentLength(calculated), expected) << calculated.value_or(-1);
}

} // namespace
} // namespace lumivara::rolls
