// Posting an article row: clamp, package rounding, "selez", costs.

#include "quantities/ArticleRules.h"

#include <gtest/gtest.h>

namespace lumivara::quantities {
namespace {

struct RoundingCase {
    const char* what;
    std::int64_t QT, AGGIUNTI, QUANT;
    double conf, CONFEZIONE, multiplo;
    std::int64_t expectedQT, expectedAGGIUNTI, expectedSelez;
};

TEST(ArticleRules, PostingRoundsToWholePacksAndAlwaysEnds) {
    const RoundingCase cases[] = {
        // e = 0 - 23 = -23 -> -13 -> -3 -> 7: three packs of 10
        {"need 23, packs of 10", 0, 0, 23, 1, 10, 1, 30, 0, -1},
        // e = 30 - 23 - 5 = 2 lies in [0, 10): the walk ends at once (it
        // used to take e below 0 and go round forever)
        {"additions within the last pack", 30, 5, 23, 1, 10, 1, 30, 5, -1},
        // e = 30 - 23 - 9 = -2: one more pack
        {"additions beyond the last pack", 30, 9, 23, 1, 10, 1, 40, 9, -1},
        // e = 60 - 23 = 37: down by 10 until below 10 -> 30, e = 7
        {"too many packs come off", 60, 0, 23, 1, 10, 1, 30, 0, -1},
        // e = 30 - 23 + 5 = 12 -> 20, e = 2
        {"negative addition", 30, -5, 23, 1, 10, 1, 20, -5, -1},
        // units + additions below 0: the addition is cut to -QT first, then
        // e = 30 - 0 - 0 ... need 0: down to 0 packs, nothing left
        {"negative addition beyond the units", 30, -40, 0, 1, 10, 1, 0, 0, 0},
        // step 0: no rounding
        {"pack step 0", 7, 0, 23, 1, 0, 1, 7, 0, -1},
        // step 0.4 rounds to 0: no rounding; 2.5 rounds to 2 (halves to even)
        {"pack step below one", 7, 0, 23, 1, 0.4, 1, 7, 0, -1},
        {"pack step 2.5 is 2", 0, 0, 23, 1, 2.5, 1, 24, 0, -1},
        // content 0.5, step 10: e moves by 5; climbs to e = 2 (QT 50)
        {"content below one", 0, 0, 23, 0.5, 10, 1, 50, 0, -1},
        // content 0.5 from above: 30 x 0.5 = 15 -> 10 -> 5, stops below 10
        {"content below one from above", 30, 0, 0, 0.5, 10, 1, 10, 0, -1},
        // content 3, step 10, need 15: e moves by 30, -15 -> 15 -> -15 ...
        // never lands in [0, 10); the fewest units covering 15 are 10
        {"content above one", 0, 0, 15, 3, 10, 1, 10, 0, -1},
        {"content above one from above", 40, 0, 15, 3, 10, 1, 10, 0, -1},
        // not packaged: units stay, only the clamp and "selez" apply
        {"not packaged", 3, -5, 23, 1, 10, 0, 3, -3, -1},
        {"nothing in the bill", 0, 0, 0, 1, 10, 1, 0, 0, 0},
        // absurd package data: huge step or tiny content end at once
        {"huge step", 0, 0, 23, 1, 1e12, 1, 0, 0, 0},
        {"tiny content", 0, 0, 23, 1e-300, 10, 1, 1000000000, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArticleRow row{"X", c.QT, c.AGGIUNTI, c.QUANT, 0, c.conf, c.CONFEZIONE, c.multiplo, 1.0};
        applyPostRules(row);
        EXPECT_EQ(row.QT, c.expectedQT);
        EXPECT_EQ(row.AGGIUNTI, c.expectedAGGIUNTI);
        EXPECT_EQ(row.selez, c.expectedSelez);
        ArticleRow again = row;
        applyPostRules(again);
        EXPECT_EQ(again.QT, row.QT) << "posting twice changes nothing";
    }
}

TEST(ArticleRules, CostsCountAdditionsOnceAndOnlyFromOneUnit) {
    // Pipe roll of 240 m at 1.02 per metre, two rolls for 400 m, one added.
    ArticleRow roll{"PEX16-240", 2, 1, 400, -1, 240, 0, 0, 1.02};
    auto costs = articleCosts(roll);
    ASSERT_TRUE(costs);
    EXPECT_NEAR(costs->Costo, 3 * 240 * 1.02, 1e-9);
    EXPECT_EQ(costs->qt_aggiunti, 3);
    EXPECT_EQ(costs->Scarto, 2 * 240 - 400);
    // Packaged: the addition is inside the packs already. 30 m of edge strip
    // for 23 m plus 5 added: 30 x 0.62, scrap 30 - 23 - 5.
    ArticleRow strip{"FP150", 30, 5, 23, -1, 1, 10, 1, 0.62};
    costs = articleCosts(strip);
    ASSERT_TRUE(costs);
    EXPECT_NEAR(costs->Costo, 18.60, 1e-9);
    EXPECT_EQ(costs->qt_aggiunti, 30);
    EXPECT_EQ(costs->Scarto, 2);
    EXPECT_FALSE(articleCosts(ArticleRow{"Y", 1, -1, 0, -1, 1, 0, 0, 5}));
}

TEST(ArticleRules, DeletingARowIsRefused) {
    std::string refusal;
    EXPECT_FALSE(deleteArticle(refusal));
    EXPECT_EQ(refusal, "Cancellazione non permessa");
}

} // namespace
} // namespace lumivara::quantities
