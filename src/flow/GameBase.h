#pragma once

#include "analytics/AnalyticsEvents.h"
#include "data/GameMode.h"
#include "flow/FlyingPoints.h"
#include "flow/GameState.h"
#include "flow/ScoreCounter.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "rules/HistoryBase.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pairwell::platform {
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class Tween;
} // namespace pairwell::platform

namespace pairwell {

class BoardBase;
class ButtonTouchEffect;
class EventInfo;
class FuncBtnState;
class GameCompleteUI;
class PropButton;
class Timer;

// The controller of one game scene: owns the record of the current game and the play clock,
// keeps the heads-up display (score, time, pairs left, Add and the four props) in step with
// the board, saves after every change and at every pause, and hands a won game to the
// completion panel. The mode controllers decide how a game begins and what they report.
class GameBase : public platform::Component {
public:
    using TimeSpan = std::chrono::seconds;
    static constexpr TimeSpan OneSecond{1};

    static constexpr const char* UpdateScoreId = ScoreCounter::Id;
    static constexpr float FlyGrowTime = FlyingPoints::GrowTime;
    static constexpr float FlyMoveTime = 0.4f;
    static constexpr float FlyEndScale = FlyingPoints::EndScale;
    static constexpr float CounterPopScale = 1.14f;
    static constexpr float CounterPopTime = ScoreCounter::PopTime;
    static constexpr float CounterTime = ScoreCounter::CountTime;
    static constexpr float ScoreHueTime = ScoreCounter::HueTime;
    static constexpr float EnterHueTime = 0.5f;
    static constexpr float SwapGlowTime = 0.6f;
    static constexpr float AddBounceHeight = 100.0f;
    static constexpr float AddBounceUpTime = 0.4f;
    static constexpr float AddBounceScale = 1.16f;
    static constexpr float AddBounceScaleAt = 0.1f;
    static constexpr float AddBounceScaleTime = 0.3f;
    static constexpr float AddBounceDownTime = 0.6f;
    static constexpr float AddBounceShrinkTime = 0.2f;
    static constexpr float AddBounceRest = 1.0f;
    // From this many pairs left the tip reads "5+".
    static constexpr int ManyPairs = 6;
    static constexpr int HintMilestone = 4;
    static constexpr int PropMilestone = 6;
    static constexpr int PassLevelMilestone = 4;
    static constexpr const char* HintMaskLayer = "UI";
    static constexpr int HintMaskOrder = 2;

    GameBase() = default;
    GameBase(const GameBase&) = delete;
    ~GameBase() override;

    // Play time as the heads-up display shows it: 75 s -> "01:15", 3 h 4 min 5 s -> "03:04:05".
    static std::string FormatUseTime(TimeSpan useTime);

    // The heads-up display and panels of a game scene in 1080 x 1920 units under this object,
    // with the board given (already built); sets every editor field but the board's own.
    virtual void BuildView(BoardBase* board);

    virtual void ExistShowDialog(const EventInfo& info);
    virtual void CloseAllDialog(const EventInfo& info);
    virtual void GameRestart(const EventInfo& info);
    virtual void FindHintCellItem(const EventInfo& info);
    virtual void CheckedSwapCellItem(const EventInfo& info);
    virtual void StartGame() = 0;
    virtual void LoadLevel();
    virtual void AddScoreEvent(int addScore, platform::Vector3 startPos);
    virtual void GameComplete();
    virtual void OnClickPauseBtn();
    virtual void OnClickStoreBtn();
    virtual void OnClickAddBtn();
    virtual void PlayAddAni();
    virtual void StopAddAni();

    void SaveGameHistory();
    void UpdateScore(int targetScore);
    void ShowHintTipText();
    void UpdateAddPropState(const EventInfo& info);
    void GamePaused(const EventInfo& info);
    void UpdateBottomAd(const EventInfo& info);
    void FindTypeSaveHistory(const EventInfo& info);
    void TimerShowEvent();

    bool CheckCanUseUndo();
    bool CheckCanUseShuffle() { return true; }
    bool CheckCanUseSwap() { return true; }
    bool CheckCanUseHint();
    void OnClickUndoPropBtn();
    void OnClickShufflePropBtn();
    void OnClickSwapPropBtn();
    void OnClickHintPropBtn();

