#pragma once

#include "analytics/AnalyticsEvents.h"
#include "data/GameMode.h"
#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

class ButtonTouchEffect;

// The pause window, also opened as PauseWithoutAnimDialog (no opening animation) when the app
// comes back from the background. Resume and close go back to the game; restart asks first,
// once this window has finished closing; home leaves, and offers the daily bonus at most once
// a calendar day.
class PauseDialog : public platform::ComponentBase<PauseDialog, UIBase> {
public:
    static constexpr const char* Name = "PauseDialog";
    static constexpr const char* WithoutAnimName = "PauseWithoutAnimDialog";
    static constexpr const char* DailyBonusDialogName = "DailyBonusDialog";
    // The local date on which the daily bonus was last opened from here.
    static constexpr const char* DailyBonusShowTimeKey = "DailyBonusShowTime";

    PauseDialog() = default;
    PauseDialog(const PauseDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_HomeBtn;
    platform::WeakRef<ButtonTouchEffect> m_ResumeBtn;
    platform::WeakRef<ButtonTouchEffect> m_RestartBtn;
    GameMode m_GameMode = GameMode::Classic;
    bool m_NeedRestart = false;

    // The window laid out in 1080 x 1920 units.
    static platform::GameObject* Build(platform::GameObject* parent, PanelShowType showType);

    // True, and today stored, when at least one whole local day has passed since the last time.
    static bool TakeDailyBonusDay();

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnResume();
    void OnRestart();
    void OnHome();
    void BeforeClose() const;
    void Report(AnalyticsEvents event) const;
};

} // namespace pairwell
