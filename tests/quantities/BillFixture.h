#pragma once
// A copy of the template project beside a copy of the demo catalog, the
// catalog attached as when the project is open, and a small house to bill.

#include "TestSupport.h"
#include "data/Database.h"

#include <string>

namespace lumivara::test {

class BillFixture {
public:
    BillFixture();

    // Runs statements on the catalog copy while it is not attached.
    void changeCatalog(const std::string& sql);
    void attach();

    // Three rooms on two manifolds, seven circuits, the rolls of PE-Xa 16:
    //  1 "Soggiorno" cement screed (B30P16C, PB30): SupT 36, Suppan 32,
    //    perimeter 26, screed 45 mm; circuits 95, 90, 85 m on PT
    //  2 "Bagno" anhydrite (B30P16A, PB30): SupT 6, Suppan 5, no perimeter
    //    stored, screed 35 mm; one circuit of 40 m on P1, left without a roll
    //  3 "Taverna" flat panel, cement (L30P16C, PL30): SupT 48, Suppan 44,
    //    perimeter 28, no screed of its own (the system's 45 mm); circuits
    //    100, 98, 60 m on P1
    // PT: 3 circuits, type 'Collettore 1" con detentori'. P1: 4 circuits, one
    // double connection, three low-temperature ones, no type.
    // Rolls of 240 m: circuits 1+2 (scarto 55), 3+5 (55), 6+7 (82).
    void fillHouse();

    Database project;
    std::string catalogPath, dataPath;

private:
    ScratchFolder folder_;
};

} // namespace lumivara::test
