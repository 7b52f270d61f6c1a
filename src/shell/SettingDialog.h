#pragma once

#include "data/GameMode.h"
#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

class ButtonTouchEffect;
class SwitchAniButton;

// The settings window: music, sound and drag switches, the guided tutorial, the cards that
// explain the modes again, and the two legal pages.
class SettingDialog : public platform::ComponentBase<SettingDialog, UIBase> {
public:
    static constexpr const char* Name = "SettingDialog";

    SettingDialog() = default;
    SettingDialog(const SettingDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<SwitchAniButton> m_MusicSwitch;
    platform::WeakRef<SwitchAniButton> m_SoundSwitch;
    platform::WeakRef<SwitchAniButton> m_DragSwitch;
    platform::WeakRef<ButtonTouchEffect> m_TutorialBtn;
    platform::WeakRef<ButtonTouchEffect> m_HowToPlayDynamicBtn;
    platform::WeakRef<ButtonTouchEffect> m_HowToPlaySurvivalBtn;
    platform::WeakRef<ButtonTouchEffect> m_TermBtn;
    platform::WeakRef<ButtonTouchEffect> m_PrivacyBtn;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void WireSwitches();
    void WireButtons();
    void OnClickTutorial();
    static void ShowModeCard(GameMode mode);
};

} // namespace pairwell
