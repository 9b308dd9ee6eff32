#include "data/FieldRanges.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/TextOps.h"

#include <array>

namespace lumivara {
namespace {

struct RangeRow {
    const char* table;
    const char* column;
    FieldRange range;
};

// Temperatures in °C, thicknesses in mm, resistances in m² K/W, pressure
// drops in daPa, lengths in m, flows in m³/h, the intermittence a factor.
constexpr std::array kRanges{
    // general data: the defaults of new rooms and circuits
    RangeRow{"TXDatigen", "TempAmb", {1, 33}},         // the room check allows up to 33 °C
    RangeRow{"TXDatigen", "Tsot", {-30, 40}},          // below the slab: ground, cellar or a heated room
    RangeRow{"TXDatigen", "Temp_esterna", {-50, 30}},
    RangeRow{"TXDatigen", "Temp_pavimento", {0, 40}},  // 0: the firm's limit; EN 1264 limits lie at 29–35 °C
    RangeRow{"TXDatigen", "Spes_massetto", {0, 200}},
    RangeRow{"TXDatigen", "Ru_sotto", {0, 10}},
    RangeRow{"TXDatigen", "MaxPa", {1, 10000}},
    RangeRow{"TXDatigen", "Maxlung", {1, 500}},
    RangeRow{"TXDatigen", "Mindtls", {0, 30}},
    RangeRow{"TXDatigen", "Maxdtls", {0, 30}},
    RangeRow{"TXDatigen", "Mindtal", {0, 30}},
    RangeRow{"TXDatigen", "Maxdtal", {0, 30}},
    // "usc_colle": the general data's rule refuses more outlets than the firm's manifolds have
    RangeRow{"TXDatigen", "IncrIntermittenza", {1, 10}},
    // rooms (the room checks add SupMarg ≤ Suppan ≤ SupT)
    RangeRow{"TXAmbienti", "TSot", {-30, 40}},
    RangeRow{"TXAmbienti", "SupT", {0, 100000}},
    RangeRow{"TXAmbienti", "Suppan", {0, 100000}},
    RangeRow{"TXAmbienti", "SupMarg", {0, 100000}},
    RangeRow{"TXAmbienti", "PTot", {0, 1000000}},
    RangeRow{"TXAmbienti", "Spes_massetto", {0, 200}},
    RangeRow{"TXAmbienti", "RU_sotto", {-10, 10}},     // the room rule makes a negative value positive
    RangeRow{"TXAmbienti", "Ventilazione", {0, 10000}},
    RangeRow{"TXAmbienti", "incrintermittenza", {0, 10}}, // 0: the project's value
    RangeRow{"TXAmbienti", "Adduzione", {0, 10}},      // height of the manifold above the slab
    // manifolds
    RangeRow{"TXCollettori", "NattacchiDoppi", {0, 50}},
    RangeRow{"TXCollettori", "NattacchiBassaTemperatura", {0, 50}},
};

} // namespace

std::optional<FieldRange> fieldRange(std::string_view table, std::string_view column) {
    for (const RangeRow& row : kRanges)
        if (equalsIgnoreCase(row.table, table) && equalsIgnoreCase(row.column, column))
            return row.range;
    return std::nullopt;
}

std::string outOfRangeText(const FieldRange& range) {
    auto number = [](double value) {
        std::string text = formatFixed(value, 2);
        while (text.ends_with('0'))
            text.pop_back();
        if (text.ends_with('.'))
            text.pop_back();
        return text;
    };
    return msg(83000_msg) + ": " + number(range.low) + " … " + number(range.high);
}

} // namespace lumivara
