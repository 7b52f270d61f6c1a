#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;

// Tells a returning player that a new season has begun; closing, it flies into its target.
class TenPassStartDialog : public platform::ComponentBase<TenPassStartDialog, UIBase> {
public:
    static constexpr const char* Name = "TenPassStartDialog";
    static constexpr float FlyTime = 0.5f;
    static constexpr float FlyScale = 0.05f;

    TenPassStartDialog() = default;
    TenPassStartDialog(const TenPassStartDialog&) = default;

    platform::WeakRef<platform::RectTransform> m_TargetRect;
    platform::WeakRef<platform::Text> m_SeasonText;
    platform::WeakRef<ButtonTouchEffect> m_ConfirmBtn;

    // Opens the dialog once per season from the second on: when a season runs whose start the
    // player has not seen. Whether it opened.
    static bool ShowIfNewSeason();

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnClose(const CloseSequence& sequence) override;
    void OnCloseOver() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
