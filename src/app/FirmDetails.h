#pragma once
// The identity of the firm that sends the bill as its offer: name, address,
// phone, e-mail, VAT number, logo and the currency of its prices. They are
// the firm's own settings, kept per user beside the language (the catalog's
// firm settings come from the catalog maker and are restored with it), and
// printed in the letterhead of the documents.

#include <string>

namespace lumivara {

struct FirmDetails {
    std::string name;
    std::string address; // may span lines
    std::string phone, email, vatNumber;
    std::string logo;     // a JPEG file; empty for none
    std::string currency = "€";
};

// From the per-user configuration file (languageConfigPath()); what the
// file lacks keeps the defaults above.
FirmDetails readFirmDetails();
FirmDetails readFirmDetails(const std::string& configPath);
// Writes every detail, keeping the file's other lines; false when it cannot.
bool writeFirmDetails(const FirmDetails& details);
bool writeFirmDetails(const std::string& configPath, const FirmDetails& details);

} // namespace lumivara
