/*
 * Prints summary pages of the technical report: the rooms short of power, a circuit list per room
 * with the rooms each circuit's supply runs cross, the runs listed by the room they cross, and a
 * check list. Each page starts with an empty "interru.prn" record and a header, then sends
 * fixed-width rows to PrintRecord under a layout name. A row is a PrintRecordBuffer sized as the
 * sum of its column widths plus one each. Its columns are filled left to right through
 * RecordFields or at fixed offsets through setText. PrintSummaryPages and PrintCheckList each
 * group the circuits by room once with CircuitsByRoom and pass that to the pages that need it.
 */
#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/TextOps.h"
#include "reports/PrintEngine.h"
#include "reports/QuantityText.h"
#include "reports/TechnicalReport.h"

#include <cmath>
#include <vector>

namespace lumivara {

namespace {

constexpr std::size_t kMaxRunsListed = 10;
constexpr std::size_t kRunListWidth = 71;
constexpr std::size_t kSeparatorWidth = 5;

// Percentage of the room's need that is covered: PTot 1000 and powerBalance -50 give 95. The
// caller must make sure PTot is above zero.
double coverage(const ReportRoom& room) {
    return 100 * (room.PTot + room.powerBalance) / room.PTot;
}

void printPageBreakAndHeader(const char* header) {
    PrintRecord(PrintRecordBuffer(0), "interru.prn", true);
    PrintHeader(header);
}

// A room number missing from the data prints as the number itself.
std::string roomCodeOf(const TechnicalReportData& data, std::int64_t Amb) {
    const ReportRoom* room = data.room(Amb);
    return room ? room->code : std::to_string(Amb);
}

std::string roomDescOf(const TechnicalReportData& data, std::int64_t Amb) {
    const ReportRoom* room = data.room(Amb);
    return room ? room->Desc : "";
}

// Code 50, name and three columns of 8, each counted one wider.
constexpr std::size_t kShortRowSize = 51 + (kRoomNameWidth + 1) + 3 * 9;

void printShortRooms(const TechnicalReportData& data) {
    printPageBreakAndHeader("panrad05.prn");
    bool any = false;
    for (const ReportRoom& room : data.rooms) {
        if (!isShortOfPower(room))
            continue;
        any = true;
        PrintRecordBuffer record(kShortRowSize);
        RecordFields(record)
            .text(50, room.code)
            .text(kRoomNameWidth, room.Desc)
            .text(8, quantityText(room.PTot, QuantityKind::Power))
            .text(8, quantityText(room.powerBalance, QuantityKind::Power))
            .text(8, balancePercentageText(room));
        PrintRecord(record, "panrad5.prn", true);
    }
    // With no short room the page still gets one row: a blank code column and message 1771 in the
    // name column.
    if (!any) {
        PrintRecordBuffer record(kShortRowSize);
        RecordFields(record).text(50).text(kRoomNameWidth, msg(1771_msg));
        PrintRecord(record, "panrad5.prn", true);
    }
}

// The rooms a circuit's supply runs cross, one per line, and their lengths.
struct RunList {
    std::string rooms, lengths;
};

// A field of the run list. The line break between runs is one character of
// the record (the print engine writes it as an RTF paragraph) but counts as
// the five of "\par " in the width rule, so the same runs are listed.
struct RunListField {
    std::string text;
    std::size_t width = 0;
    std::size_t capacity;

