#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The thanks after the season pass was bought; a tap anywhere goes on.
class TenPassSuccessDialog : public platform::ComponentBase<TenPassSuccessDialog, UIBase> {
public:
    static constexpr const char* Name = "TenPassSuccessDialog";
    static constexpr float TapDelay = 1.0f;
    static constexpr float TapFadeTime = 1.0f;

    TenPassSuccessDialog() = default;
    TenPassSuccessDialog(const TenPassSuccessDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_ContinueBtn;
    platform::WeakRef<platform::Text> m_TapText;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
