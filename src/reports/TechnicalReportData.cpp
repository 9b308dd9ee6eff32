/*
 * Lookups over gathered report data; the per-room index holds pointers into the data's circuits,
 * so the data must outlive it and not change.
 */
#include "reports/TechnicalReportData.h"

namespace lumivara {

bool ReportEdition::manifoldTableWithoutSurface() const {
    // A substring match: any code containing one of these names counts.
    for (const char* name : {"DUNEVAL", "OSTRAVIN", "ZEPHRAND"})
        if (code.find(name) != std::string::npos)
            return true;
    return false;
}

// The first room with that number, or null.
const ReportRoom* TechnicalReportData::room(std::int64_t Amb) const {
    for (const ReportRoom& r : rooms)
        if (r.Amb == Amb)
            return &r;
    return nullptr;
}

const ReportManifold* TechnicalReportData::manifold(const std::string& Codice) const {
    for (const ReportManifold& m : manifolds)
        if (m.Codice == Codice)
            return &m;
    return nullptr;
}

CircuitsByRoom::CircuitsByRoom(const TechnicalReportData& data) {
    for (const ReportCircuit& c : data.circuits)
        byRoom_[c.Codamb].push_back(&c);
}

const std::vector<const ReportCircuit*>& CircuitsByRoom::of(std::int64_t Amb) const {
    const auto found = byRoom_.find(Amb);
    // Unknown rooms get the empty list, so callers loop without checking.
    return found == byRoom_.end() ? none_ : found->second;
}

} // namespace lumivara
