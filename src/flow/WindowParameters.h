#pragma once

#include "data/GameMode.h"
#include "platform/core/Log.h"
#include "shell/UIBase.h"

#include <any>
#include <cstdint>

namespace pairwell {

// Reading what ShowUI passed to a window.
class WindowParameters {
public:
    // The first parameter as a GameMode (also given as its number); Classic, logged, when it is
    // missing or of another type.
    static GameMode Mode(const UIBase::ParamList& Parm, const char* window)
    {
        if (!Parm.empty()) {
            if (const auto* mode = std::any_cast<GameMode>(&Parm.front()))
                return *mode;
            if (const auto* number = std::any_cast<std::int32_t>(&Parm.front()))
                return static_cast<GameMode>(*number);
        }
        platform::Log::Warning("{} OnShow: no game mode among the parameters; Classic is used", window);
        return GameMode::Classic;
    }
};

} // namespace pairwell
