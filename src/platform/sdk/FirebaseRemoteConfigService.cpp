#include "platform/sdk/FirebaseRemoteConfigService.h"

#include <fmt/format.h>

namespace pairwell::platform {

namespace {

struct DefaultTextOf {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int64_t v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
};

} // namespace

std::string FirebaseRemoteConfigService::DefaultText(const DefaultValue& value)
{
    return std::visit(DefaultTextOf{}, value);
}

} // namespace pairwell::platform
