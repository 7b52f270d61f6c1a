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

// The prop the player went to the shop for, free for a rewarded video. Opened when the shop
// was left without buying or watching anything; the won props fly from its picture.
class GetPropDialog : public platform::ComponentBase<GetPropDialog, UIBase> {
public:
    static constexpr const char* Name = "GetPropDialog";

    GetPropDialog() = default;
    GetPropDialog(const GetPropDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_VideoBtn;
    platform::WeakRef<platform::Image> m_PropImage;
    platform::WeakRef<platform::Text> m_NumText;
    // Indexed by PropType.
    std::vector<platform::Sprite::Ptr> m_PropSprites;
    PropType m_PropType = PropType::Undo;
    int m_RewardNum = 0;
    bool m_IsReward = false;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloseOver() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnClickClose();
    void OnClickVideo();
    // A reward that comes once the window has finished closing flies from above.
    bool m_CloseOver = false;
};

} // namespace pairwell
