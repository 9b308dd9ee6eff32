/*
 * Turns a number into the text the windows show, via the core's shownNumber.
 */
#include "ui/NumberDisplay.h"

#include "app/Numbers.h"

namespace lumivara::ui {

QString displayNumber(double value, int decimals) { return QString::fromStdString(shownNumber(value, decimals)); }

} // namespace lumivara::ui
