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
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;

// Shows the props a rewarded video has paid out, one or two kinds; once it has closed they fly
// into their buttons.
class RewardPropDialog : public platform::ComponentBase<RewardPropDialog, UIBase> {
public:
    static constexpr const char* Name = "RewardPropDialog";
    // The first row's centre beside the second one; alone it stands in the middle.
    static constexpr float PairOffset = 200.0f;

    RewardPropDialog() = default;
    RewardPropDialog(const RewardPropDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_ClaimBtn;
    platform::WeakRef<platform::RectTransform> m_PropRow;
    platform::WeakRef<platform::Image> m_PropImage;
    platform::WeakRef<platform::Text> m_NumText;
    platform::WeakRef<platform::RectTransform> m_PropRow2;
    platform::WeakRef<platform::Image> m_PropImage2;
    platform::WeakRef<platform::Text> m_NumText2;
    // Indexed by PropType.
    std::vector<platform::Sprite::Ptr> m_PropSprites;
    PropType m_PropType = PropType::Undo;
    int m_RewardNum = 0;
    PropType m_PropType2 = PropType::Undo;
    int m_RewardNum2 = 0;

    static platform::GameObject* Build(platform::GameObject* parent);

    bool HasSecondRow() const { return m_HasSecond; }

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloseOver() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ShowRow(platform::Image* image, platform::Text* number, PropType propType, int count) const;

    bool m_HasSecond = false;
    bool m_IsShown = false; // false when the parameters named no prop: nothing flies
};

} // namespace pairwell
