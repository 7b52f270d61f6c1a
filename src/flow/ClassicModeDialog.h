#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

class ButtonTouchEffect;

// The choice of Classic opening: the numbers 1 to 19, or a random board.
class ClassicModeDialog : public platform::ComponentBase<ClassicModeDialog, UIBase> {
public:
    static constexpr const char* Name = "ClassicModeDialog";

    ClassicModeDialog() = default;
    ClassicModeDialog(const ClassicModeDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_NineteenBtn;
    platform::WeakRef<ButtonTouchEffect> m_RandomBtn;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void StartGame(bool random);
};

} // namespace pairwell
