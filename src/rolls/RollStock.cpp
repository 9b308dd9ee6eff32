#include "rolls/RollStock.h"

#include <algorithm>

namespace lumivara::rolls {

namespace {

std::int32_t rollLength(const Statement& row, int column) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(row.getInt(column), INT32_MIN, INT32_MAX));
}

} // namespace

std::vector<RollSize> rollSizes(Database& project) {
    auto query = project.prepare("SELECT rowid, cod_calcolo, rotolo, Descrizione, Utilizza FROM AQVYarttubi_rotoli "
                                 "ORDER BY rowid");
    std::vector<RollSize> sizes;
    while (query.step())
        sizes.push_back({query.getInt(0), query.getText(1), rollLength(query, 2), query.getText(3), query.getBool(4)});
    return sizes;
}

void setRollSizeUsed(Database& project, std::int64_t row, bool used) {
    project.exec("UPDATE AQVYarttubi_rotoli SET Utilizza = ? WHERE rowid = ?", {std::int64_t{used ? -1 : 0}, row});
}

RollLengths usableRollLengths(Database& project, const std::string& pipeCode) {
    auto query = project.prepare("SELECT rotolo FROM AQVYarttubi_rotoli WHERE cod_calcolo = ? AND Utilizza <> 0 "
                                 "ORDER BY rowid");
    query.bind(1, pipeCode);
    RollLengths lengths;
    while (query.step()) {
        auto length = rollLength(query, 0);
        if (length > 0)
            lengths.push_back(length);
    }
    return lengths;
}

} // namespace lumivara::rolls
