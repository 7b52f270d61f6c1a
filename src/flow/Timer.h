#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"

#include <functional>

namespace pairwell {

// A count-up clock on the frame clock: calls OnComplete when MaxTime seconds of scaled game
// time have passed, optionally again and again (Loop: -1 forever, n >= 1 runs in all, anything
// else one run). Counting happens at the end of each frame, so a run of d seconds ends at the
// first frame end at or after d. A duration of 0 ends a run inside Play; an endless timer
// (Loop -1) of duration 0 gives one run per frame, not an endless loop inside one frame.
class Timer : public platform::ComponentBase<Timer> {
public:
    std::function<void()> OnComplete;

    // Sets up without starting; a run under way stops.
    void SetTimer(float time, std::function<void()> onComplete, int loop = 0, bool needDestroy = false);
    // Works during a run; MaxTime never goes below 0.
    void AddTime(float time);
    // Starts a run from 0, dropping one under way without calling back.
    void Play();
    void Stop();
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }

    float MaxTime() const { return m_MaxTime; }
    void SetMaxTime(float time) { m_MaxTime = time < 0.0f ? 0.0f : time; }
    float UsedTime() const { return static_cast<float>(m_UsedTime); }
    void SetUsedTime(float time) { m_UsedTime = time; }
    bool IsPlay() const { return m_IsPlay; }
    void SetIsPlay(bool play) { m_IsPlay = play; }
    bool IsPause() const { return m_IsPause; }
    void SetIsPause(bool pause) { m_IsPause = pause; }
    int Loop() const { return m_Loop; }
    void SetLoop(int loop) { m_Loop = loop; }
    float RemainTime() const { return m_MaxTime - UsedTime(); }

private:
    void Begin(bool repeat);
    platform::Routine Count();
    bool RunIsDue() const;
    void FinishRun();

    float m_MaxTime = 0.0f;
    double m_UsedTime = 0.0; // summed frame by frame; double keeps long runs on the frame
    bool m_IsPlay = false;
    bool m_IsPause = false;
    int m_Loop = 0;
    bool m_NeedDestory = false;
    long long m_LastRunEndFrame = -1;
    bool m_IsRepeat = false; // the run was started by the loop, not by Play
    platform::TaskHandle m_Task;
    unsigned m_RunId = 0; // changes with every SetTimer and every run started
};

} // namespace pairwell
