#pragma once
// The floor and ceiling library of the data database: structures (`elenco`)
// and their layers (`tabcalc`), whose transmittance `KNORM` follows from the
// layers as for the archived structures.

#include "heatloss/HeatLossCalculation.h"
#include "heatloss/HeatLossRecords.h"

#include <string>
#include <vector>

namespace lumivara {

class Database;

// The layers of library structure `NFILE`, in `posiz` order.
std::vector<Layer> libraryLayers(Database& data, const std::string& NFILE);

// Recomputes the structure's layers (`r`, `rv`, `ds`) and its `KNORM` from
// them (or from its ALFA/BETA), stored in one transaction.
Transmittance RecomputeLibraryStructure(Database& data, const std::string& NFILE);

// `resistenza`: 1 / KNORM, or 0 for a structure that lets nothing through.
double libraryResistance(double KNORM);

} // namespace lumivara
