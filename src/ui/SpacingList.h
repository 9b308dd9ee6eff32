#pragma once
// A list of the spacings a designer may fix in a zone of a room's system
// ("0": the program's choice), showing the given spacing.

#include <QString>

#include <cstdint>
#include <string>

class QComboBox;

namespace lumivara::ui {

// Item data: the spacing in mm. A current spacing no rule lists is added, so it stays choosable.
QComboBox* fixableSpacingList(const char* objectName, const std::string& systemCode, bool perimeter,
                              std::int64_t current);

} // namespace lumivara::ui
