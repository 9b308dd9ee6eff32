// The roll optimizer on a project-sized set of circuits: three roll lengths,
// circuits of 40 to 115 m. Goal: 200 circuits in under 0.5 s.

#include "rolls/RollOptimizer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace lumivara::rolls;

std::vector<CircuitInput> circuitsOfTypicalLengths(int count) {
    std::mt19937 engine(20240611);
    std::uniform_int_distribution<std::int32_t> length(40, 115);
    std::vector<CircuitInput> circuits;
    for (int i = 0; i < count; ++i)
        circuits.push_back({length(engine), i + 1});
    return circuits;
}

void optimizeCircuits(benchmark::State& state) {
    const auto circuits = circuitsOfTypicalLengths(static_cast<int>(state.range(0)));
    RollOptimizer optimizer;
    for (auto _ : state) {
        optimizer.setUp({120, 200, 240}, circuits);
        benchmark::DoNotOptimize(optimizer.run());
    }
    state.counters["rolls"] = static_cast<double>(optimizer.best().size());
    state.counters["offcut"] = static_cast<double>(totalOffcut(optimizer.best()));
}

BENCHMARK(optimizeCircuits)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
