#pragma once
// The technical report's printout: the page records of a calculated project
// handed to the print engine in the report's order. Each step can run alone
// inside a print run (the roll printout uses the roll pages).

#include "reports/TechnicalReportData.h"

#include <cstdint>
#include <string>

namespace lumivara {

class Database;

// Widths of the report's texts that users name: a room's name and a
// covering print whole up to these (the templates' markers say the same).
constexpr std::size_t kRoomNameWidth = 40;
constexpr std::size_t kCoveringWidth = 30;

// Sums gathered over the printed rooms for the installation totals.
struct RoomTotals {
    double waterContent = 0;   // litres
    double surface = 0;        // summed SupT
    double circuitLength = 0;  // summed V_lungtot
    double shortfall = 0;      // summed balance of rooms short of power
};

// The whole printout in "stampe.lst" of `workFolder`; the roll pages read the
// stored rolls of `project`. False when the list cannot be written.
bool PrintTechnicalReport(const TechnicalReportData& data, Database& project, const std::string& workFolder);

void PrintCoverPage(const TechnicalReportData& data);
RoomTotals PrintRoomPages(const TechnicalReportData& data);
void PrintManifoldPages(const TechnicalReportData& data, const RoomTotals& totals);
void PrintSummaryPages(const TechnicalReportData& data);
void PrintCheckList(const TechnicalReportData& data);
void PrintRollPages(const TechnicalReportData& data, Database& project);

// A room is short of power when its balance is 3 % of its demand or more.
bool isShortOfPower(const ReportRoom& room);
// The room's coverage as printed: "-5%", "" when it has no demand.
std::string balancePercentageText(const ReportRoom& room);
// The room is printed with its own pages.
bool hasRoomPages(const ReportRoom& room);

} // namespace lumivara
