#pragma once
// Assigns the circuits of a project to pipe rolls: pipe by pipe, the roll
// optimizer packs the circuits into the usable roll lengths of that pipe and
// the rolls are stored in the project ("TXROTOLI", and each circuit's roll
// and length in "TXCircuiti").

#include "data/Database.h"
#include "rolls/ListaRisorse.h"
#include "rolls/RollMethod.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara::rolls {

struct AssignmentCircuit {
    std::string pipeCode;       // pipe article of the circuit's system; empty when it has none
    std::int64_t circuitId = 0; // id_circuito
    std::int32_t length = 0;    // whole metres, see assignmentLength
    std::string name;           // how the designer knows the circuit, for messages; the id when empty
};

// The circuit's calculated length in whole metres, halves to even (85.5 m
// gives 86, 84.5 m gives 84); 0 for a circuit the calculation does not have.
std::int32_t assignmentLength(std::optional<double> calculatedLength);

enum class PipeOutcome {
    assigned,      // rolls written
    noPipeCode,    // message 3445
    noRollLength,  // no length of the pipe is ticked "Utilizza"
    circuitTooLong // a circuit fits no roll length: nothing written
};

struct PipeAssignment {
    std::string pipeCode;
    PipeOutcome outcome = PipeOutcome::assigned;
    RollLengths rollLengths;
    std::vector<CircuitInput> circuits; // the pipe's circuits as handed to the optimizer
    ListaRisorse rolls; // as stored, in the order the optimizer filled them
    std::optional<CircuitRecord> unplaced;
    std::optional<std::int64_t> lowerBound; // least-offcut method: no packing of this pipe leaves less offcut
};

// The circuits come in the order of the project's circuit-by-pipe query, the
// circuits of one pipe consecutive. The roll table must have been emptied
// before. Each pipe is stored in its own transaction; a pipe that cannot be
// assigned is told to the user and its circuits keep their old roll. With no
// circuits at all there is one group with no pipe code. `progress` hears how
// far the whole assignment is and may end it by throwing.
std::vector<PipeAssignment> assignCircuitsToRolls(Database& project, const std::vector<AssignmentCircuit>& circuits,
                                                  RollMethod method = RollMethod::randomised,
                                                  const StepProgress& progress = {});

} // namespace lumivara::rolls
