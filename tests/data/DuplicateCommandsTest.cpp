// Copies of a room and of a circuit with what belongs to them.
#include "ProjectTestSupport.h"

#include "data/DuplicateCommands.h"
#include "data/TDMPannNew.h"

#include <algorithm>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Tests duplicateRoom and duplicateCircuit on a project built anew for each test: rooms 1 and 2
// (room temperatures 19 and 20), two default runs from room 1, and manifold C1 holding two
// circuits of room 1. The constructor builds that state through the data module. runRooms reads a
// circuit's runs back, sorted, checking along the way that each run names its circuit and carries
// the circuit's stored room in Ad_amb. The tests compare the copies with the originals and check
// that the originals are unchanged.
class DuplicateCommandsTest : public ProjectTest {
protected:
    DuplicateCommandsTest() {
        openNewProject();
        for (std::int64_t number : {1, 2}) {
            Room room = validRoom(number);
            // 18 + number gives 19 for room 1 and 20 for room 2, so a copy of room 1 must show 19.
            room.Temper_ambiente = 18 + number;
            EXPECT_TRUE(module.postRoom(room));
        }
        // Room 1's default runs: through room 2, and through itself.
        for (DefaultPassage run : {DefaultPassage{1, 0, 2, 3}, DefaultPassage{1, 0, 1, 1.5}})
            module.postDefaultPassage(run);
        module.addManifold("C1", "");
        module.insertCircuits("C1", {{1, 0, 2}, {2, 0, 1}});
    }

    // The rooms the circuit's runs cross (each run names the circuit's own room too).
    std::vector<std::int64_t> runRooms(Id circuit) {
        std::vector<std::int64_t> rooms;
        // The circuit's room is read straight from TXCircuiti, so each run's Ad_amb is checked
        // against what is stored in the table.
        const auto stored = std::get<std::int64_t>(
            *module.connection().scalar("SELECT Codamb FROM TXCircuiti WHERE id_circuito = ?", {circuit}));
        for (const Passage& run : module.passagesOfCircuit(circuit)) {
            EXPECT_EQ(run.id_circuito, circuit);
            EXPECT_EQ(run.Ad_amb, stored);
            rooms.push_back(run.Codamb);
        }
        // Sorted so the check does not depend on the order passagesOfCircuit returns.
        std::sort(rooms.begin(), rooms.end());
        return rooms;
    }

    TDMPannNew& module = dataModule();
};

} // namespace

TEST_F(DuplicateCommandsTest, RoomComesWithItsCircuitsRunsAndDefaultRunsUnderTheNextNumber) {
    const std::vector<Circuit> originals = module.circuitsOfRoom(1);
    ASSERT_EQ(originals.size(), 2u);
    ASSERT_EQ(runRooms(originals[0].id_circuito), (std::vector<std::int64_t>{1, 2}));

    // Rooms 1 and 2 exist, so the copy takes number 3.
    ASSERT_EQ(duplicateRoom(module, 1), std::optional<std::int64_t>(3));
    const Room copy = *module.room(3);
    EXPECT_EQ(copy.Desc, "Camera 1 (2)");
    EXPECT_DOUBLE_EQ(copy.Temper_ambiente, 19);
    // 24 comes from validRoom, so the copy keeps the original's heated area.
    EXPECT_DOUBLE_EQ(copy.Suppan, 24);
    const std::vector<Circuit> copies = module.circuitsOfRoom(3);
    ASSERT_EQ(copies.size(), 2u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i].Codicecollettore, "C1");
        // The copy keeps the original's number within the room and its manifold, but gets a new
        // id.
        EXPECT_EQ(copies[i].Codxamb, originals[i].Codxamb);
        EXPECT_NE(copies[i].id_circuito, originals[i].id_circuito);
        // The run through the room itself now runs through the copy.
        EXPECT_EQ(runRooms(copies[i].id_circuito), (std::vector<std::int64_t>{2, 3}));
    }
    std::vector<std::int64_t> defaultRuns;
    for (const DefaultPassage& run : module.defaultPassagesOfRoom(3))
        defaultRuns.push_back(run.DA1);
    std::sort(defaultRuns.begin(), defaultRuns.end());
    // Room 1's default runs went through 2 and through 1 itself; in the copy the self-run points
    // to 3, giving {2, 3}.
    EXPECT_EQ(defaultRuns, (std::vector<std::int64_t>{2, 3}));
    // The original keeps what it had.
    EXPECT_EQ(module.circuitsOfRoom(1).size(), 2u);
    EXPECT_EQ(runRooms(originals[0].id_circuito), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(module.defaultPassagesOfRoom(1).size(), 2u);

    // The next copy takes the next free name; no room, no copy.
    ASSERT_EQ(duplicateRoom(module, 1), std::optional<std::int64_t>(4));
    // "Camera 1 (2)" is already taken by room 3, so this copy gets "(3)".
    EXPECT_EQ(module.room(4)->Desc, "Camera 1 (3)");
    // Room 99 does not exist, so nothing is created.
    EXPECT_EQ(duplicateRoom(module, 99), std::nullopt);
}

TEST_F(DuplicateCommandsTest, CircuitCopyIsTheNextOfItsRoom) {
    const Circuit original = module.circuitsOfRoom(1).back();
    const auto copy = duplicateCircuit(module, original.id_circuito);
    ASSERT_TRUE(copy);
    const std::vector<Circuit> circuits = module.circuitsOfRoom(1);
    ASSERT_EQ(circuits.size(), 3u);
    const auto made = std::find_if(circuits.begin(), circuits.end(), [&](const Circuit& c) { return c.id_circuito == *copy; });
    ASSERT_NE(made, circuits.end());
    // The test expects number 3 for a third circuit in room 1.
    EXPECT_EQ(made->Codxamb, 3);
    EXPECT_EQ(made->Codicecollettore, "C1");
    // The copy stays in room 1, so its runs cross the same rooms as the original's.
    EXPECT_EQ(runRooms(*copy), runRooms(original.id_circuito));
    // No circuit has id 9999.
    EXPECT_EQ(duplicateCircuit(module, 9999), std::nullopt);
}
