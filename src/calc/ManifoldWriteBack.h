#pragma once
// The manifold results of the last calculation into "TXCollettori", and the
// supply temperature it chose.

#include "calc/WorkingArrays.h"

#include <string>

namespace lumivara {

class ProjectCalculation;
class TDMPannNew;

// The margin one edition adds to a manifold's index drop wherever it stores
// or prints it (kPa): 5 for "MIRADOR_ESP", 0 for the others.
double manifoldDropMargin(const std::string& edition);

// Every manifold's supply temperature, index drop (daPa, with the edition's
// margin), flow (kg/h), circuits, index pipe drop (daPa) and type.
void WriteManifoldResults(TDMPannNew& module, const WorkingArrays& arrays, const std::string& edition);

// The supply temperature chosen automatically goes into the project: the
// manifolds' temperatures and the design temperature of the general data.
// True when a stored value changed (opening a project chooses again what it
// had already chosen).
bool storeSupplyChange(TDMPannNew& module, const ProjectCalculation& calc);

} // namespace lumivara
