/*
 * Prints the room pages of the technical report and sums what the closing pages show. Rooms
 * failing hasRoomPages are skipped. Each other room gets its room record, then a closing record
 * with the water temperature of the manifold feeding its first circuit (only when it has
 * circuits), then one record per circuit framed by the circxai/circxaf headers. Circuits are
 * grouped by room once, up front. The totals gather surface, circuit length, water content and the
 * balances of rooms short of power.
 */
#include "app/Messages.h"
#include "reports/PrintEngine.h"
#include "reports/QuantityText.h"
#include "reports/TechnicalReport.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumivara {

namespace {

// Each model once, in the order of the room's circuits.
std::string manifoldModels(const std::vector<const ReportCircuit*>& circuits) {
    // Models keep the order of first appearance and empty ones are left out: circuits with A, B, A
    // give "A - B".
    std::vector<std::string> models;
    for (const ReportCircuit* c : circuits)
        if (!c->manifoldModel.empty() && std::find(models.begin(), models.end(), c->manifoldModel) == models.end())
            models.push_back(c->manifoldModel);
    std::string joined;
    for (const std::string& model : models)
        joined += (joined.empty() ? "" : " - ") + model;
    return joined;
}

PrintRecordBuffer roomRecord(const TechnicalReportData& data, const ReportRoom& room,
                             const std::vector<const ReportCircuit*>& circuits) {
    const bool manifoldFirst = data.edition.manifoldFirst;
    // Name, number, manifold, 11 numbers, panel, pipe, [models,] the count.
    PrintRecordBuffer record((kRoomNameWidth + 1) + 8 + 41 + 11 * 8 + 51 + 51 + (manifoldFirst ? 51 : 0) + 4);
    // Fields are appended in order: each text takes its width plus one byte, each real 8 and the
    // count 4, which gives the size above; the models' 51 bytes exist only in manifold-first
    // editions.
    RecordFields fields(record);
    fields.text(kRoomNameWidth, room.Desc).real(static_cast<double>(room.Amb));
    fields.text(40, circuits.empty() ? msg(3425_msg) : circuits.front()->Codicecollettore);
    double balance = room.powerBalance;
    // In manifold-first editions other than DUNEVAL, a balance of exactly 0 prints as 0.01.
    if (manifoldFirst && balance == 0 && !data.edition.is("DUNEVAL"))
        balance = 0.01;
    // The order of these eleven reals is the record's layout; moving one shifts every later field.
    fields.real(room.SupT).real(room.PTot).real(room.suppan).real(balance).real(room.Supmarg);
    fields.real(room.supplyRunGain).real(room.Temper_Ambiente).real(room.rlambda).real(room.TSot);
    fields.real(room.Ru_sotto).real(room.spes_massetto);
    fields.text(50, room.panelDescription).text(50, room.pipeDescription);
    if (manifoldFirst)
        fields.text(50, manifoldModels(circuits));
    fields.int32(static_cast<std::int32_t>(circuits.size()));
    return record;
}

PrintRecordBuffer circuitRecord(const TechnicalReportData& data, const ReportCircuit& c) {
    // Doubles take 8 bytes and texts their width plus one, so the valve at 200 with width 8 ends
    // the 209 bytes.
    PrintRecordBuffer record(209);
    record.setText(0, 30, c.Codicecollettore);
    record.setInt16(31, static_cast<std::int16_t>(c.Codxamb));
    record.setDouble(33, c.V_SupRicT);
    record.setText(41, 8, c.V_Respasso);
    record.setDouble(50, c.V_ResDens);
    record.setDouble(58, c.occupiedZonePower());
    record.setDouble(66, c.V_ResTemp);
    record.setDouble(74, c.V_SupRicR);
    record.setText(82, 8, c.V_MarPasso);
    record.setDouble(91, c.V_MarDens);
    record.setDouble(99, c.perimeterZonePower());
    record.setDouble(107, c.V_MarTemp);
    record.setDouble(115, c.V_SupRicM);
    record.setText(123, 8, quantityText(c.V_lungtot, QuantityKind::Length));
    record.setText(132, 8, quantityText(c.V_lungCirc, QuantityKind::Length));
    record.setText(141, 8, quantityText(c.V_lungColl, QuantityKind::Length));
    record.setDouble(150, c.V_tc);
    record.setText(158, 8, quantityText(c.V_Dp * 100, QuantityKind::PressureDrop));
    // Per-minute editions multiply the flow by 60, others by 3600: 0.05 prints as 3 or 180.
    const double flow = c.V_Port_tot * (data.edition.flowsPerMinute() ? 60 : 3600);
    record.setText(167, 8, quantityText(flow, QuantityKind::Flow));
    record.setDouble(176, c.V_pot_alto);
    record.setDouble(184, c.V_pot_basso);
    record.setDouble(192, c.V_pot_tot);
    record.setText(200, 8, c.V_valv);
    return record;
}

double waterContent(const ReportRoom& room, double circuitLength) {
    // The inner radius is the outer diameter less two walls, halved. A diameter of 16 with walls
    // of 2 gives a radius of 6, so a length of 100 gives π·36·100/1000 ≈ 11.31.
    const double innerRadius = (room.pipeOuterDiameter - 2 * room.pipeWallThickness) / 2;
    return std::numbers::pi * innerRadius * innerRadius * circuitLength / 1000;
}

} // namespace

bool hasRoomPages(const ReportRoom& room) {
    return room.PTot > 0 && room.Amb > 0 && room.SupT > 0 && room.suppan > 0;
}

RoomTotals PrintRoomPages(const TechnicalReportData& data) {
    RoomTotals totals;
    const CircuitsByRoom circuitsByRoom(data);
    for (const ReportRoom& room : data.rooms) {
        if (!hasRoomPages(room))
            continue;
        const std::vector<const ReportCircuit*>& circuits = circuitsByRoom.of(room.Amb);
        PrintRecord(roomRecord(data, room, circuits), "ambienti.prn", true);
        if (!circuits.empty()) {
            const ReportManifold* feeding = data.manifold(circuits.front()->Codicecollettore);
            PrintRecordBuffer end(8);
            // The temperature is 0 when no manifold carries the first circuit's code.
            end.setDouble(0, feeding ? feeding->TH2O : 0.0);
            PrintRecord(end, "ambfine.prn", true);
        }
        if (isShortOfPower(room))
            totals.shortfall += room.powerBalance;
        double length = 0;
        for (const ReportCircuit* c : circuits) {
            PrintHeader("circxai.prn");
            PrintRecord(circuitRecord(data, *c), "circxam.prn", true);
            PrintHeader("circxaf.prn");
            length += c->V_lungtot;
        }
        // A room without circuits still adds its surface, with zero length and zero water.
        totals.waterContent += waterContent(room, length);
        totals.surface += room.SupT;
        totals.circuitLength += length;
    }
    return totals;
}

} // namespace lumivara
