/*
 * Prints the roll pages of the technical report from the project's stored rolls. A row of 21
 * underscores opens the section. The query's rows, ordered by roll ID, are then walked once. Each
 * change of roll ID prints a numbered roll record and the column header, and every row prints one
 * circuit record, taking Codxamb and the valve from the report's own circuit record when one
 * matches.
 */
#include "data/Database.h"
#include "reports/PrintEngine.h"
#include "reports/QuantityText.h"
#include "reports/RollCircuitsQuery.h"
#include "reports/TechnicalReport.h"

namespace lumivara {

namespace {

// The report's own record of the circuit (its ordinal told apart, its valve).
const ReportCircuit* reportCircuit(const TechnicalReportData& data, std::int64_t id_circuito) {
    // Linear search: the first circuit with the identifier wins, and nullptr means the report
    // holds no record for it.
    for (const ReportCircuit& c : data.circuits)
        if (c.id_circuito == id_circuito)
            return &c;
    return nullptr;
}

} // namespace

void PrintRollPages(const TechnicalReportData& data, Database& project) {
    PrintRecord(PrintRecordBuffer(21, '_'), "cmtrot00.prn", true);
    Statement query = project.prepare(kRollCircuitsQuery);
    std::int16_t ordinal = 0;
    std::int64_t previousRoll = 0;
    // Needed besides previousRoll: a first roll whose ID is 0 would otherwise print no roll
    // record.
    bool first = true;
    while (query.step()) {
        const std::int64_t roll = query.getInt(0);
        if (first || roll != previousRoll) {
            PrintRecordBuffer record(39);
            record.setInt16(0, ++ordinal);
            record.setText(2, 20, query.getText(1));
            record.setDouble(23, query.getDouble(2));
            record.setDouble(31, query.getDouble(3));
            PrintRecord(record, "cmtrot0.prn", true);
            PrintHeader("cmtrot02.prn");
            previousRoll = roll;
            first = false;
        }
        const ReportCircuit* circuit = reportCircuit(data, query.getInt(8));
        PrintRecordBuffer record(91);
        record.setText(0, 50, thousandsText(static_cast<double>(query.getInt(4))) + "- " + query.getText(5));
        // Without a matching report circuit, the query's Codxamb is used and the valve stays
        // blank.
        record.setInt16(51, static_cast<std::int16_t>(circuit ? circuit->Codxamb : query.getInt(6)));
        record.setDouble(53, query.getDouble(7));
        record.setText(61, 8, circuit ? circuit->V_valv : std::string());
        PrintRecord(record, "cmtrot2.prn", true);
    }
}

} // namespace lumivara
