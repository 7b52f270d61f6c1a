#pragma once

#include "pass/PassRewardMessage.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"

#include <array>

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;
class EventInfo;

// The bubble that tells what a locked slot holds, standing above the slot. A second tap at the
// same place closes it; on the pass track without the pass it offers the pass.
class TenPassShowReward : public platform::ComponentBase<TenPassShowReward> {
public:
    static constexpr float SamePlace = 0.1f;
    static constexpr float AnimationTime = 0.3f;

    TenPassShowReward() = default;
    TenPassShowReward(const TenPassShowReward&) = default;

    platform::WeakRef<platform::RectTransform> m_Rect;
    platform::WeakRef<platform::Text> m_TitleText;
    platform::WeakRef<platform::GameObject> m_BuyObj;
    platform::WeakRef<ButtonTouchEffect> m_BuyBtn;
    // One row per RewardType, in its order.
    std::array<platform::WeakRef<platform::GameObject>, 4> m_RewardObjs;
    std::array<platform::WeakRef<platform::Text>, 4> m_RewardTexts;
    platform::Vector3 m_CurPos;
    bool m_IsPlayAni = false;

    void Show(const PassRewardMessage& message, bool isPass, platform::Vector3 position);
    void Hide();
    void HideBuyObj();
    bool IsShown() const;

    // The bubble, hidden, as a child of parent (the panel it previews for).
    static TenPassShowReward* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnPurchaseSuccess(const EventInfo&);
    void LayOut(int lines);
    void KeepOnScreen();

    bool m_Listening = false;
};

} // namespace pairwell
