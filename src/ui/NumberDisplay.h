#pragma once
// Numbers as the windows show them: fixed decimals with ".", and no minus
// sign on a value that rounds to zero ("-0" reads as a fault to a designer).

#include <QString>

namespace lumivara::ui {

QString displayNumber(double value, int decimals);

} // namespace lumivara::ui
