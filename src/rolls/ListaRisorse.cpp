#include "rolls/ListaRisorse.h"

namespace lumivara::rolls {

std::int64_t totalOffcut(const ListaRisorse& rolls) {
    std::int64_t sum = 0;
    for (const auto& used : rolls)
        sum += used.offcut;
    return sum;
}

} // namespace lumivara::rolls
