/*
 * Moves a tween along its own timeline, a delay followed by loops. Steps, forward jumps and
 * completion run through AdvanceTo, which renders and can fire callbacks; going back runs through
 * RewindTo, which only renders. Both place m_Position and leave showing the state to the
 * subclass's Render. A callback may kill or move its own tween, so those operations raise
 * m_Version, and code already under way compares it after calling out and stops if it differs.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pairwell::platform {

Tween::~Tween() = default;

void Tween::Play()
{
    if (m_Active)
        m_Playing = true;
}

void Tween::Pause()
{
    if (m_Active)
        m_Playing = false;
}

void Tween::TogglePause() { m_Active && m_Playing ? Pause() : Play(); }

void Tween::Kill(bool complete)
{
    if (!m_Active)
        return;
    if (complete && !m_Complete) {
        const bool autoKill = m_AutoKill;
        m_AutoKill = false; // killed here, once, below
        Complete();
        m_AutoKill = autoKill;
        // An OnComplete callback may have killed the tween already; going on would fire OnKill
        // twice.
        if (!m_Active)
            return;
    }
    m_Active = false;
    ++m_Version;
    Fire(m_OnKill, m_Version);
}

void Tween::EndSilently()
{
    m_Active = false;
    ++m_Version;
}

void Tween::Complete()
{
    if (!m_Active || m_Complete)
        return;
    ++m_Version;
    // With two loops done, m_Loops becomes 3, which gives FullDuration a finite end to advance to.
    if (m_Loops < 0) // an endless tween ends with the loop it is in
        m_Loops = m_CompletedLoops + 1;
    AdvanceTo(FullDuration(), true);
}

void Tween::Restart(bool includeDelay)
{
    if (!m_Active)
        return;
    ++m_Version;
    // m_Started is not reset, so a tween that had started keeps the start values it read the first
    // time and does not fire OnStart again.
    RewindTo(includeDelay ? 0.0 : m_Delay);
    m_Playing = true;
}

void Tween::Goto(float time, bool andPlay)
{
    if (!m_Active)
        return;
    ++m_Version;
    m_Playing = andPlay;
    SeekTo(m_Delay + std::max(0.0, static_cast<double>(time)), true);
}

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops)
        return static_cast<float>(LoopDuration());
    if (m_Loops < 0)
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(LoopDuration() * m_Loops);
}

float Tween::Elapsed() const { return static_cast<float>(std::max(0.0, m_Position - m_Delay)); }

double Tween::FullDuration() const
{
    if (m_Loops < 0)
        return std::numeric_limits<double>::infinity();
    return m_Delay + LoopDuration() * m_Loops;
}

bool Tween::Fire(const Callback& callback, unsigned version)
{
    if (callback) {
        const Callback copy = callback; // the callback may replace itself
        ++s_CallbacksRunning;
        copy();
        --s_CallbacksRunning;
    }
    return Unchanged(version);
}

void Tween::Step(double dt)
{
    if (!m_Active)
        return;
    if (!TargetAlive()) {
        EndSilently();
        return;
    }
    if (m_Playing && !m_Complete)
        AdvanceTo(m_Position + dt, true);
}

void Tween::SeekTo(double position, bool fire)
{
    if (position < m_Position)
        RewindTo(position);
    else
        AdvanceTo(position, fire);
}

void Tween::AdvanceTo(double position, bool fire)
{
    if (!m_Active || m_Complete)
        return;
    const unsigned version = m_Version;
    if (position < m_Delay - Epsilon) {
        m_Position = position;
        return;
    }
    // Startup comes before OnStart and the first Render, and may itself end the tween when the
    // target is gone.
    if (!m_Started) {
        m_Started = true;
        Startup();
        if (!Unchanged(version) || (fire && !Fire(m_OnStart, version)))
            return;
    }
    // Loop ends on the way are rendered one by one. With a delay of 0.5, loops of 1 and a jump
    // from 0 to 2.7, this renders the ends at 1.5 and 2.5, then 0.2 into loop 2.
    while (true) {
        const double duration = LoopDuration();
        const double loopStart = m_Delay + m_CompletedLoops * duration;
        const double loopEnd = loopStart + duration;
        if (position < loopEnd - Epsilon) {
            m_Position = position;
            Render(std::max(0.0, position - loopStart), m_CompletedLoops, fire);
            if (Unchanged(version) && fire)
                Fire(m_OnUpdate, version);
            return;
        }
        m_Position = loopEnd;
        Render(duration, m_CompletedLoops, fire);
        if (!Unchanged(version))
            return;
        if (LoopDuration() > duration + Epsilon) // steps were added on the way: the loop goes on
            continue;
        if (!FinishLoop(version, fire))
            return;
        if (duration <= Epsilon) // an endless loop of no length turns once a step
            return;
    }
}

// After the end of a loop was rendered: counts it and starts the next one. False when the
// tween is done or was changed by a callback.
bool Tween::FinishLoop(unsigned version, bool fire)
{
    ++m_CompletedLoops;
    const bool last = m_Loops >= 0 && m_CompletedLoops >= m_Loops;
    if (last)
        m_Complete = true;
    if (fire && !(Fire(m_OnUpdate, version) && Fire(m_OnStepComplete, version)))
        return false;
    if (last) {
        if (fire && !Fire(m_OnComplete, version))
            return false;
        // A tween with a parent stays active at its end, so that it can still be rewound and
        // played again.
        if (m_AutoKill && !m_Parent)
            Kill();
        return false;
    }
    BeginLoop(m_CompletedLoops);
    return Unchanged(version);
}

void Tween::RewindTo(double position)
{
    m_Complete = false;
    position = std::max(0.0, position);
    if (position < m_Delay) {
        m_CompletedLoops = 0;
        m_Position = position;
        if (m_Started)
            Render(0.0, 0, false);
        return;
    }
    if (!m_Started) {
        m_Position = position;
        return;
    }
    const double duration = LoopDuration();
    // With a delay of 0.5, loops of 2 and position 5, 4.5 / 2 gives loop 2, shown at 0.5. Loops of
    // no length would divide by zero and are taken as loop 0.
    int loop = duration > Epsilon ? static_cast<int>(std::floor((position - m_Delay) / duration)) : 0;
    if (m_Loops >= 0)
        loop = std::min(loop, m_Loops - 1);
    m_CompletedLoops = loop;
    m_Position = position;
    Render(std::clamp(position - m_Delay - loop * duration, 0.0, duration), loop, false);
}

void Tween::CollectEvents(double from, double to, std::vector<double>& out) const
{
    // Both bounds are excluded. With a delay of 1, three loops of 2 and the range 0 to 6, the
    // delay and loop ends add 1, 3 and 5, while 7 falls outside. The result is unsorted, since a
    // loop's end goes in before the events inside it.
    const auto add = [&](double t) {
        if (t > from && t < to)
            out.push_back(t);
    };
    add(m_Delay);
    const double duration = LoopDuration();
    if (duration <= Epsilon || to <= m_Delay)
        return;
    const int first = std::max(0, static_cast<int>(std::floor((from - m_Delay) / duration)));
    int last = static_cast<int>(std::floor((to - m_Delay) / duration));
    if (m_Loops >= 0)
        last = std::min(last, m_Loops - 1);
    for (int loop = first; loop <= last; ++loop) {
        const double loopStart = m_Delay + loop * duration;
        add(loopStart + duration);
        std::vector<double> inner;
        CollectLoopEvents(from - loopStart, to - loopStart, IsYoyoBackwards(loop), inner);
        for (double t : inner)
            add(loopStart + t);
    }
}

void Tween::Release()
{
    m_Active = false;
    // Cleared without being called: a callable that captured a shared pointer to its own tween
    // would otherwise keep it alive.
    m_OnStart = m_OnUpdate = m_OnStepComplete = m_OnComplete = m_OnKill = nullptr;
    ReleaseContent();
}

} // namespace pairwell::platform
