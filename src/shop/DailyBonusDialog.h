#pragma once

#include "data/GameMode.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shell/UIBase.h"

#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The daily bonus offered on the way home from a game: a drawn prop reward, twice as many with
// the season pass, doubled again for a rewarded video.
class DailyBonusDialog : public platform::ComponentBase<DailyBonusDialog, UIBase> {
public:
    static constexpr const char* Name = "DailyBonusDialog";
    // Where the claim button goes once the video has paid out, from the card's bottom edge.
    static constexpr platform::Vector2 ClaimAfterVideo{0.0f, 260.0f};
    static constexpr platform::Vector2 ClaimPosition{0.0f, 100.0f};
    static constexpr platform::Vector2 VideoPosition{0.0f, 260.0f};

    struct Reward {
        PropType propType = PropType::Hint;
        int count = 0;
    };
    // The reward of a draw r from 0 to 99.
    static Reward RewardFor(int roll, bool hasPass);

    DailyBonusDialog() = default;
    DailyBonusDialog(const DailyBonusDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_ClaimBtn;
    platform::WeakRef<ButtonTouchEffect> m_VideoBtn;
    platform::WeakRef<platform::Image> m_PropImage;
    platform::WeakRef<platform::Text> m_NumText;
    // Indexed by PropType.
    std::vector<platform::Sprite::Ptr> m_PropSprites;
    PropType m_PropType = PropType::Hint;
    int m_RewardNum = 0;
    bool m_IsReward = false;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ShowReward();
    void OnClickClaim();
    void OnClickVideo();
    void OnVideoReward();

    bool m_Claimed = false;
};

} // namespace pairwell
