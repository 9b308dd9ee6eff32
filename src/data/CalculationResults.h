#pragma once
// The results of the last project calculation, as the data module's
// calculated values read them: one result per room number, per circuit key
// and per manifold code. The calculation defines what a result holds and
// implements the lookup; a record without a result shows empty values.

#include <cstdint>
#include <string>

namespace lumivara {

struct RoomResult {};
struct CircuitResult {};
struct ManifoldResult {};

class CalculationResults {
public:
    virtual ~CalculationResults() = default;
    virtual const RoomResult* room(std::int64_t Amb) const = 0;
    virtual const CircuitResult* circuit(std::int64_t id_circuito) const = 0;
    virtual const ManifoldResult* manifold(const std::string& Codice) const = 0;
    virtual bool anyRoomResult() const = 0;
};

} // namespace lumivara
