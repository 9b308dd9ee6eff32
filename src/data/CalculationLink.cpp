/*
 * Gives CalculationLink a default results() that returns one shared NoResults. Its lookups all
 * find nothing, so records show empty values.
 */
#include "data/CalculationLink.h"

namespace lumivara {

namespace {

class NoResults : public CalculationResults {
public:
    const RoomResult* room(std::int64_t) const override { return nullptr; }
    const CircuitResult* circuit(std::int64_t) const override { return nullptr; }
    const ManifoldResult* manifold(const std::string&) const override { return nullptr; }
    bool anyRoomResult() const override { return false; }
};

} // namespace

const CalculationResults& CalculationLink::results() const {
    // Built on the first call and shared by every link that does not override results().
    static const NoResults none;
    return none;
}

} // namespace lumivara
