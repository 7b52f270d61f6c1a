#pragma once

#include <cstdint>

namespace pairwell {

// The ladder of reduced link rules the tutorial teaches; each level allows all levels above it.
enum class LinkType : std::int32_t {
    None = 0,
    NearHorizontal = 1,
    NearFreedom = 2,
    LinkHorizontal = 3,
    LinkFreedom = 4,
    BridgeStepLine = 5,
    Freedom = 6,
};

} // namespace pairwell
