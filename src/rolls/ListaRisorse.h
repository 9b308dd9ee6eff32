#pragma once
// The rolls used by one repetition of the optimizer, in the order they were
// closed. Each entry owns its copy of the roll.

#include "rolls/ListaCirc.h"

#include <cstdint>
#include <vector>

namespace lumivara::rolls {

struct UsedRoll {
    ListaCirc roll;
    std::int64_t offcut = 0; // roll length of its type minus the total of its circuits
};

using ListaRisorse = std::vector<UsedRoll>;

std::int64_t totalOffcut(const ListaRisorse& rolls);

} // namespace lumivara::rolls
