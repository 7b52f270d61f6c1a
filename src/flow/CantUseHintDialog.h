#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

class ButtonTouchEffect;

// Tells the player that Hint found no pair on the board.
class CantUseHintDialog : public platform::ComponentBase<CantUseHintDialog, UIBase> {
public:
    static constexpr const char* Name = "CantUseHintDialog";

    CantUseHintDialog() = default;
    CantUseHintDialog(const CantUseHintDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_OKBtn;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
