#pragma once
// Numbers as the windows show them: the core's rule (app/Numbers.h,
// shownNumber) as a QString, so the pages and the command line agree.

#include <QString>

namespace lumivara::ui {

QString displayNumber(double value, int decimals);

} // namespace lumivara::ui
