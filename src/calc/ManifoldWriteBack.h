#pragma once
// The manifold results of the last calculation into "TXCollettori", and the
// supply temperature it chose.

#include "calc/WorkingArrays.h"

#include <string>

namespace lumivara {

class ProjectCalculation;
class TDMPannNew;

// Every manifold's supply temperature, index drop (daPa; 5 kPa more for the
// edition "MIRADOR_ESP"), flow (kg/h), circuits, index pipe drop (daPa) and type.
void WriteManifoldResults(TDMPannNew& module, const WorkingArrays& arrays, const std::string& edition);

// The supply temperature chosen automatically goes into the project: the
// manifolds' temperatures and the design temperature of the general data.
// True when a stored value changed (opening a project chooses again what it
// had already chosen).
bool storeSupplyChange(TDMPannNew& module, const ProjectCalculation& calc);

} // namespace lumivara
