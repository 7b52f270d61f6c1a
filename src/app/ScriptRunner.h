#pragma once

#include "app/Script.h"
#include "app/ScriptInput.h"

#include <optional>
#include <string>
#include <vector>

namespace pairwell {

// Plays a script frame by frame. Each input command (down, move, up, back) takes one frame, a
// tap two (down, then up on the next frame), wait N takes N frames; background, foreground and
// screenshot take none, so they apply to the frame of the command that follows them.
class ScriptRunner {
public:
    ScriptRunner(std::vector<Script::Command> commands, ScriptInput& input);

    // Before pointer dispatch, once a frame.
    void Step();
    // After the frame is drawn: saves the screenshots asked for in this frame.
    void AfterDraw();

    bool Finished() const;
    // A screenshot could not be saved.
    bool Failed() const { return m_Failed; }

private:
    // Runs one command; true when it used up this frame.
    bool Run(const Script::Command& command);

    std::vector<Script::Command> m_Commands;
    ScriptInput& m_Input;
    std::size_t m_Next = 0;
    int m_WaitLeft = 0;
    std::optional<platform::Vector2> m_PendingUp;
    std::vector<std::string> m_Screenshots;
    bool m_Failed = false;
};

} // namespace pairwell
