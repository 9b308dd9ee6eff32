#include "reports/TechnicalReportData.h"

namespace lumivara {

bool ReportEdition::manifoldTableWithoutSurface() const {
    for (const char* name : {"DUNEVAL", "OSTRAVIN", "ZEPHRAND"})
        if (code.find(name) != std::string::npos)
            return true;
    return false;
}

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

std::vector<const ReportCircuit*> TechnicalReportData::circuitsOf(std::int64_t Amb) const {
    std::vector<const ReportCircuit*> result;
    for (const ReportCircuit& c : circuits)
        if (c.Codamb == Amb)
            result.push_back(&c);
    return result;
}

} // namespace lumivara
