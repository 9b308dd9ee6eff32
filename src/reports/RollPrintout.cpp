/*
 * Prints the roll window's printout into a temporary folder and converts it into the output
 * document. The records use the same record files and layouts as the roll pages, so one set of
 * templates serves both sources: the project's stored rolls through PrintRollPages, or the
 * optimizer's rolls alone. The call order is fixed: print settings, conversion folder,
 * BeginPrintRun, records, EndPrintRun, then the converter.
 */
#include "reports/RollPrintout.h"

#include "data/TDMPannNew.h"
#include "reports/PrintEngine.h"
#include "reports/TechnicalReport.h"
#include "reports/TechnicalReportLoader.h"
#include "reports/TemporaryFolder.h"

namespace lumivara {

void PrintRollAssignment(const rolls::ListaRisorse& rolls, const rolls::RollLengths& rollLengths) {
    PrintRecord(PrintRecordBuffer(21, '_'), "cmtrot00.prn", true);
    std::int16_t ordinal = 0;
    for (const rolls::UsedRoll& used : rolls) {
        PrintRecordBuffer roll(39);
        roll.setInt16(0, ++ordinal);
        roll.setText(2, 20, std::string());
        // The roll's type indexes the length table, so it must lie within the table.
        roll.setDouble(23, rollLengths[static_cast<std::size_t>(used.roll.type)]);
        roll.setDouble(31, static_cast<double>(used.offcut));
        PrintRecord(roll, "cmtrot0.prn", true);
        PrintHeader("cmtrot02.prn");
        for (const rolls::CircuitRecord& circuit : used.roll.circuits) {
            PrintRecordBuffer row(91);
            row.setText(0, 50, std::string());
            row.setInt16(51, static_cast<std::int16_t>(circuit.id));
            row.setDouble(53, circuit.length);
            row.setText(61, 8, std::string());
            PrintRecord(row, "cmtrot2.prn", true);
        }
    }
}

std::string rollPrintoutPath(const std::string& folder) { return folder + "NO_WORK.rtf"; }

bool runRollPrintout(RollPrintout choice, const rolls::ListaRisorse& rolls, const rolls::RollLengths& rollLengths,
                     const std::string& outputFile, const PrintoutConverter& convert) {
    startPrintSettings();
    const TemporaryFolder run;
    prepareConversionFolder(run.path(), "INT_CM.RTF");
    if (choice == RollPrintout::projectData) {
        TDMPannNew& project = dataModule();
        const TechnicalReportData data = loadTechnicalReportData(project);
        // A failed start or end of the print run returns false before the converter runs, so no
        // document is written.
        if (!BeginPrintRun(run.path()))
            return false;
        PrintRollPages(data, project.connection());
    } else {
        if (!BeginPrintRun(run.path()))
            return false;
        PrintRollAssignment(rolls, rollLengths);
    }
    if (!EndPrintRun())
        return false;
    // Converts inside the run folder into outputFile; the result is whatever the converter
    // returns.
    return convert(run.path(), run.path(), outputFile);
}

} // namespace lumivara
