#pragma once
// The rooms, circuits and manifolds of the working arrays by key, found in
// one walk instead of one walk per lookup: a large building has thousands of
// each, and its pages, report and bill look every one of them up. A position
// is trusted only while the arrays still hold its key there (a pass changes
// them in place); otherwise the arrays' own search answers. Keys are unique
// in a project; of repeated ones the first counts, as in that search.

#include "calc/WorkingArrays.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace lumivara {

class WorkingArraysIndex {
public:
    // Keeps a reference to the arrays, which must outlive the index.
    explicit WorkingArraysIndex(const WorkingArrays& arrays);

    const WorkRoom* room(std::int64_t Amb) const;
    const WorkCircuit* circuit(std::int64_t id_circuito) const; // never a dropped one
    const WorkManifold* manifold(const std::string& code) const; // codes compare as the arrays compare them

private:
    const WorkingArrays& arrays_;
    std::unordered_map<std::int64_t, std::size_t> rooms_, circuits_;
    std::unordered_map<std::string, std::size_t> manifolds_;
};

} // namespace lumivara
