#pragma once
// The arithmetic of the circuit settings window: a circuit whose surfaces are
// fixed gets its length from them, a circuit whose length is fixed gets its
// surfaces from it. Coil length of a zone = f·S/T (T in m, f the rule's
// Pra/Teo, 1 without a rule); total length = supply length + coil length.

#include "app/MessageId.h"

#include <optional>
#include <string>

namespace lumivara {

enum class CircuitKind { Occupied, Perimeter, Mixed };
enum class FixedCircuitValue { Surface, Length };
// Which surface of a mixed circuit a length change goes to.
enum class LengthShare { OccupiedOnly = 1, PerimeterOnly = 2, Proportional = 3 };

struct CircuitOverrideInput {
    CircuitKind kind = CircuitKind::Mixed;
    FixedCircuitValue fixed = FixedCircuitValue::Surface;
    LengthShare share = LengthShare::OccupiedOnly;
    double occupiedSpacing = 0, perimeterSpacing = 0; // mm
    double occupiedFactor = 1, perimeterFactor = 1;   // Pra/Teo
    double occupiedArea = 0, perimeterArea = 0;       // m²
    double supplyLength = 0;                          // m
    double totalLength = 0;                           // m, read when the length is fixed
};

struct CircuitOverrideResult {
    double occupiedArea = 0, perimeterArea = 0;       // m²
    double coilLength = 0, totalLength = 0;           // m
    std::optional<MessageId> refusal;                 // why nothing may be stored
};

CircuitOverrideResult recomputeCircuit(const CircuitOverrideInput& in);

// "cod_modifiche" of a circuit with fixed values: characters 2 to 5 become
// 1, 1, 0, 0 (a shorter string is padded with "0").
std::string fixedCircuitFlags(std::string flags);
inline constexpr const char* kProgramCircuitFlags = "00000";

} // namespace lumivara
