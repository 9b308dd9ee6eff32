#include "calc/CircuitOverride.h"

#include <gtest/gtest.h>

using namespace lumivara;

// Spacings 150 mm (occupied, Pra/Teo 1.1) and 100 mm (perimeter, no rule: 1):
// pipe per m² 1.1/0.15 = 7.333 and 1/0.10 = 10. Supply length 6 m.
TEST(CircuitOverride, SurfacesAndLengthsAsTheKindAndModeSay) {
    using K = CircuitKind;
    using F = FixedCircuitValue;
    using S = LengthShare;
    struct Case {
        const char* name;
        K kind;
        F fixed;
        S share;
        double So, Sp, total;                    // given
        double expectSo, expectSp, expectTotal;  // expected
    } cases[] = {
        // 7.333·12 + 10·3 = 118 m of coil, 124 m in all.
        {"mixed, surfaces fixed", K::Mixed, F::Surface, S::OccupiedOnly, 12, 3, 0, 12, 3, 124},
        // An occupied circuit drops its perimeter surface: 7.333·12 + 6 = 94 m.
        {"occupied, surfaces fixed", K::Occupied, F::Surface, S::OccupiedOnly, 12, 3, 0, 12, 0, 94},
        // 80 − 6 = 74 m of coil: 74/7.333 = 10.09 m².
        {"occupied, length fixed", K::Occupied, F::Length, S::OccupiedOnly, 12, 0, 80, 10.0909, 0, 80},
        // 74/10 = 7.4 m².
        {"perimeter, length fixed", K::Perimeter, F::Length, S::OccupiedOnly, 0, 3, 80, 0, 7.4, 80},
        // (74 − 30)/7.333 = 6 m², the perimeter keeps its 3 m².
        {"mixed, occupied surface follows", K::Mixed, F::Length, S::OccupiedOnly, 12, 3, 80, 6, 3, 80},
        // 20 − 6 = 14 m is less than the perimeter's 30 m: all on the perimeter, 1.4 m².
        {"mixed, occupied surface would go negative", K::Mixed, F::Length, S::OccupiedOnly, 12, 3, 20, 0, 1.4, 20},
        // (74 − 88)/10 < 0 is refused (below); (104 − 88)/10 = 1.6 m².
        {"mixed, perimeter surface follows", K::Mixed, F::Length, S::PerimeterOnly, 12, 3, 110, 12, 1.6, 110},
        // Coil 88 + 30 = 118 m shared 88:30; 74 m gives 55.19 and 18.81 m → 7.526 and 1.881 m².
        {"mixed, both in proportion", K::Mixed, F::Length, S::Proportional, 12, 3, 80, 7.5254, 1.8814, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircuitOverrideInput in{c.kind, c.fixed, c.share, 150, 100, 1.1, 1, c.So, c.Sp, 6, c.total};
        CircuitOverrideResult r = recomputeCircuit(in);
        ASSERT_FALSE(r.refusal.has_value());
        EXPECT_NEAR(r.occupiedArea, c.expectSo, 1e-3);
        EXPECT_NEAR(r.perimeterArea, c.expectSp, 1e-3);
        EXPECT_NEAR(r.totalLength, c.expectTotal, 1e-9);
        EXPECT_NEAR(r.coilLength, r.totalLength - 6, 1e-9);
    }
}

TEST(CircuitOverride, RefusesWhatCannotBeLaid) {
    CircuitOverrideInput shorter{CircuitKind::Occupied, FixedCircuitValue::Length, LengthShare::OccupiedOnly,
                                 150, 100, 1, 1, 12, 0, 6, 5};
    EXPECT_EQ(recomputeCircuit(shorter).refusal, 86040_msg);
    CircuitOverrideInput negative{CircuitKind::Mixed, FixedCircuitValue::Length, LengthShare::PerimeterOnly,
                                  150, 100, 1.1, 1, 12, 3, 6, 80};
    EXPECT_EQ(recomputeCircuit(negative).refusal, 86041_msg);
}

TEST(CircuitOverride, FlagsOfAFixedCircuit) {
    EXPECT_EQ(fixedCircuitFlags(kProgramCircuitFlags), "01100");
    EXPECT_EQ(fixedCircuitFlags("1"), "11100");
    EXPECT_EQ(fixedCircuitFlags("20011X7"), "21100X7");
}
