#pragma once
// Texts the program keeps in Italian because they are stored or compared as
// they are (result notes and warnings, room checks, a refused delete). What
// the user reads goes through the catalog: each such text has its message, and
// displayText() shows that message in any language but Italian.

#include "app/MessageId.h"

#include <span>
#include <string>
#include <string_view>

namespace lumivara {

struct FixedText {
    std::string_view text;
    MessageId message;
};

// Every fixed text the program shows, with the message shown for it.
std::span<const FixedText> fixedTexts();

// The text in the user's language: unchanged in Italian; otherwise each fixed
// text inside it (a note joins several) is replaced by its message.
std::string displayText(std::string_view stored);

} // namespace lumivara
