#pragma once
// Grids whose columns are headed by two rows of captions (a name over its
// zone or unit), each row a message of the catalog or empty.

#include "app/MessageId.h"

#include <QString>

#include <optional>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

namespace lumivara::ui {

struct ColumnHeading {
    MessageId top;
    std::optional<MessageId> bottom;
    QString prefix = {};       // put before the top caption ("Max ")
};

void setColumnHeadings(QTableWidget* grid, const std::vector<ColumnHeading>& headings);
// A read-only cell, numbers aligned right.
QTableWidgetItem* gridCell(const QString& text, bool number = false);

} // namespace lumivara::ui
