#pragma once
// The optimizer's random generator. It is part of the result: the same state
// sequence must come out on every machine, so it is a fixed linear
// congruential generator and not one of the standard library's engines.

#include <cstdint>

namespace lumivara::rolls {

class RandomGenerator {
public:
    void reseed(std::uint32_t state) { state_ = state; }

    // A value from 0 to k-1; every call advances the state, also for k = 0.
    std::uint32_t next(std::uint32_t k) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * k) >> 32);
    }

private:
    std::uint32_t state_ = 1;
};

} // namespace lumivara::rolls
