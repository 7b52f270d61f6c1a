#pragma once

#include "pass/RewardInfo.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The popup that shows the props a claim granted: one row per prop type, in one column for up
// to three types and two columns for four. Collect closes it and runs the claim's callback.
class TenPassShowGetReward : public platform::ComponentBase<TenPassShowGetReward> {
public:
    static constexpr float AnimationTime = 0.3f;

    TenPassShowGetReward() = default;
    TenPassShowGetReward(const TenPassShowGetReward&) = default;

    platform::WeakRef<platform::RectTransform> m_Rect;
    platform::WeakRef<platform::Image> m_BgImage;
    std::array<platform::WeakRef<platform::GameObject>, 4> m_RewardObjs;
    std::array<platform::WeakRef<platform::Text>, 4> m_RewardTexts;
    platform::WeakRef<ButtonTouchEffect> m_GetBtn;
    platform::WeakRef<platform::GridLayoutGroup> m_Grid;
    platform::WeakRef<platform::RectTransform> m_ContentRect;
    std::function<void()> m_Callback;

    void Show(const std::vector<RewardInfo>& items, std::function<void()> callback);
    void OnCollect();

    // "+{0} Undo", "+{0} Shuffle", "+{0} Swap", "+{0} Hint".
    static std::string RewardText(const RewardInfo& item);

    // The popup, hidden, filling parent.
    static TenPassShowGetReward* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