    // Cuts the part to what is left of the capacity. The min keeps the subtraction from wrapping
    // should width ever pass capacity.
    void append(const std::string& part) {
        const std::string fitting = utf8Left(part, capacity - std::min(width, capacity));
        text += fitting;
        width += utf8Length(fitting);
    }
    bool separatorFits() const { return width + kSeparatorWidth <= capacity; }
    void separate() {
        text += '\n';
        width += kSeparatorWidth;
    }
};

RunList supplyRunList(const TechnicalReportData& data, const ReportCircuit& circuit) {
    struct Part {
        std::string code, desc, length;
    };
    std::vector<Part> parts;
    for (const ReportSupplyRun& run : data.supplyRuns) {
        if (parts.size() == kMaxRunsListed)
            break;
        // Only runs of this circuit that pass through a room are listed, at most ten. Each length
        // is printed as twice the run's Lunghezza.
        if (run.id_circuito == circuit.id_circuito && run.throughRoom)
            parts.push_back({roomCodeOf(data, run.crossedRoom) + "-", roomDescOf(data, run.crossedRoom),
                             quantityText(2 * run.Lunghezza, QuantityKind::Length)});
    }
    // Width of the whole list: each separator counts 5. With three runs whose codes and names
    // total 65 characters, 10 + 65 = 75 > 71, so every name is cut to two characters.
    std::size_t width = parts.empty() ? 0 : kSeparatorWidth * (parts.size() - 1);
    for (const Part& p : parts)
        width += utf8Length(p.code) + utf8Length(p.desc);
    if (width > kRunListWidth)
        for (Part& p : parts)
            p.desc = utf8Left(p.desc, 2);

    // Both fields take each run and break at the same point, so line n of the lengths belongs to
    // line n of the rooms. The loop stops after the last run or when either field has no room for
    // another separator.
    RunListField rooms{.capacity = 70}, lengths{.capacity = 30};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        rooms.append(parts[i].code + parts[i].desc);
        lengths.append(parts[i].length);
        if (i + 1 == parts.size() || !rooms.separatorFits() || !lengths.separatorFits())
            break;
        rooms.separate();
        lengths.separate();
    }
    return {rooms.text, lengths.text};
}

std::string flowText(const TechnicalReportData& data, const ReportCircuit& c) {
    // Per-minute editions print V_Port_tot × 60 with two decimals, others × 3600 with one: 0.05
    // gives "3.00" or "180.0".
    return data.edition.flowsPerMinute() ? quantityText(c.V_Port_tot * 60, 2) : quantityText(c.V_Port_tot * 3600, 1);
}

std::string emptyWhenZero(const std::string& spacing) {
    return spacing == "0" ? "" : spacing;
}

constexpr std::size_t kAreaColumn = 5;

// A room's area on the circuit list: one decimal when the room has no
// circuits, else one below 100 m² and none from there; never more than the
// column holds ("1234." would read as a different number).
std::string roomAreaText(const ReportRoom& room, bool hasCircuits) {
    // The test uses the area as rounded to one decimal, so 99.96 becomes 100.0 and takes no
    // decimals ("100", not "100.0").
    const bool belowHundred = std::round(room.SupT * 10) / 10 < 100;
    const std::string text = quantityText(room.SupT, !hasCircuits || belowHundred ? 1 : 0);
    // A room with no circuits always asks for one decimal. An area such as 1234.5 gives a
    // six-character text and falls back to the no-decimal text.
    return text.size() <= kAreaColumn ? text : quantityText(room.SupT, 0);
}

// A row of the circuit list: the room's columns (its first row only), then
// the circuit's.
constexpr std::size_t kCircuitRowSize = 6 + (kRoomNameWidth + 1) + (kCoveringWidth + 1) + (kAreaColumn + 1) +
                                        4 * 6 + 71 + 31 + 2 * 4 + 6 + 9 + 25;

// For a circuit after the room's first, the four room columns are left blank so the circuit
// columns stay aligned.
RecordFields roomColumns(PrintRecordBuffer& record, const ReportRoom* room, bool hasCircuits) {
    RecordFields fields(record);
    if (!room)
        return fields.text(5).text(kRoomNameWidth).text(kCoveringWidth).text(kAreaColumn);
    return fields.text(5, quantityText(static_cast<double>(room->Amb), 0))
        .text(kRoomNameWidth, room->Desc)
        .text(kCoveringWidth, room->Pavimento)
        .text(kAreaColumn, roomAreaText(*room, hasCircuits));
}

void printCircuitList(const TechnicalReportData& data, const CircuitsByRoom& circuitsByRoom) {
    printPageBreakAndHeader("panrad02.prn");
    for (const ReportRoom& room : data.rooms) {
        const std::vector<const ReportCircuit*>& circuits = circuitsByRoom.of(room.Amb);
        // A room without circuits still gets a row. Its spacing goes in the fourth circuit column,
        // blank when "0", and message 10000 goes in the run-rooms column.
        if (circuits.empty()) {
            PrintRecordBuffer record(kCircuitRowSize);
            roomColumns(record, &room, false).text(5).text(5).text(5).text(5, emptyWhenZero(room.spacingText))
                .text(70, msg(10000_msg));
            PrintRecord(record, "panrad2.prn", true);
            continue;
        }
        for (const ReportCircuit* c : circuits) {
            PrintRecordBuffer record(kCircuitRowSize);
            const RunList runs = supplyRunList(data, *c);
            // The room's columns are printed only on its first circuit's row.
            roomColumns(record, c == circuits.front() ? &room : nullptr, true)
                .text(5, quantityText(c->V_SupRicM, 1))
                .text(5, quantityText(c->V_SupRicR, 1))
                .text(5, emptyWhenZero(c->V_MarPasso))
                .text(5, emptyWhenZero(c->V_Respasso))
                .text(70, runs.rooms)
                .text(30, runs.lengths)
                .text(3, quantityText(c->V_lungColl, QuantityKind::Length))
                .text(3, quantityText(c->V_lungtot, QuantityKind::Length))
                .text(5, flowText(data, *c))
                .text(8, c->V_valv)
                .text(24, c->Codicecollettore);
            PrintRecord(record, "panrad2.prn", true);
        }
    }
}

void printRunsThroughRooms(const TechnicalReportData& data, const CircuitsByRoom& circuitsByRoom) {
    printPageBreakAndHeader("panrad03.prn");
    for (const ReportRoom& crossed : data.rooms) {
        // Code, name and the note go only on the first run listed for this room.
        bool first = true;
        for (const ReportSupplyRun& run : data.supplyRuns) {
            if (run.crossedRoom != crossed.Amb || !run.throughRoom)
                continue;
            // Code, name, note, length, circuit, the circuit's room ("code - name").
            constexpr std::size_t name = 9, note = name + kRoomNameWidth + 1, length = note + 9,
                                  circuit = length + 9, circuitRoom = circuit + 9,
                                  circuitRoomWidth = kRoomNameWidth + 10;
            PrintRecordBuffer record(circuitRoom + circuitRoomWidth + 1);
            if (first) {
                record.setText(0, 8, crossed.code);
                record.setText(name, kRoomNameWidth, crossed.Desc);
                // Message 2857 marks a crossed room that has no circuits of its own.
                if (circuitsByRoom.of(crossed.Amb).empty())
                    record.setText(note, 8, msg(2857_msg));
                first = false;
            }
            record.setText(length, 8, quantityText(2 * run.Lunghezza, QuantityKind::Length));
            // Every circuit with the run's id is checked and the last match writes the column.
            // With no match it stays blank.
            for (const ReportCircuit& c : data.circuits)
                if (c.id_circuito == run.id_circuito)
                    record.setText(circuit, 8, quantityText(static_cast<double>(c.Codxamb), 0));
            record.setText(circuitRoom, circuitRoomWidth,
                           roomCodeOf(data, run.circuitRoom) + " - " + roomDescOf(data, run.circuitRoom));
            PrintRecord(record, "panrad3.prn", true);
        }
    }
}

} // namespace

