#pragma once
// Draw set: draws the indices 0..n-1 in random order, each once.

#include "rolls/RandomGenerator.h"

#include <cstdint>
#include <vector>

namespace lumivara::rolls {

class sorteggio {
public:
    void initialise(int n);
    // The next index not yet drawn, or -1 once all n have been drawn. Draws
    // again until an index not yet drawn comes up, so the number of calls on
    // the generator depends on the luck of the draw.
    int draw(RandomGenerator& random);

private:
    std::vector<std::uint8_t> drawn_;
    int size_ = 0;
    int draws_ = 0;
};

} // namespace lumivara::rolls
