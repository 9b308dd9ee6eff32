/*
 * Prints the report's pages in order within one print run, feeding the room pages' totals to the
 * manifold pages.
 */
#include "reports/TechnicalReport.h"

#include "reports/PrintEngine.h"

namespace lumivara {

bool PrintTechnicalReport(const TechnicalReportData& data, Database& project, const std::string& workFolder) {
    if (!BeginPrintRun(workFolder))
        return false;
    PrintFormFeed();
    PrintCoverPage(data);
    const RoomTotals totals = PrintRoomPages(data);
    PrintManifoldPages(data, totals);
    PrintSummaryPages(data);
    PrintCheckList(data);
    // Roll pages are left out for the TELK edition only.
    if (!data.edition.is("TELK"))
        PrintRollPages(data, project);
    return EndPrintRun();
}

} // namespace lumivara
