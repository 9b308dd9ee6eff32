#include "rolls/RollAssignment.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "rolls/RollStock.h"
#include "rolls/RollTableWriter.h"

#include <cmath>
#include <span>

namespace lumivara::rolls {

namespace {

using CircuitGroup = std::span<const AssignmentCircuit>;

std::string circuitName(const CircuitGroup& group, const CircuitRecord& circuit) {
    for (const auto& candidate : group)
        if (candidate.circuitId == circuit.id && !candidate.name.empty())
            return candidate.name;
    return std::to_string(circuit.id);
}

void tellCircuitTooLong(const std::string& pipeCode, const CircuitGroup& group, const CircuitRecord& circuit) {
    userInterface().showMessageText(msg(2276_msg) + " " + pipeCode + ": " + msg(80101_msg) + " " +
                                    circuitName(group, circuit) + " (" + std::to_string(circuit.length) + " m)");
}

PipeAssignment assignPipe(Database& project, const std::string& pipeCode, const CircuitGroup& group,
                          RollMethod method, const StepProgress& progress) {
    PipeAssignment result;
    result.pipeCode = pipeCode;
    for (const auto& circuit : group)
        result.circuits.push_back({circuit.length, circuit.circuitId});
    if (pipeCode.empty()) {
        showMessage(3445_msg);
        result.outcome = PipeOutcome::noPipeCode;
        return result;
    }
    result.rollLengths = usableRollLengths(project, pipeCode);
    if (result.rollLengths.empty()) {
        userInterface().showMessageText(msg(2276_msg) + " " + pipeCode + " " + msg(3446_msg));
        result.outcome = PipeOutcome::noRollLength;
        return result;
    }
    RollResult optimized = optimizeRolls(method, result.rollLengths, result.circuits, {}, progress);
    result.rolls = std::move(optimized.rolls);
    result.unplaced = optimized.unplaced;
    result.lowerBound = optimized.lowerBound;
    // A run ended early still leaves the best complete repetition, if any.
    if (result.unplaced && result.rolls.empty()) {
        tellCircuitTooLong(pipeCode, group, *result.unplaced);
        result.outcome = PipeOutcome::circuitTooLong;
        return result;
    }
    writePipeRolls(project, pipeCode, result.rolls, result.rollLengths);
    return result;
}

} // namespace

std::int32_t assignmentLength(std::optional<double> calculatedLength) {
    if (!calculatedLength || !(*calculatedLength > 0.0))
        return 0;
    double rounded = roundHalfToEven(*calculatedLength);
    return rounded >= INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(rounded);
}

std::vector<PipeAssignment> assignCircuitsToRolls(Database& project, const std::vector<AssignmentCircuit>& circuits,
                                                  RollMethod method, const StepProgress& progress) {
    std::vector<CircuitGroup> groups;
    std::size_t start = 0;
    do {
        std::size_t end = start;
        while (end < circuits.size() && circuits[end].pipeCode == circuits[start].pipeCode)
            ++end;
        groups.push_back(CircuitGroup(circuits).subspan(start, end - start));
        start = end;
    } while (start < circuits.size());

    std::vector<PipeAssignment> results;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        StepProgress pipeProgress;
        if (progress)
            pipeProgress = [&progress, i, count = static_cast<double>(groups.size())](double done) {
                progress((static_cast<double>(i) + done) / count);
            };
        const std::string pipeCode = groups[i].empty() ? std::string() : groups[i].front().pipeCode;
        results.push_back(assignPipe(project, pipeCode, groups[i], method, pipeProgress));
    }
    return results;
}

} // namespace lumivara::rolls
