#include "rolls/sorteggio.h"

#include <algorithm>

namespace lumivara::rolls {

void sorteggio::initialise(int n) {
    size_ = n;
    draws_ = 0;
    drawn_.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
}

} // namespace lumivara::rolls
