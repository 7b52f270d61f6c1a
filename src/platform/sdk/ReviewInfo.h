#pragma once

#include <cstdint>

namespace pairwell::platform {

// What a review flow is launched with. Issued by the review service for one launch only.
struct ReviewInfo {
    std::uint64_t flowId = 0;

    bool operator==(const ReviewInfo&) const = default;
};

} // namespace pairwell::platform
