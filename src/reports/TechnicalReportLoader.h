#pragma once
// Gathers what the technical report prints from the open project: its
// header, rooms, circuits, manifolds and supply runs with the catalog's
// descriptions, and the edition's settings.

#include "reports/TechnicalReportData.h"

namespace lumivara {

class TDMPannNew;

TechnicalReportData loadTechnicalReportData(TDMPannNew& project);

} // namespace lumivara
