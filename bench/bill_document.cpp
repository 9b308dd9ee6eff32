// The bill document of a large project: 500 rooms with 1000 circuits on 250
// pipe rolls, 60 articles in 12 groups, each article with its own picture,
// merged with the demo edition's Italian template and written.

#include "SilentInterface.h"
#include "app/UserInterface.h"
#include "data/TDMPannNew.h"
#include "reports/TdPrint.h"
#include "reports/TemporaryFolder.h"

#include <benchmark/benchmark.h>

using namespace lumivara;

namespace {

const char* const kPictures[] = {"pannello_bugnato", "tubo_pex", "collettore_detentori", "cassetta_incasso",
                                 "adattatore", "fascia", "clip", "additivo", "giunto", "termostato", "testina"};

void fillLargeBill(BillDatasets& d) {
    d.TabPanCondizioni.append({{"vedoPrezzi", true}, {"vedoIVA", true}, {"tipoDesc", 0LL},
                               {"stampaImmaginiRipetute", true}});
    d.TabProgPann.append({{"PROGETTO", "Residenza Le Querce"}, {"COMMITTENTE", "Immobiliare Rossi & C."},
                          {"Sup_calefacta", 8500.0}, {"DATA", "2026-12-01"}});
    const std::string folder = std::string(LUMIVARA_SUITE_DIR) + "/images/CQVZ/";
    for (long long group = 1; group <= 12; ++group) {
        const std::string name = "Gruppo " + std::to_string(group);
        d.TabPanTotaliFiltri.append({{"ID", group}, {"NomeFiltro", name}, {"Tnetto", 1500.0}});
        for (int k = 0; k < 5; ++k)
            d.TabPanComputo.append({{"Codice", "ART" + std::to_string(group * 10 + k)},
                                    {"dbREVE", "Articolo " + std::to_string(k)},
                                    {"Descrizione", "Descrizione estesa dell'articolo, con più righe\nseconda riga"},
                                    {"um", "pz"}, {"QuantReal", 25.0}, {"Prezzo", 12.5}, {"TotPrezzo", 312.5},
                                    {"NomeFiltro", name},
                                    {"cod_immagine", folder + kPictures[(group + k) % 11] + ".jpg"}});
    }
    d.TabPanTotali.append({{"TNetto_", 18000.0}, {"TIVA", 3960.0}, {"TLordo", 21960.0}, {"CheckIVA", true}});
    for (long long roll = 1; roll <= 250; ++roll) {
        d.TabRotoli.append({{"id", roll}, {"conf", 240.0}, {"tubo", "PE-Xa 16x2"}, {"scarto", 12.0}, {"N", roll}});
        for (int k = 1; k <= 4; ++k)
            d.TabRotoliCircuiti.append({{"id", roll}, {"desc", std::to_string(roll * 2 + k / 3) + "- Ambiente"},
                                        {"codxamb", static_cast<long long>(k)}, {"lungtot", 57.0}, {"vt", "3"}});
    }
    d.TabPanTotaliFiltri.setIndexField("ID");
}

void BM_BillDocument(benchmark::State& state) {
    auto previous = setUserInterface(std::make_unique<bench::SilentInterface>());
    const TemporaryFolder folder;
    BillDocumentPlaces places;
    places.languageCode = 0;
    places.templatePath = billTemplatePath(LUMIVARA_SUITE_DIR, "CQVZ", 0);
    places.outputPath = folder.path() + "/large_CM.rtf";
    places.pictures = billPictureFolders(LUMIVARA_SUITE_DIR, "CQVZ");
    TdPrint print(dataModule(), places);
    fillLargeBill(print.datasets());
    for (auto _ : state)
        if (!print.writeDocument())
            state.SkipWithError("the document was not written");
    setUserInterface(std::move(previous));
}
BENCHMARK(BM_BillDocument)->Unit(benchmark::kMillisecond);

} // namespace
