#pragma once
// Blocks of the printout list and masks of the mask document are introduced
// by a directive: "<", a name, "(", an argument, ")" and one more character
// (normally ">").

#include <optional>
#include <string>
#include <string_view>

namespace lumivara {

// An 8-bit text read character by character.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : text_(text) {}
    bool atEnd() const { return position_ >= text_.size(); }
    // The character `ahead` places on; '\0' past the end.
    char peek(std::size_t ahead = 0) const;
    char next() { return text_[position_++]; }
    void skip(std::size_t count);
    // The text up to `stop`, which is read but not returned; the rest of the
    // text when `stop` does not come.
    std::string takeUntil(char stop);
    std::size_t position() const { return position_; }
    void moveTo(std::size_t position) { position_ = position; }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

struct Directive {
    std::string name;
    std::string argument;
};

// Reads a directive whose "<" has just been read. A name is a run of letters
// followed by "("; the argument ends at ")" on the same line. When the text
// is no directive nothing is consumed.
std::optional<Directive> readDirective(TextCursor& in);

} // namespace lumivara
