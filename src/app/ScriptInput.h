#pragma once

#include "platform/core/Vector2.h"

#include <string>

namespace pairwell {

// What a script drives: the pointer (positions in the script's reference units, 1080 x 1920,
// origin top left), the back key, the app's trips to the background, screenshots, dumps of the
// UI and the end of the program.
class ScriptInput {
public:
    virtual ~ScriptInput() = default;

    virtual void PointerDown(platform::Vector2 reference) = 0;
    virtual void PointerMove(platform::Vector2 reference) = 0;
    virtual void PointerUp(platform::Vector2 reference) = 0;
    virtual void BackKey() = 0;
    virtual void Background() = 0;
    virtual void Foreground() = 0;
    // The frame just drawn as PNG; false when it could not be saved.
    virtual bool Screenshot(const std::string& file) = 0;
    // The active UI objects as JSON; false when the file could not be written.
    virtual bool Dump(const std::string& file) = 0;
    virtual void Quit() = 0;
};

} // namespace pairwell
