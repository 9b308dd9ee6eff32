#pragma once
// The values a typed number of a project column may take: what the data
// model and the heating rules make physically meaningful. A value outside
// is refused before it reaches the record, with one numbered message.
// The room temperature is left to the room checks, whose own texts say why.

#include <optional>
#include <string>
#include <string_view>

namespace lumivara {

struct FieldRange {
    double low = 0, high = 0;
    bool contains(double value) const { return value >= low - 1e-9 && value <= high + 1e-9; }
};

// The range of a column of a project table ("TXDatigen", "TXAmbienti",
// "TXCollettori"); nothing when any number will do. Names compare without
// regard to case, as the columns do.
std::optional<FieldRange> fieldRange(std::string_view table, std::string_view column);

// The refusal in the current language: message 83000, ": ", low " … " high.
std::string outOfRangeText(const FieldRange& range);

} // namespace lumivara
