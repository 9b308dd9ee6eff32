#pragma once
// The calculated values the pages show beside the stored fields, read from
// the last project calculation, in the units of the pages (flows kg/h,
// pressure drops daPa). A record without a result gives no values.

#include <QVariantMap>

#include <cstdint>
#include <string>

namespace lumivara {
class CatalogLookups;
struct WorkingArrays;
}

namespace lumivara::ui {

QVariantMap roomResultValues(const WorkingArrays& arrays, std::int64_t Amb, const CatalogLookups& catalog);
QVariantMap circuitResultValues(const WorkingArrays& arrays, std::int64_t id_circuito);
// The totals of the manifold's circuits: flows and outputs, upward and downward.
QVariantMap manifoldResultValues(const WorkingArrays& arrays, const std::string& Codice);

} // namespace lumivara::ui
