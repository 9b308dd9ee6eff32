#include "rolls/SimAnneal.h"

#include "app/Numbers.h"

#include <cmath>

namespace lumivara::rolls {

int SimAnneal::acceptancePercent(double x) const {
    if (!(temperature_ > 0.0))
        return 0;
    // A temperature so low that 0.1 T underflows gives -inf and e = 0.
    const double exponent = -x / (0.1 * temperature_);
    // Below -6, 100 e is under 0.25 and rounds to 0. The temperature falls
    // with a factorial, so most tests of a run end here without exp, whose
    // underflow handling is slow.
    if (exponent < -6.0)
        return 0;
    double e = std::exp(exponent);
    return static_cast<int>(roundHalfToEven(100.0 * e));
}

bool SimAnneal::accepts(double x, RandomGenerator& random) const {
    if (x <= 0.0)
        return true;
    int p = acceptancePercent(x);
    return static_cast<int>(random.next(100)) <= p;
}

} // namespace lumivara::rolls
