// The technical report of a large project: 1000 rooms of 4 circuits each on
// 150 manifolds, with 1000 supply runs, printed through the demo edition's
// templates and converted into RTF.

#include "app/FileOps.h"
#include "SilentInterface.h"
#include "app/UserInterface.h"
#include "data/Database.h"
#include "reports/ConvertPrintout.h"
#include "reports/PrintTemplates.h"
#include "reports/TechnicalReport.h"
#include "reports/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace lumivara;

namespace {

// Builds the data entirely in memory: 1000 rooms with 4 circuits each, so 4000 circuits. Circuit k
// of room amb gets id amb * 10 + k, so circuit 3 of room 12 is 123. Its manifold code is "M" +
// (amb % 150 + 1), so room 149 goes to M150 and room 150 wraps to M1. Every code falls among the
// 150 manifolds made below.
TechnicalReportData largeProject() {
    TechnicalReportData data;
    data.edition.code = "CQVZ";
    data.header.Progetto = "Residenza Le Querce";
    data.header.Committente = "Immobiliare Rossi & C.";
    for (int amb = 1; amb <= 1000; ++amb) {
        ReportRoom room;
        room.Amb = amb;
        room.code = std::to_string(amb);
        room.Desc = "Ambiente " + std::to_string(amb);
        room.SupT = 20;
        room.suppan = 17;
        // PTot runs from 1000 to 1299 over the rooms, and powerBalance steps from 0 down to -120
        // in steps of 20, with a period of 7 rooms.
        room.PTot = 1000 + amb % 300;
        room.powerBalance = (amb % 7) * -20.0;
        room.pipeDescription = "PE-Xa 16x2";
        room.pipeOuterDiameter = 16;
        room.pipeWallThickness = 2;
        data.rooms.push_back(room);
        for (int k = 1; k <= 4; ++k) {
            ReportCircuit c;
            c.Codamb = amb;
            c.Codxamb = k;
            c.id_circuito = amb * 10 + k;
            c.Codicecollettore = "M" + std::to_string(amb % 150 + 1);
            c.V_Respasso = "15";
            c.V_MarPasso = "10";
            c.V_ResDens = 60;
            c.V_SupRicT = 4.25;
            c.V_SupRicR = 4;
            c.V_lungtot = 70;
            c.V_Port_tot = 0.02;
            c.V_pot_tot = 250;
            c.V_valv = "3";
            data.circuits.push_back(c);
        }
        // The second value is amb % 1000 + 1, which is 2 for room 1 and 1 for room 1000. The
        // fourth is the id of the room's first circuit, amb * 10 + 1.
        data.supplyRuns.push_back({amb, amb % 1000 + 1, 2.5, amb * 10 + 1, true});
    }
    // Codes M1 to M150, matching every Codicecollettore assigned above.
    for (int m = 1; m <= 150; ++m)
        data.manifolds.push_back({"M" + std::to_string(m), 40, 27, 0.5, 20, 6000, 600, 6600});
    return data;
}

void BM_TechnicalReport(benchmark::State& state) {
    // The silent interface stays installed for the whole run, and the previous one is put back at
    // the end of the function.
    auto previous = setUserInterface(std::make_unique<bench::SilentInterface>());
    SetTemplateBaseFolder(std::string(LUMIVARA_SUITE_DIR) + "/WORD/CQVZ/");
    SetPrintLanguage(2);
    const TemporaryFolder folder;
    const std::string projectPath = folder.path() + "/large.db";
    // Works on a copy inside the temporary folder, so the suite's NO_NAME.db is never written.
    std::filesystem::copy_file(std::string(LUMIVARA_SUITE_DIR) + "/NO_NAME.db", projectPath);
    Database project(projectPath);
    // The interim template is copied under the name INTL10.RTF into the folder the report is
    // printed to.
    copyFile(TemplatePath("INT_REL.RTF"), folder.path() + "/INTL10.RTF");
    copyFile(TemplatePath("LEGGE10.Rtf"), folder.path() + "/LEGGE10.Rtf");
    // Built once outside the loop, so each timed iteration covers only printing and conversion.
    const TechnicalReportData data = largeProject();
    for (auto _ : state) {
        // Both steps use the same folder in every iteration, and the conversion reads from and
        // writes into it.
        PrintTechnicalReport(data, project, folder.path());
        ConvertPrintout(folder.path(), folder.path(), folder.path() + "/large_RT.rtf");
    }
    setUserInterface(std::move(previous));
}
BENCHMARK(BM_TechnicalReport)->Unit(benchmark::kMillisecond);

} // namespace
