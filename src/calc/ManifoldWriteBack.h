#pragma once
// The manifold results of the last calculation into "TXCollettori".

#include "calc/WorkingArrays.h"

#include <string>

namespace lumivara {

class TDMPannNew;

// Every manifold's supply temperature, index drop (daPa; 5 kPa more for the
// edition "MIRADOR_ESP"), flow (kg/h), circuits, index pipe drop (daPa) and type.
void WriteManifoldResults(TDMPannNew& module, const WorkingArrays& arrays, const std::string& edition);

} // namespace lumivara
