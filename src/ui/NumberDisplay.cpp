#include "ui/NumberDisplay.h"

#include "app/Numbers.h"

#include <algorithm>

namespace lumivara::ui {

QString displayNumber(double value, int decimals) {
    QString text = QString::fromStdString(formatFixed(value, decimals));
    const bool zero = std::none_of(text.begin(), text.end(), [](QChar c) { return c >= '1' && c <= '9'; });
    if (zero && text.startsWith('-'))
        text.remove(0, 1);
    return text;
}

} // namespace lumivara::ui
