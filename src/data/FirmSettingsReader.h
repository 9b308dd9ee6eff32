#pragma once
// The firm settings record from the first row of "AQVYELDITTE", read column
// by column through one table of column names and record fields.

#include "data/InMemoryCatalog.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace lumivara {

class Database;

struct FirmSettingsColumn {
    const char* name;
    std::variant<std::string FirmSettings::*, double FirmSettings::*, int FirmSettings::*, bool FirmSettings::*,
                 std::optional<std::chrono::year_month_day> FirmSettings::*>
        field;
};

// Every column of the record, in the table's order.
const std::vector<FirmSettingsColumn>& firmSettingsColumns();

// The first row of "catalog.AQVYELDITTE"; a catalog without rows gives an
// empty record. A missing column is a DatabaseError naming it.
FirmSettings readFirmSettings(Database& project, const std::string& catalogFile);

// "YYYY-MM-DD", optionally followed by a time; nothing for any other text.
std::optional<std::chrono::year_month_day> parseIsoDate(std::string_view text);

} // namespace lumivara
