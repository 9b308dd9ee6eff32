#pragma once
// The firm's letterhead as an RTF page header, for the documents written
// from print records (the technical report): its logo, name, address,
// phone, e-mail and VAT number, right-aligned at the top of every page.

#include "app/FirmDetails.h"

#include <string>

namespace lumivara {

// "{\header …}"; empty when the firm has no name (the document keeps the
// heading its opening document gives it). A logo that is no readable JPEG
// is left out.
std::string firmLetterhead(const FirmDetails& firm);

} // namespace lumivara
