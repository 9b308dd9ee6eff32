// The bill document of the generated large project (500 rooms, about 1000
// circuits in the roll list), each article with its own picture: the
// datasets filled from the bill queries and the project, the Italian
// template merged and the document written.
#include "CalculatedLargeProject.h"
#include "data/InMemoryCatalog.h"
#include "quantities/BillComputation.h"
#include "reports/TdPrint.h"

#include <benchmark/benchmark.h>

using namespace lumivara;

namespace {

void BM_LargeBillDocument(benchmark::State& state) {
    const auto folder = bench::openCalculatedLargeProject("bill-document");
    if (!folder) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    quantities::runBillCommand(dataModule().connection(), quantities::billInputFromCalculation(dataModule()));
    catalog().firm.Stampa_immagini_ripetute = true;
    BillDocumentPlaces places = billDocumentPlaces(0);
    places.outputPath = (*folder / "large_CM.rtf").string();
    for (auto _ : state) {
        TdPrint print(dataModule(), places);
        if (!print.PrintBillOfQuantities({}))
            state.SkipWithError("the document was not written");
        print.ClearReportData();
    }
}
BENCHMARK(BM_LargeBillDocument)->Unit(benchmark::kMillisecond);

} // namespace
