/*
 * Turns time into a value: Startup has the track read its start, then Render maps the loop time to
 * a progress from 0 to 1, eases it and has the track apply it. The setters only store settings,
 * except From, which acts on the track at once. A new tween is registered with the manager as soon
 * as it is made.
 */
#include "platform/tween/Tweener.h"

#include "platform/core/Log.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"

namespace pairwell::platform {

Tweener::Ptr Tweener::Counter(int from, int to, float duration, std::function<void(int)> onValue)
{
    // The getter and setter share this int, so the count needs no variable of the caller's.
    auto value = std::make_shared<int>(from);
    return To<int>([value] { return *value; },
                   [value, onValue = std::move(onValue)](int v) {
                       *value = v;
                       if (onValue)
                           onValue(v);
                   },
                   to, duration);
}

Tweener::Ptr Tweener::Make(std::unique_ptr<TweenTrack> track, float duration)
{
    auto tween = std::make_shared<Tweener>(Token{}, std::move(track), duration);
    TweenManager::Register(tween);
    return tween;
}

Tweener::Tweener(Token token, std::unique_ptr<TweenTrack> track, float duration)
    : TweenOptions<Tweener>(token),
      m_Track(std::move(track)),
      m_Duration(duration > 0.0f ? duration : 0.0),
      m_Ease(TweenManager::DefaultEase())
{
}

Tweener::Ptr Tweener::SetEase(Ease ease)
{
    m_Ease = ease;
    m_EaseParam.reset();
    // A function left in place would win over the new ease in Eased.
    m_EaseFunction = nullptr;
    return Me();
}

Tweener::Ptr Tweener::SetEase(Ease ease, float overshootOrAmplitude, float period)
{
    SetEase(ease);
    m_EaseParam = overshootOrAmplitude;
    m_EasePeriod = period;
    return Me();
}

Tweener::Ptr Tweener::SetEase(EaseFunction ease)
{
    m_EaseFunction = std::move(ease);
    return Me();
}

Tweener::Ptr Tweener::SetRelative(bool relative)
{
    m_Relative = relative;
    return Me();
}

Tweener::Ptr Tweener::SetSpeedBased(bool speedBased)
{
    m_SpeedBased = speedBased && !IsNested();
    return Me();
}

Tweener::Ptr Tweener::From(bool relative)
{
    if (HasStarted()) {
        Log::Warning("Tweener From: the tween has already started");
        return Me();
    }
    if (m_Track)
        m_Track->CaptureFrom(relative);
    return Me();
}

void Tweener::Startup()
{
    if (!TargetAlive()) {
        EndSilently();
        return;
    }
    if (!m_Track)
        return;
    m_Track->Capture(m_Relative);
    // A distance of 5 at speed 2 gives 2.5 seconds. AdvanceTo calls Startup only once, so the
    // result is not converted again.
    if (m_SpeedBased) // the duration was given as units per second
        m_Duration = m_Duration > 0.0 ? m_Track->Distance() / m_Duration : 0.0;
}

void Tweener::Render(double loopTime, int loop, bool /*fire*/)
{
    if (!TargetAlive()) {
        EndSilently();
        return;
    }
    if (!m_Track)
        return;
    // No length counts as progress 1, which avoids a division by zero.
    float t = m_Duration > Epsilon ? static_cast<float>(loopTime / m_Duration) : 1.0f;
    // Mirrored before easing, 0.25 becoming 0.75, so the way back retraces the same curve.
    if (IsYoyoBackwards(loop))
        t = 1.0f - t;
    const int offsetLoops = m_LoopType == LoopType::Incremental ? loop : 0;
    m_Track->Apply(Eased(t), offsetLoops);
}

float Tweener::Eased(float t) const
{
    if (m_EaseFunction)
        return m_EaseFunction(t);
    return m_EaseParam ? Easing::Evaluate(m_Ease, t, *m_EaseParam, m_EasePeriod) : Easing::Evaluate(m_Ease, t);
}

void Tweener::OnNested()
{
    if (m_SpeedBased) {
        Log::Warning("Sequence: a speed-based tween inside a sequence plays its speed as a duration");
        // The number itself stays: a speed of 2 becomes a duration of 2 seconds.
        m_SpeedBased = false;
    }
}

void Tweener::ReleaseContent()
{
    m_EaseFunction = nullptr;
    if (m_Track)
        m_Track->Release();
}

} // namespace pairwell::platform
