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

double coverage(const ReportRoom& room) {
    return 100 * (room.PTot + room.powerBalance) / room.PTot;
}

void printPageBreakAndHeader(const char* header) {
    PrintRecord(PrintRecordBuffer(0), "interru.prn", true);
    PrintHeader(header);
}

std::string roomCodeOf(const TechnicalReportData& data, std::int64_t Amb) {
    const ReportRoom* room = data.room(Amb);
    return room ? room->code : std::to_string(Amb);
}

std::string roomDescOf(const TechnicalReportData& data, std::int64_t Amb) {
    const ReportRoom* room = data.room(Amb);
    return room ? room->Desc : "";
}

void printShortRooms(const TechnicalReportData& data) {
    printPageBreakAndHeader("panrad05.prn");
    bool any = false;
    for (const ReportRoom& room : data.rooms) {
        if (!isShortOfPower(room))
            continue;
        any = true;
        PrintRecordBuffer record(109);
        record.setText(0, 50, room.code);
        record.setText(51, 30, room.Desc);
        record.setText(82, 8, quantityText(room.PTot, QuantityKind::Power));
        record.setText(91, 8, quantityText(room.powerBalance, QuantityKind::Power));
        record.setText(100, 8, balancePercentageText(room));
        PrintRecord(record, "panrad5.prn", true);
    }
    if (!any) {
        PrintRecordBuffer record(109);
        record.setText(51, 30, msg(1771_msg));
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
        if (run.id_circuito == circuit.id_circuito && run.throughRoom)
            parts.push_back({roomCodeOf(data, run.crossedRoom) + "-", roomDescOf(data, run.crossedRoom),
                             quantityText(2 * run.Lunghezza, QuantityKind::Length)});
    }
    std::size_t width = parts.empty() ? 0 : kSeparatorWidth * (parts.size() - 1);
    for (const Part& p : parts)
        width += utf8Length(p.code) + utf8Length(p.desc);
    if (width > kRunListWidth)
        for (Part& p : parts)
            p.desc = utf8Left(p.desc, 2);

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
    const bool belowHundred = std::round(room.SupT * 10) / 10 < 100;
    const std::string text = quantityText(room.SupT, !hasCircuits || belowHundred ? 1 : 0);
    return text.size() <= kAreaColumn ? text : quantityText(room.SupT, 0);
}

void setRoomColumns(PrintRecordBuffer& record, const ReportRoom& room, bool hasCircuits) {
    record.setText(0, 5, quantityText(static_cast<double>(room.Amb), 0));
    record.setText(6, 24, room.Desc);
    record.setText(31, 12, room.Pavimento);
    record.setText(44, kAreaColumn, roomAreaText(room, hasCircuits));
}

void printCircuitList(const TechnicalReportData& data, const CircuitsByRoom& circuitsByRoom) {
    printPageBreakAndHeader("panrad02.prn");
    for (const ReportRoom& room : data.rooms) {
        const std::vector<const ReportCircuit*>& circuits = circuitsByRoom.of(room.Amb);
        if (circuits.empty()) {
            PrintRecordBuffer record(224);
            setRoomColumns(record, room, false);
            record.setText(68, 5, emptyWhenZero(room.spacingText));
            record.setText(74, 70, msg(10000_msg));
            PrintRecord(record, "panrad2.prn", true);
            continue;
        }
        for (const ReportCircuit* c : circuits) {
            PrintRecordBuffer record(224);
            if (c == circuits.front())
                setRoomColumns(record, room, true);
            record.setText(50, 5, quantityText(c->V_SupRicM, 1));
            record.setText(56, 5, quantityText(c->V_SupRicR, 1));
            record.setText(62, 5, emptyWhenZero(c->V_MarPasso));
            record.setText(68, 5, emptyWhenZero(c->V_Respasso));
            const RunList runs = supplyRunList(data, *c);
            record.setText(74, 70, runs.rooms);
            record.setText(145, 30, runs.lengths);
            record.setText(176, 3, quantityText(c->V_lungColl, QuantityKind::Length));
            record.setText(180, 3, quantityText(c->V_lungtot, QuantityKind::Length));
            record.setText(184, 5, flowText(data, *c));
            record.setText(190, 8, c->V_valv);
            record.setText(199, 24, c->Codicecollettore);
            PrintRecord(record, "panrad2.prn", true);
        }
    }
}

void printRunsThroughRooms(const TechnicalReportData& data, const CircuitsByRoom& circuitsByRoom) {
    printPageBreakAndHeader("panrad03.prn");
    for (const ReportRoom& crossed : data.rooms) {
        bool first = true;
        for (const ReportSupplyRun& run : data.supplyRuns) {
            if (run.crossedRoom != crossed.Amb || !run.throughRoom)
                continue;
            PrintRecordBuffer record(88);
            if (first) {
                record.setText(0, 8, crossed.code);
                record.setText(9, 30, crossed.Desc);
                if (circuitsByRoom.of(crossed.Amb).empty())
                    record.setText(40, 8, msg(2857_msg));
                first = false;
            }
            record.setText(49, 8, quantityText(2 * run.Lunghezza, QuantityKind::Length));
            for (const ReportCircuit& c : data.circuits)
                if (c.id_circuito == run.id_circuito)
                    record.setText(58, 8, quantityText(static_cast<double>(c.Codxamb), 0));
            record.setText(67, 20, roomCodeOf(data, run.circuitRoom) + " - " + roomDescOf(data, run.circuitRoom));
            PrintRecord(record, "panrad3.prn", true);
        }
    }
}

} // namespace

bool isShortOfPower(const ReportRoom& room) {
    return room.PTot > 0 && coverage(room) - 100 <= -3 + 1e-9;
}

std::string balancePercentageText(const ReportRoom& room) {
    if (!(room.PTot > 0))
        return "";
    return formatFixed(roundHalfToEven(coverage(room)) - 100, 0) + "%";
}

void PrintSummaryPages(const TechnicalReportData& data) {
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
            PrintRecordBuffer record(45);
            record.setText(2, 30, room.Desc);
            PrintRecord(record, "panrad4.prn", true);
        }
}

} // namespace lumivara
