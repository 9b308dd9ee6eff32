#include "rolls/sorteggio.h"

#include <algorithm>

namespace lumivara::rolls {

void sorteggio::initialise(int n) {
    size_ = n;
    draws_ = 0;
    drawn_.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
}

int sorteggio::draw(RandomGenerator& random) {
    ++draws_;
    if (draws_ > size_)
        return -1;
    for (;;) {
        auto index = random.next(static_cast<std::uint32_t>(size_));
        if (!drawn_[index]) {
            drawn_[index] = 1;
            return static_cast<int>(index);
        }
    }
}

} // namespace lumivara::rolls
