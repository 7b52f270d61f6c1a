#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTrack.h"
#include "platform/tween/ValueTrack.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace pairwell::platform {

// A tween of one value from its start to an end in a duration, shaped by an easing curve.
// It starts playing at the next tween step unless paused.
class Tweener final : public TweenOptions<Tweener> {
public:
    using EaseFunction = std::function<float(float)>;

    // A float, int (counter), Vector2, Vector3 or Color through a getter and a setter:
    //   Tweener::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f);
    template <typename T>
    static Ptr To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T endValue, float duration)
    {
        return Make(std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), endValue), duration);
    }
    // Counts from one whole number to another, handing each value to onValue.
    static Ptr Counter(int from, int to, float duration, std::function<void(int)> onValue);
    // For tracks of their own (shortcuts of other modules).
    static Ptr Make(std::unique_ptr<TweenTrack> track, float duration);

    explicit Tweener(Token token, std::unique_ptr<TweenTrack> track, float duration);

    Ptr SetEase(Ease ease);
    // overshootOrAmplitude: the overshoot of Back, the amplitude of Elastic; period: Elastic's.
    Ptr SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    Ptr SetEase(EaseFunction ease);
    // The end value is added to the start value (read when the tween starts).
    Ptr SetRelative(bool relative = true);
    // The duration given is a speed in units per second; the time follows from the distance.
    // Not inside sequences, where it counts as a duration.
    Ptr SetSpeedBased(bool speedBased = true);
    // Plays from the given end value to the current one; the target jumps to it at once.
    Ptr From(bool relative = false);

    Ease GetEase() const { return m_Ease; }

protected:
    double LoopDuration() const override { return m_Duration; }
    void Startup() override;
    void Render(double loopTime, int loop, bool fire) override;
    void OnNested() override;
    void ReleaseContent() override;

private:
    float Eased(float t) const;

    std::unique_ptr<TweenTrack> m_Track;
    double m_Duration;
    Ease m_Ease;
    std::optional<float> m_EaseParam;
    float m_EasePeriod = 0.0f;
    EaseFunction m_EaseFunction;
    bool m_Relative = false;
    bool m_SpeedBased = false;
};

} // namespace pairwell::platform
