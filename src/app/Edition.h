#pragma once

#include <string>

namespace lumivara {

// The edition code: LUMIVARA_EDITION when set, else "Edition=" of
// edition.conf in the program folder, else "CQVZ".
std::string editionCode(const std::string& programFolder);

} // namespace lumivara
