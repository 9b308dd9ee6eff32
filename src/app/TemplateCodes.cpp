/*
 * Maps a template letter to its 1-based position in a fixed letter list; case matters.
 */
#include "app/TemplateCodes.h"

#include <string_view>

namespace lumivara {

int templateCodeOfLetter(char letter) {
    static constexpr std::string_view letters = "LSlKDJQWwMmPVv";
    auto pos = letters.find(letter);
    // Example: 'S' sits at index 1 and gives 2; 'x' is absent and gives 0.
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

} // namespace lumivara
