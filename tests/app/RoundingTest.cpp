#include "app/Numbers.h"

#include <gtest/gtest.h>

namespace lumivara {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{85.5, 86}, {84.5, 84}, {2.5, 2}, {3.5, 4}, {-2.5, -2},
                                               {84.49, 84}, {84.51, 85}, {0.0, 0}, {43.46, 43}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(roundHalfToEven(value), expected) << value;
}

} // namespace
} // namespace lumivara
