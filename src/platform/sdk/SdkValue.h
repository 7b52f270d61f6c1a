#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pairwell::platform {

// A parameter value as the analytics services take it; monostate is a value with no content.
using SdkValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
// Parameters in the order they are given.
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;
// Parameters of the services that take text only.
using SdkTextParameters = std::vector<std::pair<std::string, std::string>>;

} // namespace pairwell::platform
