// The index of the working arrays answers every lookup as the arrays' own
// search does, also after the arrays changed under it in place.
#include "calc/WorkingArraysIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace lumivara {
namespace {

WorkingArrays smallArrays() {
    WorkingArrays arrays;
    for (int Amb : {1, 2, 3}) {
        WorkRoom room;
        room.sizing.input.Amb = Amb;
        arrays.rooms.push_back(room);
    }
    for (auto [Amb, id] : {std::pair<std::int64_t, std::int64_t>{1, 10}, {1, 11}, {2, 20}, {3, 30}}) {
        WorkCircuit c;
        c.Amb = Amb;
        c.id_circuito = id;
        arrays.circuits.push_back(c);
    }
    for (const char* code : {"M1", "m2 ", "M3"}) {
        WorkManifold m;
        m.code = code;
        arrays.manifolds.push_back(m);
    }
    return arrays;
}

void expectSameAsSearch(const WorkingArrays& arrays, const WorkingArraysIndex& index, const std::string& when) {
    for (std::int64_t Amb : {1, 2, 3, 4, 9})
        EXPECT_EQ(index.room(Amb), arrays.room(Amb)) << when << ": room " << Amb;
    for (std::int64_t id : {10, 11, 20, 30, 40, 99})
        EXPECT_EQ(index.circuit(id), arrays.circuit(id)) << when << ": circuit " << id;
    for (const char* code : {"M1", " m1", "M2", "m3", "M4", "X"})
        EXPECT_EQ(index.manifold(code), arrays.manifold(code)) << when << ": manifold " << code;
}

TEST(WorkingArraysIndex, AnswersAsTheArraysSearchAlsoAfterTheyChanged) {
    WorkingArrays arrays = smallArrays();
    const WorkingArraysIndex index(arrays);
    expectSameAsSearch(arrays, index, "as indexed");
    ASSERT_NE(index.manifold(" m2"), nullptr); // codes trimmed, any case
    EXPECT_EQ(index.manifold(" m2")->code, "m2 ");

    // A pass drops a circuit (the room's others move up), rooms come in
    // another order, a room and a circuit are added, a manifold renamed.
    arrays.dropCircuit(10);
    std::reverse(arrays.rooms.begin(), arrays.rooms.end());
    WorkRoom added;
    added.sizing.input.Amb = 4;
    arrays.rooms.insert(arrays.rooms.begin(), added);
    WorkCircuit circuit;
    circuit.Amb = 4;
    circuit.id_circuito = 40;
    arrays.circuits.push_back(circuit);
    arrays.manifolds[0].code = "M4";
    expectSameAsSearch(arrays, index, "after the changes");
    EXPECT_EQ(index.circuit(10), nullptr); // dropped
    ASSERT_NE(index.room(4), nullptr);
    EXPECT_EQ(index.room(4)->Amb(), 4);
}

} // namespace
} // namespace lumivara
