#pragma once
// Draw set: draws the indices 0..n-1 in random order, each once.

#include "rolls/RandomGenerator.h"

#include <cstdint>
#include <vector>

namespace lumivara::rolls {

class sorteggio {
public:
    // Keeps the storage of an earlier draw set: the optimizer starts one for
    // every roll it fills.
    void initialise(int n);
    // The next index not yet drawn, or -1 once all n have been drawn. Draws
    // again until an index not yet drawn comes up, so the number of calls on
    // the generator depends on the luck of the draw. Inline: the optimizer
    // spends most of its time in this loop.
    int draw(RandomGenerator& random) {
        if (++draws_ > size_)
            return -1;
        // Locals, so that the generator's state stays in a register while draws are rejected.
        const auto size = static_cast<std::uint32_t>(size_);
        std::uint8_t* drawn = drawn_.data();
        RandomGenerator generator = random;
        for (;;) {
            const std::uint32_t index = generator.next(size);
            if (!drawn[index]) {
                drawn[index] = 1;
                random = generator;
                return static_cast<int>(index);
            }
        }
    }

private:
    std::vector<std::uint8_t> drawn_;
    int size_ = 0;
    int draws_ = 0;
};

} // namespace lumivara::rolls
