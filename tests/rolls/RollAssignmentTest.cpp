// The assignment on real project and catalog files: the catalog attached to
// the project's connection as it is when a project is open.

#include "TestSupport.h"

#include "app/Messages.h"
#include "data/Database.h"
#include "rolls/RollAssignment.h"
#include "rolls/RollStock.h"

#include <gtest/gtest.h>

#include <map>

namespace lumivara::rolls {
namespace {

using test::RecordedInterface;
using test::ScratchFolder;

class RollAssignmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::startUpOnSuite();
        {
            Database catalog(folder.file("catalog.db"), Database::OpenMode::Create);
            catalog.exec(R"(
                CREATE TABLE AQVYarttubi_rotoli (cod_calcolo TEXT COLLATE NOCASE, rotolo INTEGER,
                                                 Descrizione TEXT, Utilizza INTEGER NOT NULL DEFAULT 0);
                INSERT INTO AQVYarttubi_rotoli VALUES ('PE16', 100, 'PE16 100 m', -1), ('PE16', 200, 'PE16 200 m', -1),
                    ('PE16', 500, 'PE16 500 m', 0), ('PE20', 120, 'PE20 120 m', -1),
                    ('PB17', 240, 'PB17 240 m', 0), ('PB17', 120, 'PB17 120 m', 0);)");
        }
        project = Database(folder.file("house.CQVZ"), Database::OpenMode::Create);
        project.exec(R"(
            CREATE TABLE TXROTOLI (ID INTEGER PRIMARY KEY AUTOINCREMENT, Codtubo TEXT COLLATE NOCASE,
                                   confez INTEGER, scarto INTEGER);
            CREATE TABLE TXCircuiti (id_circuito INTEGER PRIMARY KEY AUTOINCREMENT, Codamb INTEGER,
                                     Lungtot REAL, id_rotolo INTEGER);)");
        project.attach(folder.file("catalog.db"), "catalog");
    }

    void addCircuits(int count) {
        for (int i = 0; i < count; ++i)
            project.exec("INSERT INTO TXCircuiti (Codamb, id_rotolo) VALUES (1, 99)");
    }

    struct StoredRoll {
        std::string pipeCode;
        std::int64_t length = 0, offcut = 0;
        std::vector<std::int64_t> circuits;
    };
    // TXROTOLI by ID, with the circuits that point at each row.
    std::map<std::int64_t, StoredRoll> storedRolls() {
        std::map<std::int64_t, StoredRoll> rolls;
        auto query = project.prepare("SELECT ID, Codtubo, confez, scarto FROM TXROTOLI");
        while (query.step())
            rolls[query.getInt(0)] = {query.getText(1), query.getInt(2), query.getInt(3), {}};
        auto circuits = project.prepare("SELECT id_circuito, id_rotolo FROM TXCircuiti ORDER BY id_circuito");
        while (circuits.step())
            if (rolls.count(circuits.getInt(1)))
                rolls[circuits.getInt(1)].circuits.push_back(circuits.getInt(0));
        return rolls;
    }
    std::int64_t circuitValue(const char* column, int circuitId) {
        return std::get<std::int64_t>(project
                                          .scalar(std::string("SELECT CAST(") + column +
                                                      " AS INTEGER) FROM TXCircuiti WHERE id_circuito = ?",
                                                  {std::int64_t{circuitId}})
                                          .value());
    }

    ScratchFolder folder;
    Database project;
};

TEST_F(RollAssignmentTest, NoCircuitsLeaveNoRollsAndTellThatThereIsNoPipeCode) {
    RecordedInterface ui;
    auto results = assignCircuitsToRolls(project, {});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, PipeOutcome::noPipeCode);
    EXPECT_EQ(ui->messages, std::vector<std::string>{messageBoxText(3445_msg)});
    EXPECT_TRUE(storedRolls().empty());
}

