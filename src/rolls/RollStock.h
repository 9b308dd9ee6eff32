#pragma once
// The roll lengths the designer has available for each pipe article: the
// catalog rows of the pipe marked "Utilizza".

#include "data/Database.h"
#include "rolls/ListaCirc.h"

#include <string>

namespace lumivara::rolls {

// The usable roll lengths of the pipe, in the catalog's row order. A length
// of 0 or less cannot hold pipe and is left out.
RollLengths usableRollLengths(Database& project, const std::string& pipeCode);

} // namespace lumivara::rolls
