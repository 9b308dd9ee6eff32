// The two roll optimizers side by side on project-sized sets of circuits:
// three roll lengths (120/200/240 m), circuits of 40 to 115 m. Goals: the
// randomised one at 200 circuits in under 0.5 s; the least-offcut one in
// under 1 s there, never worse than the randomised one, and within
// max(g, 0.5 % of the circuits' total) of its lower bound (g = 40 m, the
// common divisor of the roll lengths).

#include "rolls/LeastOffcutOptimizer.h"
#include "rolls/RollOptimizer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace lumivara::rolls;

const RollLengths kRollLengths{120, 200, 240};

std::vector<CircuitInput> circuitsOfTypicalLengths(int count) {
    std::mt19937 engine(20240611);
    std::uniform_int_distribution<std::int32_t> length(40, 115);
    std::vector<CircuitInput> circuits;
    for (int i = 0; i < count; ++i)
        circuits.push_back({length(engine), i + 1});
    return circuits;
}

double totalLength(const std::vector<CircuitInput>& circuits) {
    double total = 0;
    for (const auto& circuit : circuits)
        total += circuit.length;
    return total;
}

void optimizeCircuits(benchmark::State& state) {
    const auto circuits = circuitsOfTypicalLengths(static_cast<int>(state.range(0)));
    RollOptimizer optimizer;
    for (auto _ : state) {
        optimizer.setUp(kRollLengths, circuits);
        benchmark::DoNotOptimize(optimizer.run());
    }
    state.counters["rolls"] = static_cast<double>(optimizer.best().size());
    state.counters["offcut"] = static_cast<double>(totalOffcut(optimizer.best()));
    state.counters["circuit_total"] = totalLength(circuits);
}

void leastOffcut(benchmark::State& state) {
    const auto circuits = circuitsOfTypicalLengths(static_cast<int>(state.range(0)));
    LeastOffcutOptimizer optimizer;
    for (auto _ : state) {
        optimizer.setUp(kRollLengths, circuits);
        benchmark::DoNotOptimize(optimizer.run());
    }
    state.counters["rolls"] = static_cast<double>(optimizer.best().size());
    state.counters["offcut"] = static_cast<double>(totalOffcut(optimizer.best()));
    state.counters["lower_bound"] = static_cast<double>(optimizer.lowerBound());
    state.counters["circuit_total"] = totalLength(circuits);
}

BENCHMARK(optimizeCircuits)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(leastOffcut)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