// Two pipes are each stored with their own code; a third has no ticked roll
// length and keeps its circuits' old roll. The IDs continue the table's
// sequence, and every circuit points at the row of its own roll.
TEST_F(RollAssignmentTest, StoresEachPipeWithItsOwnRollsAndSkipsPipesWithoutRollLengths) {
    addCircuits(7);
    project.exec("INSERT INTO TXROTOLI (ID, Codtubo) VALUES (40, 'old'); DELETE FROM TXROTOLI");
    const std::vector<AssignmentCircuit> circuits{
        {"PE16", 1, 70, ""}, {"PE16", 2, 60, ""}, {"PE16", 3, 50, ""}, {"PB17", 4, 90, ""},
        {"PE20", 5, 85, ""}, {"PE20", 6, 84, ""}, {"PE20", 7, 30, ""},
    };
    RecordedInterface ui;
    auto results = assignCircuitsToRolls(project, circuits);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].outcome, PipeOutcome::assigned);
    EXPECT_EQ(results[0].rollLengths, (RollLengths{100, 200})); // the 500 m roll is not ticked
    EXPECT_EQ(results[1].outcome, PipeOutcome::noRollLength);
    EXPECT_EQ(results[2].outcome, PipeOutcome::assigned);
    EXPECT_EQ(ui->messages, std::vector<std::string>{msg(2276_msg) + " PB17 " + msg(3446_msg)});

    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 3u);
    auto roll = rolls.begin();
    EXPECT_EQ(roll->first, 41);
    EXPECT_EQ(roll->second.pipeCode, "PE16");
    EXPECT_EQ(roll->second.length, 200);
    EXPECT_EQ(roll->second.offcut, 20);
    EXPECT_EQ(roll->second.circuits, (std::vector<std::int64_t>{1, 2, 3}));
    for (++roll; roll != rolls.end(); ++roll) {
        EXPECT_EQ(roll->second.pipeCode, "PE20");
        EXPECT_EQ(roll->second.length, 120);
        std::int64_t held = 0;
        for (auto id : roll->second.circuits)
            held += circuitValue("Lungtot", static_cast<int>(id));
        EXPECT_EQ(roll->second.offcut, 120 - held);
    }
    EXPECT_EQ(circuitValue("id_rotolo", 4), 99);
    EXPECT_EQ(circuitValue("Lungtot", 1), 70);
}

TEST_F(RollAssignmentTest, TickingRollLengthsDecidesWhichOnesThePipeUses) {
    auto sizes = rollSizes(project);
    ASSERT_EQ(sizes.size(), 6u);
    EXPECT_EQ(sizes[3].pipeCode, "PE20");
    EXPECT_EQ(sizes[3].length, 120);
    EXPECT_EQ(sizes[3].description, "PE20 120 m");
    EXPECT_TRUE(sizes[3].used);
    EXPECT_FALSE(sizes[4].used);

    setRollSizeUsed(project, sizes[3].row, false);
    setRollSizeUsed(project, sizes[5].row, true);
    setRollSizeUsed(project, sizes[4].row, true);
    EXPECT_TRUE(usableRollLengths(project, "PE20").empty());
    EXPECT_EQ(usableRollLengths(project, "PB17"), (RollLengths{240, 120})); // row order, not tick order
    EXPECT_EQ(rollSizes(project)[4].used, true);
    EXPECT_TRUE(usableRollLengths(project, "PE16' OR '1'='1").empty());
}

TEST_F(RollAssignmentTest, LengthsAreRoundedHalvesToEvenAndMissingCircuitsCountAsZero) {
    const std::pair<std::optional<double>, std::int32_t> cases[] = {
        {85.5, 86}, {84.5, 84}, {84.4, 84}, {std::nullopt, 0}, {0.0, 0}, {-3.0, 0}, {1e12, INT32_MAX}};
    for (auto [calculated, expected] : cases)
        EXPECT_EQ(assignmentLength(calculated), expected) << calculated.value_or(-1);

    addCircuits(2);
    RecordedInterface ui;
    assignCircuitsToRolls(project, {{"PE16", 1, assignmentLength(85.5), ""}, {"PE16", 2, assignmentLength(84.5), ""}});
    EXPECT_EQ(circuitValue("Lungtot", 1), 86);
    EXPECT_EQ(circuitValue("Lungtot", 2), 84);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RollAssignmentTest, ACircuitLongerThanEveryRollIsNamedAndItsPipeGetsNoRolls) {
    addCircuits(3);
    RecordedInterface ui;
    auto results = assignCircuitsToRolls(
        project, {{"PE16", 1, 70, "Soggiorno 1"}, {"PE16", 2, 230, "Soggiorno 2"}, {"PE20", 3, 90, ""}});
    EXPECT_EQ(results[0].outcome, PipeOutcome::circuitTooLong);
    EXPECT_EQ(ui->messages,
              std::vector<std::string>{msg(2276_msg) + " PE16: " + msg(80101_msg) + " Soggiorno 2 (230 m)"});
    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls.begin()->second.pipeCode, "PE20");
    EXPECT_EQ(circuitValue("id_rotolo", 1), 99);
}

TEST_F(RollAssignmentTest, AFailedWriteLeavesThePipeAsItWas) {
    addCircuits(3);
    project.exec("CREATE TRIGGER locked BEFORE UPDATE ON TXCircuiti WHEN NEW.id_circuito = 3 "
                 "BEGIN SELECT RAISE(ABORT, 'circuit locked'); END");
    RecordedInterface ui;
    EXPECT_THROW(assignCircuitsToRolls(project, {{"PE16", 1, 70, ""}, {"PE20", 2, 60, ""}, {"PE20", 3, 50, ""}}),
                 DatabaseError);
    auto rolls = storedRolls();
    ASSERT_EQ(rolls.size(), 1u); // the first pipe was stored before
    EXPECT_EQ(rolls.begin()->second.pipeCode, "PE16");
    EXPECT_EQ(circuitValue("id_rotolo", 2), 99);
}

} // namespace
} // namespace lumivara::rolls
