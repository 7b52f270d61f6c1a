/*
 * Recovers the decimal price behind a float by writing it as shortest text and reading that back
 * as a double.
 */
#include "analytics/PurchasePrice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace pairwell {

double PurchasePrice::Exact(float price)
{
    if (!std::isfinite(price))
        return 0.0;
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, price);
    double exact = 0.0;
    std::from_chars(text, written.ptr, exact);
    return exact;
}

int PurchasePrice::Cents(float price)
{
    // The cast truncates, so rounding comes first: 19.99 * 100 is 1998.99... as a double and would
    // become 1998.
    const double cents = std::round(Exact(price) * 100.0);
    constexpr double limit = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(cents, -limit, limit));
}

} // namespace pairwell
