#pragma once
// Temperature of the annealing choice and its acceptance test.

#include "rolls/RandomGenerator.h"

namespace lumivara::rolls {

class SimAnneal {
public:
    void initialise(double temperature) { temperature_ = temperature; }
    // Divides the temperature by j + 1: after cooling at 0..j it is T0 / (j+1)!.
    void cool(int j) { temperature_ /= j + 1; }
    double temperature() const { return temperature_; }

    // Accepts a worsening x (in percent of the roll length) with probability
    // about exp(-x / (0.1 T)); x <= 0 is accepted without a draw. A
    // probability rounded to 0 still accepts when the draw gives 0.
    bool accepts(double x, RandomGenerator& random) const;
    // The acceptance threshold p in percent, rounded halves to even.
    int acceptancePercent(double x) const;

private:
    double temperature_ = 0.0;
};

} // namespace lumivara::rolls
