#pragma once
// What the user chose for a bill of quantities document (the print options
// dialog, or the defaults of the command-line tool).

#include <string>
#include <vector>

namespace lumivara {

struct BillPrintOptions {
    int descriptionKind = 0; // 0 short and long description, 1 short only
    bool showPrices = true;
    bool showTransport = false;
    bool showDiscount = false;
    bool executiveQuantities = true; // quantities in whole packs
    bool showVAT = true;
    bool printRolls = false; // the installer's page of pipe rolls, not the customer's
    std::vector<std::string> attachments; // attachment names, in print order
};

} // namespace lumivara
