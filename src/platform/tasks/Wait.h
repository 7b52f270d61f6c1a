#pragma once

#include "platform/core/AsyncOperation.h"

#include <functional>
#include <memory>

namespace pairwell::platform {

// What a task waits for, used as `co_await Wait::Seconds(0.5f);` inside a Routine.
//  - Frame: resumes in the Tasks phase of the next frame.
//  - Seconds: scaled game time (time scale 0 holds it); resumes in the Tasks phase of the first
//    later frame by which that much time has passed, so always at least one frame.
//  - Realtime: the same on unscaled time.
//  - EndOfFrame: resumes in the Destroy phase of this frame, before destruction runs (asked
//    during that phase itself, or between frames: the next frame's).
//  - Until / While: checked in the Tasks phase of each later frame; no wait at all when the
//    condition already holds.
//  - For: an async operation; no wait when it is already done or null, otherwise it resumes
//    in the first Tasks phase that finds it done.
class Wait {
public:
    enum class Kind { Frame, Seconds, Realtime, EndOfFrame, Until, Operation };

    static Wait Frame() { return Wait(Kind::Frame); }
    static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
    static Wait Realtime(float seconds) { return Wait(Kind::Realtime, seconds); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);
    static Wait For(std::shared_ptr<AsyncOperation> operation);

    Kind kind() const { return m_Kind; }
    float seconds() const { return m_Seconds; }
    // True when there is nothing to wait for.
    bool IsReady() const;
    bool ConditionHolds() const { return m_Condition && m_Condition(); }
    const std::shared_ptr<AsyncOperation>& operation() const { return m_Operation; }

private:
    explicit Wait(Kind kind, float seconds = 0.0f) : m_Kind(kind), m_Seconds(seconds) {}

    Kind m_Kind;
    float m_Seconds = 0.0f;
    std::function<bool()> m_Condition;
    std::shared_ptr<AsyncOperation> m_Operation;
};

} // namespace pairwell::platform
