#pragma once
// The calculated values of the last project calculation as the pages show
// them, by the names of their rows and columns. A record without a result
// gives no values, so its rows stay empty.

#include <QVariantMap>

#include <cstdint>
#include <string>

namespace lumivara {
class CalculationResults;
}

namespace lumivara::ui {

QVariantMap roomResultValues(const CalculationResults& results, std::int64_t Amb);
QVariantMap circuitResultValues(const CalculationResults& results, std::int64_t id_circuito);
// The manifold's totals (flows and outputs, upward and downward), outlets and warning.
QVariantMap manifoldResultValues(const CalculationResults& results, const std::string& Codice);

} // namespace lumivara::ui
