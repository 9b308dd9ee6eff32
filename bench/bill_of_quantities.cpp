// The bill of quantities of a generated large project (500 rooms, 1000
// circuits, 100 manifolds, six systems): the recomputation alone (rule
// queries and totals, what "AGGIORNA" runs) and the whole command (spacings,
// roll assignment, recomputation, warnings).
#include "CalculatedLargeProject.h"
#include "quantities/BillComputation.h"

#include <benchmark/benchmark.h>

using namespace lumivara;

namespace {

// The calculated large project, made once for both benchmarks.
bool largeProjectOpen() {
    static const bool open = bench::openCalculatedLargeProject("bill").has_value();
    return open;
}

void BM_LargeBillRecomputation(benchmark::State& state) {
    if (!largeProjectOpen()) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    Database& project = dataModule().connection();
    quantities::runBillCommand(project, quantities::billInputFromCalculation(dataModule()));
    for (auto _ : state)
        benchmark::DoNotOptimize(quantities::recomputeBill(project));
}
BENCHMARK(BM_LargeBillRecomputation)->Unit(benchmark::kMillisecond);

void BM_LargeBillCommand(benchmark::State& state) {
    if (!largeProjectOpen()) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    Database& project = dataModule().connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(quantities::runBillCommand(project, quantities::billInputFromCalculation(dataModule())));
}
BENCHMARK(BM_LargeBillCommand)->Unit(benchmark::kMillisecond);

} // namespace
