#pragma once

#include "data/GameMode.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "tutorial/GuideLevel.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace pairwell::platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Tweener;
} // namespace pairwell::platform

namespace pairwell {

class ButtonTouchEffect;
class EventInfo;
class FuncBtnState;
class GuideCheckerBoard;
class GuideFuncIcon;
class GuideMaskLayer;
class History;

// The guided tutorial: seven small lessons, each a fixed board and a few steps. A step shows its
// message, narrows the board's rules to what it teaches, points at the pair to clear and goes on
// when its pairs are cleared or its button was used. Nothing is saved, spent or counted; the
// end, or the back button, leads home.
class GuideController : public platform::Component {
public:
    static constexpr float HintDelay = 0.2f;
    static constexpr float NextStepDelay = 1.0f;
    static constexpr float ShuffleNextStepDelay = 2.0f;
    static constexpr float YourTurnHintDelay = 1.0f;
    static constexpr float MaskContinueDelay = 1.0f;
    static constexpr float SwapGlowTime = 0.6f;
    static constexpr int ButtonLessonFrom = 5;
    // From this many pairs left the number reads "5+".
    static constexpr int ManyPairs = 6;
    static constexpr const char* YourTurnText = "Now, it's your turn.";

    GuideController() = default;
    GuideController(const GuideController&) = delete;
    ~GuideController() override;

    void ShowGuideLevel(int index);
    void ShowGuideStep(int index);
    void GoNextStep();
    void ShowGuideMaskText();
    void OnClickGuideMask();
    // Points at the last pair of the step when exactly one is still to clear.
    void WaitHintYourTurn();
    void AddScoreEvent(int addScore, platform::Vector3 startPos);
    void ShowHintTipText();
    void CheckedSwapCellItem(const EventInfo& info);

    void OnClickAddBtn();
    void OnClickUndoPropBtn();
    void OnClickShufflePropBtn();
    void OnClickSwapPropBtn();
    void OnClickHintPropBtn();
    void OnClickBackBtn();

    int LevelIndex() const { return m_GuideLevel != nullptr ? m_GuideLevel->m_Index : -1; }
    int StepIndex() const { return m_GuideStep != nullptr ? m_GuideStep->m_Index : -1; }

    // Editor-set.
    platform::WeakRef<ButtonTouchEffect> m_BackBtn;
    platform::WeakRef<ButtonTouchEffect> m_Back1Btn;
    platform::WeakRef<platform::CanvasGroup> m_BtnCanvasGroup;
    platform::WeakRef<ButtonTouchEffect> m_AddBtn;
    platform::WeakRef<ButtonTouchEffect> m_UndoPropBtn;
    platform::WeakRef<ButtonTouchEffect> m_ShufflePropBtn;
    platform::WeakRef<ButtonTouchEffect> m_SwapPropBtn;
    platform::WeakRef<ButtonTouchEffect> m_HintPropBtn;
    platform::WeakRef<FuncBtnState> m_AddBtnState;
    platform::WeakRef<FuncBtnState> m_UndoBtnState;
    platform::WeakRef<FuncBtnState> m_ShuffleBtnState;
    platform::WeakRef<FuncBtnState> m_SwapBtnState;
    platform::WeakRef<FuncBtnState> m_HintBtnState;
    platform::WeakRef<GuideMaskLayer> m_GuideMask;
    platform::WeakRef<platform::Button> m_GuideMaskBtn;
    platform::WeakRef<platform::CanvasGroup> m_GuideMaskCanvasGroup;
    platform::WeakRef<platform::Text> m_GuideMaskText;
    platform::WeakRef<platform::RectTransform> m_TapTextRect;
    platform::WeakRef<platform::Text> m_GuideText;
    platform::WeakRef<platform::RectTransform> m_HintTipRect;
    platform::WeakRef<platform::Text> m_HintTipText;
    platform::WeakRef<GuideFuncIcon> m_FuncIcon;
    platform::WeakRef<platform::RectTransform> m_FuncImageRect;
    platform::WeakRef<platform::Image> m_FuncImage;
    // In the order Add, Undo, Shuffle, Swap, Hint.
    std::array<platform::Sprite::Ptr, 5> m_FuncSprites;
    platform::WeakRef<platform::Image> m_SwapUseImage;
    platform::WeakRef<platform::GameObject> m_SwapMaskObj;
    platform::WeakRef<GuideCheckerBoard> m_CheckerBoard;

    GameMode m_GameMode = GameMode::Guide;
    bool m_IsUseSwap = false;
    std::vector<GuideLevel> m_GuideLevelList;
    GuideLevel* m_GuideLevel = nullptr;
    History* m_History = nullptr;
    const GuideStep* m_GuideStep = nullptr;
    int m_RemainTargetNum = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct FuncButton {
        ButtonTouchEffect* button;
        FuncBtnState* look;
    };

    // The button and look a step's function teaches; both null for the others.
    FuncButton ButtonOf(GuideFunc func) const;
    std::array<FuncButton, 5> AllButtons() const;
    void ConnectButtons();
    void SetButtonEnable(FuncButton button, bool enable);
    void DisableAllButtons();
    void ClearStepLooks();
    void ShowButtonBar(bool show);
    void SetGuideText(const std::string& text);
    void FlyFuncIcon(GuideFunc func);
    void OnFuncIconArrived(GuideFunc func);
    // A button step's button was used: it stops pulsing and can't be used again in this step.
    void EndButtonStep(FuncButton button);
    // The board changed by the step's button: refresh, end the button, go on after the pause.
    void FinishButtonStep(GuideFunc func, float nextStepDelay);
    // Calls back after seconds unless the step has changed meanwhile.
    void DelayInStep(float seconds, std::function<void()> callback);
    void ArmSwap();
    void DisarmSwap();
    void BoardHint();
    void LoadHome();

    std::shared_ptr<platform::Tweener> m_SwapGlow;
    // Counts the steps shown, so a wait begun in one step never acts in another.
    int m_StepSerial = 0;
    bool m_IsRegistered = false;
};

} // namespace pairwell
