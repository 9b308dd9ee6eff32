#include "calc/DesignerNotes.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "calc/ProjectCalculation.h"
#include "calc/TFMax.h"

#include <cmath>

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
    return notes;
}

std::vector<std::string> circuitNotes(const WorkCircuit& circuit) {
    if (circuit.smallestKv <= 0 || circuit.flow <= 0)
        return {};
    return {msg(81002_msg) + ": kv " + formatFixed(circuit.requiredKv, 3) + " < " + formatFixed(circuit.smallestKv, 3)};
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
