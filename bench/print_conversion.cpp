// A report the size of a large project: 1000 rooms of 4 circuits each go
// through the print engine into the printout list, then into RTF.

#include "SilentInterface.h"
#include "app/UserInterface.h"
#include "reports/ConvertPrintout.h"
#include "reports/PrintEngine.h"
#include "reports/PrintTemplates.h"
#include "reports/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace lumivara;

namespace {

// Binary mode keeps the CR LF line ends exactly as given, and the temporary stream is flushed and
// closed at the end of the statement.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// prints.sta holds one mask for each record file that printProject names: the room line, the
// circuits header and the circuit row.
void writeTemplates(const std::string& folder) {
    writeFile(folder + "/prints.sta",
              "#ROOM.PRN\r\n<MSK(ROOM)>\r\n|\x9D$20                |\x9DR6:1  |\x9DR6:1  |\x9DR6:1  |\r\n<FINEMASK>\r\n"
              "#CIRCHEAD.PRN\r\n<TAB(CIRCUITS)>\r\n"
              "#CIRCUIT.PRN\r\n{|\x9DI3|  |\x9DR6:1  |\x9DR6:1  |\x9DR6:2  |\x9D$8      |}\r\n");
    writeFile(folder + "/LEGGE10.Rtf",
              "<MSK(ROOM)>{\\pard\\b |1|\\par}{\\pard |2| |3| |4|\\par}<FINEMASK>\r\n"
              "<TAB(CIRCUITS)>\\trowd\\cellx1000\\cellx2000\\cellx3000\\cellx4000\\cellx5000\r\n{\\fs18 !$\r\n");
    writeFile(folder + "/INTL10.RTF", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\r\n{\\f0 ");
}

// Each call prints 1000 room records, 1000 circuit headers and 4000 circuit rows, 6000 records in
// all, with the same values apart from the room name.
void printProject() {
    for (int room = 1; room <= 1000; ++room) {
        // The doubles sit 8 bytes apart after the 20-character name, so the last one, at offset
        // 37, ends at byte 45, which is the buffer size.
        PrintRecordBuffer record(45);
        record.setText(0, 20, "Soggiorno " + std::to_string(room));
        record.setDouble(21, 24.5);
        record.setDouble(29, 1250.0);
        record.setDouble(37, 20.0);
        PrintRecord(record, "room.prn", true);
        PrintHeader("circhead.prn");
        for (int circuit = 1; circuit <= 4; ++circuit) {
            PrintRecordBuffer row(35);
            row.setInt16(0, static_cast<std::int16_t>(circuit));
            row.setDouble(2, 6.1);
            row.setDouble(10, 85.5);
            row.setDouble(18, 1.234);
            row.setText(26, 8, "3.5");
            PrintRecord(row, "circuit.prn", true);
        }
    }
}

void BM_PrintAndConvertLargeReport(benchmark::State& state) {
    // The previous front end is kept and put back after the loop, so later benchmarks in the same
    // process get it again.
    auto previous = setUserInterface(std::make_unique<bench::SilentInterface>());
    const TemporaryFolder suite;
    const TemporaryFolder work;
    SetTemplateBaseFolder(suite.path() + "/WORD/ED/");
    SetPrintLanguage(2);
    std::filesystem::create_directories(TemplateFolder());
    writeTemplates(TemplateFolder());
    // Each iteration times both stages: the print run into the work folder, then its conversion
    // into report.rtf.
    for (auto _ : state) {
        BeginPrintRun(work.path());
        printProject();
        EndPrintRun();
        ConvertPrintout(TemplateFolder(), work.path(), work.path() + "/report.rtf");
    }
    setUserInterface(std::move(previous));
}
BENCHMARK(BM_PrintAndConvertLargeReport)->Unit(benchmark::kMillisecond);

} // namespace
