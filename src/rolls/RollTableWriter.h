#pragma once
// Stores the rolls of one pipe in the project: a "TXROTOLI" row per roll and,
// for each circuit on it, the roll's ID and the circuit's length.

#include "data/Database.h"
#include "rolls/ListaRisorse.h"

#include <string>

namespace lumivara::rolls {

// All or nothing, in one transaction. Each circuit gets the ID of the row
// just inserted for its roll, so the pairing does not depend on the order
// in which rows would be read back.
void writePipeRolls(Database& project, const std::string& pipeCode, const ListaRisorse& rolls,
                    const RollLengths& rollLengths);

} // namespace lumivara::rolls
