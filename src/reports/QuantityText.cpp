/*
 * Formats numbers and ISO dates as report text, taking the separators from the process's language.
 */
#include "reports/QuantityText.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/Process.h"
#include "reports/RtfMerge.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

std::string withDecimalSeparator(std::string digits) {
    std::replace(digits.begin(), digits.end(), '.', documentNumberStyle(process().language).decimalSeparator);
    return digits;
}

std::string quantityText(double value, int decimals) {
    // The negated test also sends NaN to the empty text.
    if (!(std::fabs(value) >= 0.001))
        return "";
    return withDecimalSeparator(formatFixed(value, decimals));
}

std::string quantityText(double value, QuantityKind kind) {
    return quantityText(value, kind == QuantityKind::Flow ? 2 : 0);
}

std::string thousandsText(double value) {
    std::string digits = formatFixed(std::fabs(value), 0);
    // Marks are inserted from the right at every third position: "1234567" gets them at 4 and then
    // 1, giving "1,234,567".
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, documentNumberStyle(process().language).thousandsSeparator);
    // The sign is added apart from the digits, so -0.4 rounds to "0" and gets no sign.
    return (value <= -0.5 ? "-" : "") + digits;
}

std::string dateText(const std::string& isoDate) {
    // Shorter texts and texts without dashes at 4 and 7 come back unchanged.
    if (isoDate.size() < 10 || isoDate[4] != '-' || isoDate[7] != '-')
        return isoDate;
    const std::string separator = effectiveLanguage(process().language) == 4 ? "." : "/";
    return isoDate.substr(8, 2) + separator + isoDate.substr(5, 2) + separator + isoDate.substr(0, 4);
}

} // namespace lumivara
