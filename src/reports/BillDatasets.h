#pragma once
// The datasets of the bill of quantities document, with their fields, in
// the order the template engine receives them: the ten of the bill, then the
// firm that sends it and the offer it makes.

#include "reports/ReportDataset.h"

#include <vector>

namespace lumivara {

struct BillDatasets {
    BillDatasets();

    ReportDataset TabProgPann;        // one row: the project's heading
    ReportDataset TabPanComputo1;     // one row per picture group (pictures not repeated)
    ReportDataset TabPanComputoMS;    // articles grouped under their picture
    ReportDataset TabPanComputo;      // articles, each with its own picture
    ReportDataset TabPanTotali;       // one row: totals
    ReportDataset TabPanCondizioni;   // one row: the print options
    ReportDataset TabRotoli;          // pipe rolls
    ReportDataset TabRotoliCircuiti;  // the circuits cut from each roll
    ReportDataset TabPanTotaliFiltri; // subtotals per article group
    ReportDataset TabPanInfoTecniche; // technical sheets to append
    ReportDataset TabDitta;           // one row: the firm's letterhead
    ReportDataset TabOfferta;         // one row: the customer and the offer

    std::vector<ReportDataset*> all();
    // Empties every dataset (rows, filters, indexes).
    void clear();
};

} // namespace lumivara
