#pragma once
// The roll lengths of each pipe article ("AQVYarttubi_rotoli" of the catalog)
// and which of them the designer has available ("Utilizza"). The flags live in
// the catalog, so they apply to every project opened with it.

#include "data/Database.h"
#include "rolls/ListaCirc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara::rolls {

struct RollSize {
    std::int64_t row = 0; // identifies the row for setRollSizeUsed
    std::string pipeCode; // cod_calcolo
    std::int32_t length = 0;
    std::string description;
    bool used = false;
};

// Every roll length of every pipe, in the catalog's row order.
std::vector<RollSize> rollSizes(Database& project);
void setRollSizeUsed(Database& project, std::int64_t row, bool used);

// The usable roll lengths of the pipe, in the catalog's row order. A length
// of 0 or less cannot hold pipe and is left out.
RollLengths usableRollLengths(Database& project, const std::string& pipeCode);

} // namespace lumivara::rolls
