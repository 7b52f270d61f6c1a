#include "flow/Timer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tasks/Wait.h"

namespace pairwell {

using platform::Time;

void Timer::SetTimer(float time, std::function<void()> onComplete, int loop, bool needDestroy)
{
    // A run left counting would call back on a timer that reads as stopped.
    StopTask(m_Task);
    ++m_RunId;
    OnComplete = std::move(onComplete);
    m_IsPlay = false;
    m_IsPause = false;
    m_UsedTime = 0.0;
    m_NeedDestory = needDestroy;
    SetMaxTime(time);
    m_Loop = loop;
}

void Timer::AddTime(float time)
{
    SetMaxTime(m_MaxTime + time);
}

void Timer::Play()
{
    Begin(false);
}

void Timer::Begin(bool repeat)
{
    StopTask(m_Task);
    ++m_RunId;
    m_UsedTime = 0.0;
    m_IsPlay = true;
    m_IsPause = false;
    m_IsRepeat = repeat;
    m_Task = StartTask(Count());
}

void Timer::Stop()
{
    m_IsPlay = false;
    StopTask(m_Task);
}

bool Timer::RunIsDue() const
{
    // A repeat never ends in the frame its previous run ended in: with a duration of 0 it would
    // otherwise end run after run, nested ever deeper, inside one frame. Play from outside still
    // ends a run of 0 at once.
    const bool endedThisFrame = m_IsRepeat && m_LastRunEndFrame == Time::frameCount();
    return Time::Reached(m_UsedTime, m_MaxTime) && !endedThisFrame;
}

platform::Routine Timer::Count()
{
    while (!RunIsDue()) {
        co_await platform::Wait::EndOfFrame();
        if (!m_IsPause)
            m_UsedTime += Time::deltaTime();
    }
    FinishRun();
}

void Timer::FinishRun()
{
    m_LastRunEndFrame = Time::frameCount();
    const unsigned run = m_RunId;
    // Called on a copy: a callback that sets the timer anew replaces OnComplete while it runs.
    if (const std::function<void()> onComplete = OnComplete)
        onComplete();
    // The callback set the timer anew or restarted it: that decision stands.
    if (m_RunId != run)
        return;
    // A Stop from the callback makes this run the last, whatever Loop says.
    const bool again = m_Loop == -1 || (m_Loop != 0 && --m_Loop >= 1);
    if (again && m_IsPlay) {
        Begin(true);
        return;
    }
    m_IsPlay = false;
    m_UsedTime = m_MaxTime;
    if (m_NeedDestory)
        platform::GameObject::Destroy(this);
}

} // namespace pairwell
