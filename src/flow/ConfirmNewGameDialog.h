#pragma once

#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shell/UIBase.h"

#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
} // namespace platform

class ButtonTouchEffect;

// Asks before a game is thrown away. Yes raises "GameRestart" once the window has gone, so the
// new game starts on a clear screen; close and cancel just close.
class ConfirmNewGameDialog : public platform::ComponentBase<ConfirmNewGameDialog, UIBase> {
public:
    static constexpr const char* Name = "ConfirmNewGameDialog";

    ConfirmNewGameDialog() = default;
    ConfirmNewGameDialog(const ConfirmNewGameDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_YesBtn;
    platform::WeakRef<ButtonTouchEffect> m_CancelBtn;
    platform::WeakRef<platform::Image> m_ModeImage;
    // One picture per GameMode, indexed by its value.
    std::vector<platform::Sprite::Ptr> m_ModeSprites;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnYes();
    void CloseSelf();
};

} // namespace pairwell
