#pragma once

namespace lumivara {

// The code number of a template letter of the print engine ("L" 1 … "v" 14);
// any other character gives 0.
int templateCodeOfLetter(char letter);

} // namespace lumivara
