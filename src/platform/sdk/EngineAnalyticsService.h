#pragma once

#include "platform/sdk/SdkValue.h"

#include <string>

namespace pairwell::platform {

// The engine's own analytics service. Reports made while it is off are dropped.
class EngineAnalyticsService {
public:
    virtual ~EngineAnalyticsService() = default;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    // False when dropped.
    virtual bool CustomEvent(const std::string& name, const SdkParameters& parameters = {}) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

} // namespace pairwell::platform
