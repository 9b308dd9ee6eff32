#include "rolls/RollStock.h"

namespace lumivara::rolls {

RollLengths usableRollLengths(Database& project, const std::string& pipeCode) {
    auto query = project.prepare("SELECT rotolo, Utilizza FROM AQVYarttubi_rotoli WHERE cod_calcolo = ? ORDER BY rowid");
    query.bind(1, pipeCode);
    RollLengths lengths;
    while (query.step()) {
        if (query.isNull(0) || !query.getBool(1))
            continue;
        auto length = query.getInt(0);
        if (length > 0 && length <= INT32_MAX)
            lengths.push_back(static_cast<std::int32_t>(length));
    }
    return lengths;
}

} // namespace lumivara::rolls
