#pragma once

#include "app/Script.h"
#include "app/ScriptInput.h"

#include <optional>
#include <string>
#include <vector>

namespace pairwell {

// Plays a script frame by frame. Each input command (down, move, up, back) takes one frame, a
// tap two (down, then up on the next frame), wait N takes N frames; background, foreground,
// screenshot and dump take none. A screenshot or dump shows the frame drawn last, the one of
// the command before it (before the first frame, that first frame). One that cannot be written
// is logged as "<source>:<line>: ..." and fails the run.
class ScriptRunner {
public:
    ScriptRunner(std::vector<Script::Command> commands, ScriptInput& input, std::string sourceName = "script");

    // Before pointer dispatch, once a frame.
    void Step();
    // After the frame is drawn: saves the screenshots and dumps waiting for a frame.
    void AfterDraw();

    bool Finished() const;
    // A screenshot or dump could not be saved.
    bool Failed() const { return m_Failed; }

private:
    // Runs one command; true when it used up this frame.
    bool Run(const Script::Command& command);

    std::vector<Script::Command> m_Commands;
    ScriptInput& m_Input;
    std::size_t m_Next = 0;
    int m_WaitLeft = 0;
    std::optional<platform::Vector2> m_PendingUp;
    void Save(const Script::Command& command);

    std::string m_SourceName;
    std::vector<Script::Command> m_Saves; // screenshots and dumps asked before any frame was drawn
    bool m_Drawn = false;
    bool m_Failed = false;
};

} // namespace pairwell
