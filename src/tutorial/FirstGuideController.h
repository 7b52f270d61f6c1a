#pragma once

#include "data/GameMode.h"
#include "flow/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "tutorial/GuideLevel.h"

#include <chrono>
#include <memory>
#include <optional>

namespace pairwell::platform {
class GameObject;
class RectTransform;
class Sequence;
class Text;
} // namespace pairwell::platform

namespace pairwell {

class ButtonTouchEffect;
class FirstGameCompleteUI;
class FuncBtnState;
class GuideCheckerBoard;
class GuideFuncIcon;
class GuideMaskLayer;
class HistoryBase;
class Timer;

// The first thing a new player sees: one small guided game on a fixed board of three rows,
// with a running clock and score like a real game, seven steps of instruction and a gift at
// the end. Finishing it or skipping it with the back button means it is never shown again.
class FirstGuideController : public platform::Component {
public:
    using TimeSpan = std::chrono::seconds;
    static constexpr TimeSpan OneSecond{1};

    static constexpr int ShownRows = 6;
    static constexpr float HintDelay = 0.2f;
    static constexpr float NextStepDelay = 1.0f;
    static constexpr float CompletePanelDelay = 0.5f;
    // The flight to the score takes 0.125 s per unit of distance, a unit being a world unit of
    // a camera that sees ten of them over the screen's height: a tenth of 1920 reference units.
    // Read as reference units it would take minutes; this way it takes about as long as the
    // flight of a real game.
    static constexpr float FlySecondsPerUnit = 0.125f;
    static constexpr float FlyDistanceUnit = 192.0f;
    static constexpr float CounterPopScale = 1.2f;

    FirstGuideController() = default;
    FirstGuideController(const FirstGuideController&) = delete;
    ~FirstGuideController() override;

    // The lesson: the three fixed rows and the seven steps.
    static GuideLevel BuildLevel();
    // How long the points take from one place to the other (positions in reference units).
    static float FlyTime(platform::Vector3 from, platform::Vector3 to);

    void StartGame();
    void LoadLevel();
    void TimerShowEvent();
    void ShowGuideStep();
    void GoNextStep();
    void AddScoreEvent(int addScore, platform::Vector3 startPos);
    void UpdateScore(int targetScore);
    void GameComplete();
    void ShowHintTipText();
    void OnClickAddBtn();
    void OnClickBackBtn();
    void OnClickGuideMask();

    // Editor-set.
    platform::WeakRef<ButtonTouchEffect> m_BackBtn;
    platform::WeakRef<GuideMaskLayer> m_GuideMask;
    platform::WeakRef<ButtonTouchEffect> m_AddBtn;
    platform::WeakRef<FuncBtnState> m_AddBtnState;
    platform::WeakRef<platform::RectTransform> m_AddRect;
    platform::WeakRef<platform::RectTransform> m_HintTipRect;
    platform::WeakRef<platform::Text> m_HintTipsText;
    platform::WeakRef<platform::Text> m_ScoreText;
    platform::WeakRef<platform::Text> m_TimeText;
    platform::WeakRef<platform::Text> m_GuideText;
    platform::WeakRef<GuideFuncIcon> m_FuncImageRect;
    platform::WeakRef<platform::RectTransform> m_ScoreTargetRect;
    platform::WeakRef<platform::RectTransform> m_AddScoreParent;
    platform::WeakRef<platform::Text> m_AddScoreText;
    platform::WeakRef<GuideCheckerBoard> m_CheckerBoard;
    platform::WeakRef<FirstGameCompleteUI> m_GameCompleteUI;

    GameMode m_GameMode = GameMode::FirstGuide;
    GameState m_GameState = GameState::Ready;
    HistoryBase* m_History = nullptr;
    platform::WeakRef<Timer> m_Timer;
    TimeSpan m_UseTime{0};
    std::optional<GuideLevel> m_GuideLevel;
    const GuideStep* m_GuideStep = nullptr;
    int m_RemainTargetNum = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void ConnectButtons();
    void CreateTimer();
    void ShowStepMessage();
    platform::RectTransform* AddSlot() const;
    void ShowAddButton();
    void StopAddPulse();
    void LandPoints(int score);
    void CountDownTarget();
    void StopTakingPairs();
    void ShowUseTime();
    int StepIndex() const;
    bool BoardIsEmpty() const;

    std::shared_ptr<platform::Sequence> m_ScoreCounter;
    int m_ScoreTarget = 0;
    bool m_AddPulsing = false;
};

} // namespace pairwell
