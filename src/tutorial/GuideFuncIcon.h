#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <functional>
#include <memory>

namespace pairwell::platform {
class GameObject;
class Image;
class RectTransform;
} // namespace pairwell::platform

namespace pairwell {

// The icon of the button a tutorial step teaches: it pops up above the board, waits, then flies
// to its button while shrinking and disappears, so the player sees where to tap. The button
// then pulses until the step is done.
class GuideFuncIcon : public platform::ComponentBase<GuideFuncIcon> {
public:
    static constexpr platform::Vector2 ShowPosition{0.0f, 176.0f};
    static constexpr float ShowScale = 2.0f;
    static constexpr float GrowTime = 0.6f;
    static constexpr float HoldTime = 1.4f;
    static constexpr float FlyTime = 0.8f;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseTime = 0.8f;

    GuideFuncIcon() = default;
    // One per scene, made by Build; never copied.
    GuideFuncIcon(const GuideFuncIcon&) = delete;

    // The icon under parent (a full-screen element, so (0, 176) is above its centre), hidden.
    static GuideFuncIcon* Build(platform::GameObject* parent);

    // Shows sprite and flies it to target; when it arrives it is hidden and onArrived is called.
    // A flight under way is given up for the new one.
    void Fly(platform::Sprite::Ptr sprite, platform::RectTransform* target, std::function<void()> onArrived);
    // Gives up a flight under way, without its call, and hides the icon.
    void Stop();
    bool IsFlying() const { return m_Flight && m_Flight->IsActive(); }

    // The endless pulse of the button a step teaches, on the element given (the button's
    // parent); StopPulse ends it and puts the element back at scale 1.
    static std::shared_ptr<platform::Tweener> Pulse(platform::RectTransform* rect);
    static void StopPulse(platform::RectTransform* rect);

    // Editor-set: the moving element and the picture in it.
    platform::WeakRef<platform::RectTransform> m_FuncImageRect;
    platform::WeakRef<platform::Image> m_FuncImage;

private:
    void Arrive(const std::function<void()>& onArrived);

    std::shared_ptr<platform::Sequence> m_Flight;
};

} // namespace pairwell
