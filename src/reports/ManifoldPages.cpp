/*
 * Prints the technical report's manifold table. A page header opens each run of 51 rows, and each
 * manifold with a code gets one row. A totals row and the installation's totals follow, and a form
 * feed ends the table. Each row's values come from the manifold and from the room circuits it
 * feeds, and the sums build up in a ManifoldRow as rows print. The edition decides whether the
 * surface column appears, which changes both the record sizes and the forms used.
 */
#include "app/Messages.h"
#include "calc/ManifoldWriteBack.h"
#include "reports/PrintEngine.h"
#include "reports/QuantityText.h"
#include "reports/TechnicalReport.h"

namespace lumivara {

namespace {

constexpr int kRowsPerPage = 51;

// One row of the manifold table, and the sums of the totals row.
struct ManifoldRow {
    double surface = 0;
    double circuits = 0;
    double TH2O = 0;
    double flow = 0; // l/h
    double pressureDrop = 0;
    double powerUp = 0, powerDown = 0, powerTotal = 0;

    // TH2O and the pressure drop are not summed, because the totals row prints them blank.
    void add(const ManifoldRow& row) {
        surface += row.surface;
        circuits += row.circuits;
        flow += row.flow;
        powerUp += row.powerUp;
        powerDown += row.powerDown;
        powerTotal += row.powerTotal;
    }
};

// A room wholly on this manifold counts with its panel surface, a room
// shared with other manifolds with the surfaces of its circuits here.
double surfaceServed(const TechnicalReportData& data, const CircuitsByRoom& circuits, const std::string& Codice) {
    double surface = 0;
    for (const ReportRoom& room : data.rooms) {
        double here = 0;
        bool anyHere = false, anyElsewhere = false;
        // Say a room has circuits of 12 and 8 m² here and one elsewhere: it adds 20. With only
        // those two circuits, all here, it adds its whole panel surface suppan instead. A room
        // with none here adds nothing.
        for (const ReportCircuit* c : circuits.of(room.Amb)) {
            if (c->Codicecollettore == Codice) {
                anyHere = true;
                here += c->V_SupRicT;
            } else {
                anyElsewhere = true;
            }
        }
        if (anyHere)
            surface += anyElsewhere ? here : room.suppan;
    }
    return surface;
}

ManifoldRow manifoldRow(const TechnicalReportData& data, const CircuitsByRoom& circuits, const ReportManifold& m) {
    ManifoldRow row;
    row.surface = surfaceServed(data, circuits, m.Codice);
    row.circuits = static_cast<double>(m.circuits);
    row.TH2O = m.TH2O;
    // Multiplying by 3600 turns a per-second flow into the table's l/h: 0.05 becomes 180.
    row.flow = m.flow * 3600;
    // The edition's margin is added before scaling: a drop of 0.2 with a margin of 0.05 prints 25.
    row.pressureDrop = (m.pressureDrop + manifoldDropMargin(data.edition.code)) * 100;
    row.powerUp = m.powerUp;
    row.powerDown = m.powerDown;
    row.powerTotal = m.powerTotal;
    return row;
}

// The $8 columns after the code; the table without surfaces starts one
// column later in the same sequence.
PrintRecordBuffer rowRecord(const TechnicalReportData& data, const std::string& title, const ManifoldRow& row,
                            bool totals) {
    const bool withSurface = !data.edition.manifoldTableWithoutSurface();
    // The 40-character code takes 41 bytes and each 8-character column takes 9. That gives 41 + 8
    // × 9 = 113 bytes with the surface and 41 + 7 × 9 = 104 without.
    PrintRecordBuffer record(withSurface ? 113 : 104);
    record.setText(0, 40, title);
    std::size_t offset = 41;
    auto column = [&](const std::string& text) {
        record.setText(offset, 8, text);
        offset += 9;
    };
    if (withSurface)
        column(quantityText(row.surface, 0));
    column(quantityText(row.circuits, 0));
    column(totals ? "" : quantityText(row.TH2O, 1));
    column(quantityText(row.flow, QuantityKind::Flow));
    column(totals ? "" : quantityText(row.pressureDrop, QuantityKind::PressureDrop));
    column(quantityText(row.powerUp, QuantityKind::Power));
    column(quantityText(row.powerDown, QuantityKind::Power));
    column(quantityText(row.powerTotal, QuantityKind::Power));
    return record;
}

PrintRecordBuffer installationTotals(const ManifoldRow& sums, const RoomTotals& rooms) {
    PrintRecordBuffer record(54);
    record.setText(0, 8, quantityText(sums.powerTotal, QuantityKind::Power));
    record.setText(9, 8, quantityText(rooms.shortfall, QuantityKind::Power));
    // Six columns of 9 bytes make the 54 bytes. This third one is the total power less the rooms'
    // shortfall.
    record.setText(18, 8, quantityText(sums.powerTotal - rooms.shortfall, QuantityKind::Power));
    record.setText(27, 8, quantityText(rooms.surface, 0));
    record.setText(36, 8, quantityText(rooms.circuitLength, QuantityKind::Length));
    record.setText(45, 8, quantityText(rooms.waterContent, 0));
    return record;
}

} // namespace

void PrintManifoldPages(const TechnicalReportData& data, const RoomTotals& totals) {
    const bool withoutSurface = data.edition.manifoldTableWithoutSurface();
    const CircuitsByRoom circuits(data);
    ManifoldRow sums;
    int row = 0;
    bool firstPage = true;
    for (const ReportManifold& m : data.manifolds) {
        if (m.Codice.empty())
            continue;
        // Every page after the first first gets elcolle2, then a form feed. The first page also
        // gets elcollet, and every page gets elcolle1.
        if (row == 0) {
            if (!firstPage)
                PrintHeader("elcolle2.prn");
            PrintFormFeed();
            if (firstPage)
                PrintHeader("elcollet.prn");
            PrintHeader("elcolle1.prn");
            firstPage = false;
        }
        const ManifoldRow values = manifoldRow(data, circuits, m);
        PrintRecord(rowRecord(data, m.Codice, values, false), withoutSurface ? "elcoldnv.prn" : "elcolle.prn", true);
        sums.add(values);
        // Wrapping at kRowsPerPage brings the page break back every 51 printed rows. Manifolds
        // skipped for an empty code do not count.
        row = (row + 1) % kRowsPerPage;
    }
    PrintRecord(rowRecord(data, msg(1005_msg), sums, true), withoutSurface ? "COLTOTDN.prn" : "COLLETOT.prn", true);
    PrintRecord(installationTotals(sums, totals), "elcolle3.prn", true);
    PrintFormFeed();
}

} // namespace lumivara
