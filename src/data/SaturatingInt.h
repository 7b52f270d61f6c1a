#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pairwell {

// Sums of stored counts stop at the ends of int: a stored value may be anything, and a sum
// that wrapped would turn a huge count into a negative one.
class SaturatingInt {
public:
    static constexpr int Add(int value, int addValue)
    {
        const std::int64_t sum = std::int64_t{value} + addValue;
        return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    }
};

} // namespace pairwell
