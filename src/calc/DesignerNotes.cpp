#include "calc/DesignerNotes.h"

#include "app/DecimalRules.h"
#include "app/Messages.h"
#include "app/Numbers.h"
#include "calc/ProjectCalculation.h"
#include "calc/TFMax.h"

#include <cmath>
#include <optional>

namespace lumivara {

namespace {

constexpr double kDaPaPerKPa = 100;
constexpr double kShortOfPowerPercent = -3; // the report's list of rooms short of power starts here

struct LimitInForce {
    double floor = 0;                // °C
    std::string rule;
    bool projectsOwn = true;         // the general data's limit itself
};

LimitInForce limitInForce(const ProjectCalculation& calc, const WorkRoom& room) {
    const TFMax* configured = calc.environment().limits;
    if (!configured)
        return {};
    const RoomInput& in = room.sizing.input;
    TFMax limits = *configured;
    limits.SetRoomLimits(in.Temper_Ambiente, in.wc);
    const TFMax::Current& current = limits.current();
    LimitInForce out;
    if (current.mode == 1) {
        out.floor = current.floorOccupied;
        out.rule = msg(81006_msg) + " " + formatFixed(current.floorOccupied - in.Temper_Ambiente, 1) + " K";
    } else if (current.mode == 2) {
        out.floor = current.floorOccupied;
        out.rule = msg(in.wc ? 81008_msg : 81007_msg);
    } else {
        return {};
    }
    // The general data's limit is a temperature in absolute mode, a rise over the room otherwise.
    const double project = limits.absoluteModeInUse() ? limits.projectFloorLimit()
                                                      : in.Temper_Ambiente + limits.projectFloorLimit();
    out.projectsOwn = std::abs(out.floor - project) < 0.05;
    return out;
}

std::string exceedsText(MessageId what, double value, double maximum) {
    return msg(what) + ": " + formatFixed(value, 0) + " > " + formatFixed(maximum, 0) + " daPa";
}

// Only a room the sizing took on asks for a count; the warning names the
// difference, the note gives both figures so the designer knows what to add or take away.
std::optional<std::string> circuitCountNote(const WorkRoom& room) {
    const int asked = room.results().circuits;
    if (asked <= 0 || room.circuitsEntered == asked)
        return std::nullopt;
    return msg(99501_msg) + ": " + std::to_string(asked) + ", " + msg(99502_msg) + ": " +
           std::to_string(room.circuitsEntered);
}

// The design room's supply temperature comes from the design covering
// resistance, the largest of the project and never under 0.10 m² K/W; a
// design room with a lighter covering of its own then gives more than its
// demand, which the note explains.
std::optional<std::string> designRoomNote(const ProjectCalculation& calc, const WorkRoom& room) {
    const double own = room.sizing.input.rlambda;
    if (calc.design.room == 0 || room.Amb() != calc.design.room || !isAbove(calc.design.RDes, own + 0.005))
        return std::nullopt;
    return msg(99512_msg) + " " + formatFixed(calc.design.RDes, 2) + " m² K/W (" + msg(99513_msg) + " " +
           formatFixed(own, 2) + " m² K/W)";
}

} // namespace

double floorLimitInForce(const ProjectCalculation& calc, const WorkRoom& room) {
    return limitInForce(calc, room).floor;
}

std::vector<std::string> roomNotes(const ProjectCalculation& calc, const WorkRoom& room) {
    std::vector<std::string> notes;
    const double demand = room.sizing.input.PTot;
    if (demand > 0 && 100 * room.balance / demand <= kShortOfPowerPercent + 1e-9)
        notes.push_back(msg(81001_msg) + ": " + formatFixed(room.balance, 0) + " W (" + room.balancePercent + ")");
    const LimitInForce limit = limitInForce(calc, room);
    if (!limit.projectsOwn)
        notes.push_back(msg(81005_msg) + ": " + formatFixed(limit.floor, 1) + " °C (" + limit.rule + ")");
    if (auto count = circuitCountNote(room))
        notes.push_back(*count);
    if (auto design = designRoomNote(calc, room))
        notes.push_back(*design);
    return notes;
}

std::vector<std::string> circuitNotes(const ProjectCalculation& calc, const WorkCircuit& circuit) {
    std::vector<std::string> notes;
    // The length as the circuit page shows it (a tenth), the maximum as the general data shows it.
    const double maximum = calc.general().Maxlung;
    if (maximum > 0 && isAbove(circuit.length, maximum))
        notes.push_back(msg(99500_msg) + ": " + formatFixed(circuit.length, 1) + " m > " + formatFixed(maximum, 0) +
                        " m");
    if (circuit.smallestKv > 0 && circuit.flow > 0)
        notes.push_back(msg(81002_msg) + ": kv " + formatFixed(circuit.requiredKv, 3) + " < " +
                        formatFixed(circuit.smallestKv, 3));
    return notes;
}

std::vector<std::string> manifoldNotes(const WorkManifold& manifold) {
    std::vector<std::string> notes;
    if (manifold.indexPipeDrop * kDaPaPerKPa > manifold.MaxPa)
        notes.push_back(exceedsText(81004_msg, manifold.indexPipeDrop * kDaPaPerKPa, manifold.MaxPa));
    if (manifold.indexTotalDrop * kDaPaPerKPa > manifold.MaxPa)
        notes.push_back(exceedsText(81003_msg, manifold.indexTotalDrop * kDaPaPerKPa, manifold.MaxPa));
    return notes;
}

} // namespace lumivara
