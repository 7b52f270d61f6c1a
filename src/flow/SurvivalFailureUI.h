#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"

#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Text;
} // namespace platform

class ButtonTouchEffect;
class HistoryBase;

// The panel of a Survival well that overflowed: score and time, a revive bought with a
// rewarded video, a new game or home. A component of the survival scene, shown in place.
class SurvivalFailureUI : public platform::ComponentBase<SurvivalFailureUI> {
public:
    static constexpr const char* RevivePlacement = "SurvivalRevive";
    static constexpr const char* NoVideoMessage = "Sorry, a video isn't available at this time.";

    SurvivalFailureUI() = default;
    SurvivalFailureUI(const SurvivalFailureUI&) = default;

    platform::WeakRef<platform::GameObject> m_Object;
    platform::WeakRef<platform::Text> m_ScoreText;
    platform::WeakRef<platform::Text> m_TimeText;
    platform::WeakRef<ButtonTouchEffect> m_ReviveVideoBtn;
    platform::WeakRef<ButtonTouchEffect> m_RestartBtn;
    platform::WeakRef<ButtonTouchEffect> m_HomeBtn;

    void Show(const HistoryBase& history);
    bool IsShown() const;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnRevive();
    void OnRewarded();
    void OnNewGame();
    void OnHome();
    void Hide();
};

} // namespace pairwell