bool isShortOfPower(const ReportRoom& room) {
    // Short when coverage is at most 97% (balance at or below -3 points). The 1e-9 keeps exactly
    // -3 from failing through floating-point error. Rooms with no need (PTot 0) are never short.
    return room.PTot > 0 && coverage(room) - 100 <= -3 + 1e-9;
}

std::string balancePercentageText(const ReportRoom& room) {
    if (!(room.PTot > 0))
        return "";
    // Coverage 95.2 rounds to 95 and prints "-5%". An empty text is returned when PTot is zero,
    // negative or NaN.
    return formatFixed(roundHalfToEven(coverage(room)) - 100, 0) + "%";
}

void PrintSummaryPages(const TechnicalReportData& data) {
    // Built once and shared by the circuit list and the runs page, which follow the short-rooms
    // page in this order.
    const CircuitsByRoom circuits(data);
    printShortRooms(data);
    printCircuitList(data, circuits);
    printRunsThroughRooms(data, circuits);
}

void PrintCheckList(const TechnicalReportData& data) {
    printPageBreakAndHeader("panrad04.prn");
    const CircuitsByRoom circuits(data);
    for (const ReportRoom& room : data.rooms)
        for ([[maybe_unused]] const ReportCircuit* c : circuits.of(room.Amb)) {
            PrintRecordBuffer record(2 + kRoomNameWidth + 1 + 12);
            record.setText(2, kRoomNameWidth, room.Desc);
            PrintRecord(record, "panrad4.prn", true);
        }
}

} // namespace lumivara
