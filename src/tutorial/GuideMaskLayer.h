#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tweener.h"

#include <functional>
#include <memory>
#include <string>

namespace pairwell::platform {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
} // namespace pairwell::platform

namespace pairwell {

// The tutorials' full-screen message layer: a dimmed screen with a card holding the message and
// a pulsing "Tap to continue" below it. It takes the pointer only while shown; one tap hides it
// and hands control back to the tutorial. A widget the message talks about can be lifted above
// it, pulsing, and put back afterwards.
class GuideMaskLayer : public platform::ComponentBase<GuideMaskLayer> {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float PulseTime = 0.8f;
    static constexpr float TapPulseScale = 1.2f;
    static constexpr float LiftPulseScale = 1.5f;
    static constexpr const char* LiftLayer = "UI";
    static constexpr int LiftOrder = 3;
    static constexpr const char* TapText = "Tap to continue";
    static constexpr const char* ObjectName = "GuideMaskBtn";

    GuideMaskLayer() = default;
    // One per scene, made by Build; never copied.
    GuideMaskLayer(const GuideMaskLayer&) = delete;

    // The layer as the last child of parent (so it draws over the scene), hidden.
    static GuideMaskLayer* Build(platform::GameObject* parent);

    // Shows the message, fading in; the tap label pulses once the fade is done. A tap hides the
    // layer, then calls onTap.
    void Show(const std::string& message, std::function<void()> onTap);
    // Invisible and untouchable; stops the fade and every pulse. What is lifted stays lifted.
    void Hide();
    void StopPulse();
    bool IsShown() const { return m_IsShown; }

    // Draws rect above the layer (drawing layer "UI", order 3) and pulses it; one rect at a time.
    void Lift(platform::RectTransform* rect);
    // The lifted rect back in its own place in the drawing order, at its own scale.
    void PutBack();

    // The layer's tap, as its button calls it.
    void OnClickMask();

    // Editor-set.
    platform::WeakRef<platform::Button> m_GuideMaskBtn;
    platform::WeakRef<platform::CanvasGroup> m_GuideMaskCanvasGroup;
    platform::WeakRef<platform::Text> m_GuideMaskText;
    platform::WeakRef<platform::RectTransform> m_TapTextRect;

private:
    struct Sorting {
        bool overrideSorting = false;
        std::string sortingLayerName;
        int sortingOrder = 0;
    };

    void SetTouchable(bool touchable);
    void PulseTapLabel();

    std::function<void()> m_OnTap;
    std::shared_ptr<platform::Tweener> m_Fade;
    std::shared_ptr<platform::Tweener> m_TapPulse;
    std::shared_ptr<platform::Tweener> m_LiftPulse;
    platform::WeakRef<platform::RectTransform> m_Lifted;
    // The lifted rect had no drawing layer of its own before: the lift added it.
    bool m_OwnLayer = false;
    Sorting m_LayerBefore;
    bool m_IsShown = false;
};

} // namespace pairwell
