/*
 * Reports whether a catalog table has a column of exactly this name, letter case included.
 */
#include "data/CatalogAccess.h"

namespace lumivara {

bool catalogHasColumn(Database& project, const std::string& table, const std::string& column) {
    for (const auto& name : project.columnNames(table, catalogSchema))
        if (name == column)
            return true;
    return false;
}

} // namespace lumivara
