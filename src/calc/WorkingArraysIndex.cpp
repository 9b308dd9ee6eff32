/*
 * Builds hash maps from room number, circuit id and normalized manifold code to positions in the
 * working arrays, then answers each lookup from the remembered position after checking that the
 * element there still carries the key. When the key was never indexed, or the element at that
 * position no longer matches, the arrays' own room, circuit and manifold searches answer instead.
 */
#include "calc/WorkingArraysIndex.h"

#include "app/TextOps.h"

namespace lumivara {

namespace {

// A manifold code as the arrays compare it: trimmed, in capitals.
std::string manifoldKey(const std::string& code) { return upperAscii(trimSpaces(code)); }

// The element at the remembered position of `key`, when it is still there.
template <class Element, class Key, class Holds>
const Element* remembered(const std::vector<Element>& elements, const std::unordered_map<Key, std::size_t>& positions,
                          const Key& key, Holds holds) {
    const auto found = positions.find(key);
    // A position at or past the end means the arrays shrank after construction, so it is rejected
    // before indexing.
    if (found == positions.end() || found->second >= elements.size())
        return nullptr;
    const Element& element = elements[found->second];
    return holds(element) ? &element : nullptr;
}

} // namespace

WorkingArraysIndex::WorkingArraysIndex(const WorkingArrays& arrays) : arrays_(arrays) {
    // try_emplace keeps the first position of a repeated key, matching the arrays' search that
    // finds the first.
    for (std::size_t i = 0; i < arrays.rooms.size(); ++i)
        rooms_.try_emplace(arrays.rooms[i].Amb(), i);
    for (std::size_t i = 0; i < arrays.circuits.size(); ++i)
        if (!arrays.circuits[i].dropped)
            circuits_.try_emplace(arrays.circuits[i].id_circuito, i);
    for (std::size_t i = 0; i < arrays.manifolds.size(); ++i)
        manifolds_.try_emplace(manifoldKey(arrays.manifolds[i].code), i);
}

const WorkRoom* WorkingArraysIndex::room(std::int64_t Amb) const {
    const WorkRoom* found = remembered(arrays_.rooms, rooms_, Amb, [&](const WorkRoom& r) { return r.Amb() == Amb; });
    return found ? found : arrays_.room(Amb);
}

const WorkCircuit* WorkingArraysIndex::circuit(std::int64_t id_circuito) const {
    const WorkCircuit* found = remembered(arrays_.circuits, circuits_, id_circuito, [&](const WorkCircuit& c) {
        // A circuit dropped after construction fails this check and is left to the arrays' own
        // search.
        return c.id_circuito == id_circuito && !c.dropped;
    });
    return found ? found : arrays_.circuit(id_circuito);
}

const WorkManifold* WorkingArraysIndex::manifold(const std::string& code) const {
    const std::string key = manifoldKey(code);
    const WorkManifold* found =
        remembered(arrays_.manifolds, manifolds_, key, [&](const WorkManifold& m) { return manifoldKey(m.code) == key; });
    return found ? found : arrays_.manifold(code);
}

} // namespace lumivara