    // Editor-set.
    platform::WeakRef<ButtonTouchEffect> m_PauseBtn;
    platform::WeakRef<ButtonTouchEffect> m_StoreBtn;
    platform::WeakRef<ButtonTouchEffect> m_AddBtn;
    platform::WeakRef<FuncBtnState> m_AddBtnState;
    platform::WeakRef<PropButton> m_UndoPropBtn;
    platform::WeakRef<PropButton> m_ShufflePropBtn;
    platform::WeakRef<PropButton> m_SwapPropBtn;
    platform::WeakRef<PropButton> m_HintPropBtn;
    platform::WeakRef<platform::RectTransform> m_AddRect;
    platform::WeakRef<platform::Image> m_SwapUseImage;
    platform::WeakRef<platform::GameObject> m_SwapMaskObj;
    platform::WeakRef<platform::GameObject> m_ScoreSpeedObj;
    platform::WeakRef<platform::Text> m_ScoreText;
    platform::WeakRef<platform::Text> m_TimeText;
    platform::WeakRef<platform::Text> m_HintTipsText;
    platform::WeakRef<platform::RectTransform> m_ScoreTargetRect;
    platform::WeakRef<platform::RectTransform> m_AddScoreParent;
    platform::WeakRef<platform::Text> m_AddScoreText;
    platform::WeakRef<BoardBase> m_CheckerBoard;
    platform::WeakRef<GameCompleteUI> m_GameCompleteUI;
    platform::WeakRef<platform::RectTransform> m_BottomUI;

    GameMode m_GameMode = GameMode::Classic;
    GameState m_GameState = GameState::Ready;
    std::unique_ptr<HistoryBase> m_History;
    platform::WeakRef<Timer> m_Timer;
    TimeSpan m_UseTime{0};
    bool m_IsUseSwap = false;
    std::shared_ptr<platform::Sequence> m_AddAni;

protected:
    // What a mode reports at its moments.
    struct ModeReports {
        AnalyticsEvents sceneShow;
        AnalyticsEvents play;
        AnalyticsEvents complete;
        AnalyticsEvents shopCart;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void SetGameState(GameState gameState);
    // The new record takes the place of the old, which lives on until the board has let go of it.
    void SetHistory(std::unique_ptr<HistoryBase> history);
    // The saved text of this mode; empty when there is none.
    std::string ReadSavedText() const;
    // Goes on with a saved game; false (logged) when it is not one, so a new game starts.
    bool LoadSaved(std::unique_ptr<HistoryBase> history, bool isPlayable = true);
    // A new game, saved at once, so leaving before the first move comes back to the same board.
    void LoadNewGame(std::unique_ptr<HistoryBase> history);
    bool TimerRunsPaused() const;
    // The game has ended (won, or lost in Survival): nothing may change the board any more.
    virtual bool IsGameOver() const;
    // The board is won but its completion panel has not come up yet.
    bool WinAwaitsPanel() const;
    void PauseTimer();
    void RefreshUndoBtn();
    void RefreshAfterMove();
    // The mode's reports: the load and the end of a game and the shop button send theirs here.
    virtual ModeReports Reports() const = 0;
    void ReportScene() const;
    int WholeSeconds() const { return static_cast<int>(m_UseTime.count()); }

private:
    using EventHandler = void (GameBase::*)(const EventInfo&);
    static std::array<std::pair<const char*, EventHandler>, 10> HandledEvents();

    void OnGameRestart(const EventInfo& info);
    void BuildTopBar(platform::GameObject* root);
    void BuildBottomBar(platform::GameObject* root);
    void ConnectButtons();
    void WirePropButtons();
    void LayOutBottomBar();
    void CreateTimer();
    void RecordWin();
    void FlyPoints(int addScore, platform::Vector3 startPos);
    void EndFlyPoints(int score, int level, int experience);
    void StartCounter(int from, int targetScore);
    void EndCounter(int targetScore);
    int ShownScore() const;
    void ShowScore(int score);
    void ShowUseTime();
    // Ends Swap and the Hint look on the controls; the board forgets them on its own load.
    void ResetPropLooks();
    void DisarmSwap();
    void ShowHintMask();
    void HideHintMask();
    void SpendSwap();
    // A swap has just been recorded while Swap is armed and not yet paid for.
    bool SwapWaitsForPayment() const;
    void CountPropUse();
    // Counts a prop use without saving: the caller saves once it has changed the record too.
    void NotePropUse();
    void ReportLoad() const;
    void ReportComplete() const;
    void DropFlyingPoints();
    bool HasPassNow() const;

    std::unique_ptr<HistoryBase> m_RetiredHistory;
    std::shared_ptr<platform::Tween> m_SwapGlow;
    std::shared_ptr<platform::Sequence> m_ScoreCounter;
    std::vector<platform::WeakRef<platform::GameObject>> m_FlyingPoints;
    std::size_t m_SwapArmedSteps = 0;
    bool m_IsSwapPaid = false;
    bool m_IsRegistered = false;
    // What the scene was laid out for; a reload happens only when one of them changes.
    bool m_LayoutRemoveAd = false;
    bool m_LayoutHasPass = false;
};

} // namespace pairwell
