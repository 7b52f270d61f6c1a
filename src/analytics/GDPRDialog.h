#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

class ButtonTouchEffect;

// Asks the player whether ads may be personalised: the check box (FillObj, the mark, visible
// means consent) and the confirm button, which stores the choice and hands it to the ads.
class GDPRDialog : public platform::ComponentBase<GDPRDialog, UIBase> {
public:
    static constexpr const char* Name = "GDPRDialog";

    GDPRDialog() = default;
    GDPRDialog(const GDPRDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> ConfirmButton;
    platform::WeakRef<ButtonTouchEffect> ChangeConsentButton;
    platform::WeakRef<platform::GameObject> FillObj;

    static platform::GameObject* Build(platform::GameObject* parent);

    bool IsChecked() const;
    void Confirm();

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Toggle();

    bool m_Confirmed = false;
};

} // namespace pairwell
