/*
 * Reads text through TextCursor, where reads past the end are clamped or give '\0'. It recognises
 * a directive only when its whole form is present, and otherwise leaves the cursor where it was.
 */
#include "reports/Directive.h"

#include <algorithm>

namespace lumivara {

char TextCursor::peek(std::size_t ahead) const {
    const std::size_t at = position_ + ahead;
    return at < text_.size() ? text_[at] : '\0';
}

void TextCursor::skip(std::size_t count) { position_ = std::min(text_.size(), position_ + count); }

std::string TextCursor::takeUntil(char stop) {
    const std::size_t found = text_.find(stop, position_);
    const std::size_t end = found == std::string_view::npos ? text_.size() : found;
    std::string taken(text_.substr(position_, end - position_));
    // The stop character is consumed. When it is absent, end + 1 would pass the end of the text,
    // hence the clamp.
    position_ = std::min(text_.size(), end + 1);
    return taken;
}

namespace {
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
} // namespace

std::optional<Directive> readDirective(TextCursor& in) {
    const std::string_view text = in.text();
    std::size_t at = in.position();
    const std::size_t nameStart = at;
    while (at < text.size() && isLetter(text[at]))
        ++at;
    // Only the local index has moved so far, so a failed match consumes nothing.
    if (at == nameStart || at >= text.size() || text[at] != '(')
        return std::nullopt;
    const std::size_t argumentStart = at + 1;
    const std::size_t argumentEnd = text.find_first_of(")\r\n", argumentStart);
    if (argumentEnd == std::string_view::npos || text[argumentEnd] != ')')
        return std::nullopt;
    Directive directive{std::string(text.substr(nameStart, at - nameStart)),
                        std::string(text.substr(argumentStart, argumentEnd - argumentStart))};
    // For "ab(x)>rest" the directive is "ab" with argument "x", and the cursor ends on "r". A ")"
    // that comes after a line break does not close the argument.
    in.moveTo(argumentEnd + 1);
    in.skip(1);
    return directive;
}

} // namespace lumivara
