#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <array>
#include <memory>

namespace pairwell {

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
} // namespace platform

// The gift at the end of the first-game tutorial: the panel fades in, the lid lifts off the
// box, the props jump out while the box fades away, then the tap label grows in and a tap goes
// home. It only shows the gift: the props the player starts with, each with its count; no prop
// count changes here.
class FirstGameCompleteUI : public platform::ComponentBase<FirstGameCompleteUI> {
public:
    static constexpr float LightTurnTime = 10.0f;
    static constexpr float FadeInTime = 0.4f;
    static constexpr float LidWait = 0.6f;
    static constexpr float LidLiftTime = 0.8f;
    static constexpr float LidClosedY = 250.0f;
    static constexpr float LidOpenY = 1000.0f;
    static constexpr float PropsAt = 1.4f;
    static constexpr float PropsStartY = 200.0f;
    static constexpr float PropsEndY = 280.0f;
    static constexpr float PropsJumpPower = 300.0f;
    static constexpr float PropsJumpTime = 0.6f;
    static constexpr float PropsGrowTime = 0.4f;
    static constexpr float BoxFadeAt = 1.6f;
    static constexpr float BoxFadeTime = 0.4f;
    static constexpr float LabelGrowTime = 0.4f;

    FirstGameCompleteUI() = default;
    FirstGameCompleteUI(const FirstGameCompleteUI&) = default;

    platform::WeakRef<platform::CanvasGroup> m_CanvasGroup;
    platform::WeakRef<platform::Button> m_TapClaimBtn;
    platform::WeakRef<platform::CanvasGroup> m_BoxCanvasGroup;
    platform::WeakRef<platform::RectTransform> m_BoxUpRect;
    platform::WeakRef<platform::RectTransform> m_PropRect;
    platform::WeakRef<platform::RectTransform> m_LightRect;
    platform::WeakRef<platform::RectTransform> m_TextBtnRect;
    // The count on each prop of the gift: Undo, Shuffle, Swap, Hint.
    std::array<platform::WeakRef<platform::Text>, 4> m_PropCountTexts;

    void Show();

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ResetGift();
    void ShowProps();
    void ShowPropCounts();
    void OnGiftOpened();
    void OnTap();

    std::shared_ptr<platform::Tweener> m_LightTween;
    std::shared_ptr<platform::Sequence> m_Sequence;
};

} // namespace pairwell
