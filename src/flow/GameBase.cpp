#include "flow/GameBase.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "board/BoardBase.h"
#include "board/FuncBtnState.h"
#include "board/PropButton.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/DialogBuilder.h"
#include "flow/FlyingPoints.h"
#include "flow/GameCompleteUI.h"
#include "flow/HudBuilder.h"
#include "flow/ScoreCounter.h"
#include "flow/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "rules/HistoryBase.h"
#include "rules/Step.h"
#include "shell/BGCanvas.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/ModeIntroDialog.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace pairwell {

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Vector2;

namespace {

void SetText(platform::Text* text, std::string value)
{
    if (text != nullptr)
        text->SetText(std::move(value));
}

// The bottom bar stands on the screen's lower edge, above the banner while there is one.
constexpr float BannerSpace = 170.0f;
constexpr Vector2 SpeedSize{150.0f, 64.0f};

void SetEnable(PropButton* button, bool state)
{
    if (button != nullptr)
        button->SetEnable(state);
}

} // namespace

GameBase::~GameBase() = default;

std::string GameBase::FormatUseTime(TimeSpan useTime)
{
    const long long total = std::max<long long>(useTime.count(), 0);
    const long long hours = total / 3600;
    const std::string hourPart = hours > 0 ? fmt::format("{:02}:", hours) : std::string();
    return fmt::format("{}{:02}:{:02}", hourPart, total / 60 % 60, total % 60);
}

std::array<std::pair<const char*, GameBase::EventHandler>, 10> GameBase::HandledEvents()
{
    return {{
        {EventNames::UI_EVENT_EXIST_SHOW_DIALOG, &GameBase::ExistShowDialog},
        {EventNames::UI_EVENT_CLOSE_ALL_DIALOG, &GameBase::CloseAllDialog},
        {EventNames::GameRestart, &GameBase::OnGameRestart},
        {EventNames::UpdateAddPropState, &GameBase::UpdateAddPropState},
        {EventNames::GameFindHintCellItem, &GameBase::FindHintCellItem},
        {EventNames::GameSwapCellItemDone, &GameBase::CheckedSwapCellItem},
        {EventNames::PAUSE_DIALOG_SHOW, &GameBase::GamePaused},
        {EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE, &GameBase::UpdateBottomAd},
        {EventNames::TENPASS_REFRESH_PASSINFO, &GameBase::UpdateBottomAd},
        {EventNames::GameUpdateCellFindType, &GameBase::FindTypeSaveHistory},
    }};
}

// Handlers go through the virtual slots, so a mode's replacement is the one that runs.
void GameBase::Awake()
{
    for (const auto& [name, handler] : HandledEvents())
        EventManager::Instance().RegisterEvent(name, EventDelegateCallback(this, handler));
    m_IsRegistered = true;
}

void GameBase::OnDestroy()
{
    if (!m_IsRegistered || !EventManager::CheckInstance())
        return;
    for (const auto& [name, handler] : HandledEvents())
        EventManager::Instance().RemoveEvent(name, EventDelegateCallback(this, handler));
    m_IsRegistered = false;
}

void GameBase::Start()
{
    ConnectButtons();
    WirePropButtons();
    if (BGCanvas* background = BGCanvas::Instance())
        background->EnterScene(false);
    LayOutBottomBar();
    if (BoardBase* board = m_CheckerBoard.Get())
        board->Init(
            m_GameMode, [this](int score, platform::Vector3 position) { AddScoreEvent(score, position); },
            [this] { SaveGameHistory(); });
    m_LayoutHasPass = HasPassNow();
    ExtensionMethod::SafeSetActive(m_ScoreSpeedObj.Get(), m_LayoutHasPass);
    if (GameCompleteUI* panel = m_GameCompleteUI.Get())
        panel->Init(m_GameMode);
    CreateTimer();
    // Asked before the game loads: loading writes the saved game that marks a returning player.
    const bool firstEntry = ModeIntroDialog::TakeFirstEntry(m_GameMode);
    StartGame();
    if (firstEntry)
        ModeIntroDialog::ShowOnEntry(m_GameMode);
}

void GameBase::ConnectButtons()
{
    if (ButtonTouchEffect* button = m_PauseBtn.Get())
        button->AddListener([this] { OnClickPauseBtn(); });
    if (ButtonTouchEffect* button = m_StoreBtn.Get())
        button->AddListener([this] { OnClickStoreBtn(); });
    if (ButtonTouchEffect* button = m_AddBtn.Get())
        button->AddListener([this] { OnClickAddBtn(); });
}

void GameBase::WirePropButtons()
{
    using Check = bool (GameBase::*)();
    using Use = void (GameBase::*)();
    struct Wiring {
        PropButton* button;
        PropType propType;
        Check check;
        Use use;
    };
    const Wiring wirings[] = {
        {m_UndoPropBtn.Get(), PropType::Undo, &GameBase::CheckCanUseUndo, &GameBase::OnClickUndoPropBtn},
        {m_ShufflePropBtn.Get(), PropType::Shuffle, &GameBase::CheckCanUseShuffle, &GameBase::OnClickShufflePropBtn},
        {m_SwapPropBtn.Get(), PropType::Swap, &GameBase::CheckCanUseSwap, &GameBase::OnClickSwapPropBtn},
        {m_HintPropBtn.Get(), PropType::Hint, &GameBase::CheckCanUseHint, &GameBase::OnClickHintPropBtn},
    };
    for (const Wiring& wiring : wirings)
        if (wiring.button != nullptr)
            wiring.button->AddListener(
                wiring.propType, m_GameMode, [this, check = wiring.check] { return !IsGameOver() && (this->*check)(); },
                [this, use = wiring.use] { (this->*use)(); });
}

// Without the banner the bottom bar of the growing boards sits on the screen's edge.
void GameBase::LayOutBottomBar()
{
    m_LayoutRemoveAd = AdsWrapper::IsRemoveAd();
    const bool growingBoard = m_GameMode == GameMode::Classic || m_GameMode == GameMode::Dynamic;
    if (growingBoard && m_LayoutRemoveAd)
        if (platform::RectTransform* bar = m_BottomUI.Get())
            bar->SetAnchoredPosition({0.0f, 0.0f});
}

void GameBase::CreateTimer()
{
    Timer* timer = ExtensionMethod::CreateTimer(gameObject());
    m_Timer = timer;
    if (timer != nullptr)
        timer->SetTimer(1.0f, [this] { TimerShowEvent(); }, -1, false);
}

bool GameBase::HasPassNow() const
{
    return PlayerDataModule::Instance().TenPassIsGetPass();
}

void GameBase::SetGameState(GameState gameState)
{
    m_GameState = gameState;
    if (BoardBase* board = m_CheckerBoard.Get())
        board->SetGameState(gameState);
}

void GameBase::SetHistory(std::unique_ptr<HistoryBase> history)
{
    // The board still points into the old record until its next load.
    if (m_History)
        m_RetiredHistory = std::move(m_History);
    m_History = std::move(history);
}

std::string GameBase::ReadSavedText() const
{
    return PlayerPrefsUtil::GetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, m_GameMode));
}

bool GameBase::LoadSaved(std::unique_ptr<HistoryBase> history, bool isPlayable)
{
    if (!history || !history->IsReadable() || !isPlayable) {
        platform::Log::Error("GameBase the saved {} game cannot be played; a new game starts", GameModeName(m_GameMode));
        return false;
    }
    m_UseTime = TimeSpan(history->m_UseTime);
    SetHistory(std::move(history));
    LoadLevel();
    return true;
}

void GameBase::LoadNewGame(std::unique_ptr<HistoryBase> history)
{
    SetHistory(std::move(history));
    m_UseTime = TimeSpan(0);
    SaveGameHistory();
    LoadLevel();
}

// ---- View ----------------------------------------------------------------------------------

void GameBase::BuildView(BoardBase* board)
{
    m_CheckerBoard = board;
    GameObject* root = gameObject();
    BuildTopBar(root);
    BuildBottomBar(root);
    platform::RectTransform* flying = DialogBuilder::Stretch("AddScoreParent", root);
    m_AddScoreParent = flying;
    platform::Text* points = DialogBuilder::AddText(flying->gameObject(), "AddScoreText", "", Theme::Hud::ScoreFont,
                                                    Theme::Hud::PointsSize, Theme::Hud::Text, {}, Theme::Hud::PointsBox);
    points->gameObject()->SetActive(false);
    m_AddScoreText = points;
    if (GameObject* panel = GameCompleteUI::Build(root))
        m_GameCompleteUI = panel->GetComponent<GameCompleteUI>();
}

void GameBase::BuildTopBar(GameObject* root)
{
    m_PauseBtn = HudBuilder::AddCornerButton(root, "PauseBtn", Theme::Glyph::Pause, true);
    m_StoreBtn = HudBuilder::AddCornerButton(root, "StoreBtn", Theme::Glyph::ShoppingCart, false);
    platform::Text* score = HudBuilder::AddScoreText(root);
    m_ScoreText = score;
    m_ScoreTargetRect = static_cast<platform::RectTransform*>(score->transform());
    m_TimeText = HudBuilder::AddTimeInfo(root);
    m_HintTipsText = HudBuilder::AddPairsInfo(root);
    HudBuilder::AddPassButton(root);
    platform::RectTransform* speed = HudBuilder::HangFromTop(DialogBuilder::Place("ScoreSpeed", root, SpeedSize),
                                                             {0.0f, Theme::Hud::ScoreDrop});
    HudBuilder::AddImage(speed, platform::Sprite::RoundedRect(SpeedSize.y / 2.0f, SpeedSize), Theme::Hud::MultiplierPill,
                         false);
    DialogBuilder::AddText(speed->gameObject(), "Value", "x1.5", Theme::Hud::ScoreFont, Theme::Hud::InfoSize,
                           Theme::Hud::MultiplierText, {}, SpeedSize);
    speed->gameObject()->SetActive(false);
    m_ScoreSpeedObj = speed->gameObject();
}

// The order of the children is the drawing order: the mask covers every button but Swap, which
// stays reachable to take an armed swap back.
void GameBase::BuildBottomBar(GameObject* root)
{
    using Look = Theme::Button;
    platform::RectTransform* bar = HudBuilder::AddBottomBar(root, BannerSpace);
    m_BottomUI = bar;
    GameObject* object = bar->gameObject();
    const HudBuilder::FuncButton add = HudBuilder::AddAddButton(object);
    m_AddBtn = add.button;
    m_AddRect = add.rect;
    m_AddBtnState = add.look;
    m_UndoPropBtn = PropButton::Build(object, PropType::Undo, HudBuilder::SlotPosition(-2));
    m_ShufflePropBtn = PropButton::Build(object, PropType::Shuffle, HudBuilder::SlotPosition(-1));
    m_HintPropBtn = PropButton::Build(object, PropType::Hint, HudBuilder::SlotPosition(2));
    m_SwapMaskObj = HudBuilder::AddBarMask(object, "SwapMask")->gameObject();
    platform::RectTransform* glow =
        DialogBuilder::Place("SwapUseImage", object, {Look::GlowSize, Look::GlowSize}, HudBuilder::SlotPosition(1));
    m_SwapUseImage =
        HudBuilder::AddImage(glow, platform::Sprite::Ring(Look::RimWidth * 3.0f, Look::GlowSize), Theme::Cell::SwapRing, false);
    glow->gameObject()->SetActive(false);
    m_SwapPropBtn = PropButton::Build(object, PropType::Swap, HudBuilder::SlotPosition(1));
}

// ---- Loading ---------------------------------------------------------------------------------

void GameBase::LoadLevel()
{
    if (!m_History) {
        platform::Log::Error("GameBase LoadLevel without a game record");
        return;
    }
    ResetPropLooks();
    DropFlyingPoints();
    SetGameState(GameState::Start);
    if (BoardBase* board = m_CheckerBoard.Get())
        board->LoadLevel(m_History.get());
    m_RetiredHistory.reset();
    RefreshUndoBtn();
    UpdateAddPropState(EventInfo(EventNames::UpdateAddPropState, std::any()));
    if (BGCanvas* background = BGCanvas::Instance())
        background->DOEnterAni(m_History->m_Score, EnterHueTime);
    ShowScore(m_History->m_Score);
    ShowUseTime();
    if (Timer* timer = m_Timer.Get())
        timer->Play();
    ShowHintTipText();
    ReportLoad();
}

// ---- Clock and saving ------------------------------------------------------------------------

void GameBase::TimerShowEvent()
{
    m_UseTime += OneSecond;
    ShowUseTime();
    PlayerDataModule::Instance().AddTotalTime(m_GameMode);
}

void GameBase::ShowUseTime()
{
    SetText(m_TimeText.Get(), FormatUseTime(m_UseTime));
}

// A won game is never written back: entering the mode again must start a new one.
void GameBase::SaveGameHistory()
{
    if (SwapWaitsForPayment())
        SpendSwap();
    const bool keep = m_History && !m_History->CheckGameComplete();
    PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, m_GameMode),
                               keep ? m_History->ToSelfString(WholeSeconds()) : std::string());
}

void GameBase::FindTypeSaveHistory(const EventInfo& /*info*/)
{
    SaveGameHistory();
}

// ---- A cleared pair --------------------------------------------------------------------------

void GameBase::AddScoreEvent(int addScore, platform::Vector3 startPos)
{
    if (!m_History)
        return;
    PlayerDataModule& profile = PlayerDataModule::Instance();
    profile.AddTotalPairNum(m_GameMode);
    profile.AddTotalScore(m_GameMode, addScore);
    profile.AddTenPassExp(addScore);
    if (m_History->CheckGameComplete())
        RecordWin();
    else
        SaveGameHistory();
    RefreshUndoBtn();
    ShowHintTipText();
    FlyPoints(addScore, startPos);
}

void GameBase::RecordWin()
{
    if (BoardBase* board = m_CheckerBoard.Get())
        board->GameComplete();
    PlayerDataModule& profile = PlayerDataModule::Instance();
    profile.AddModeDoneNum(m_GameMode);
    const int seconds = WholeSeconds();
    const int fastest = profile.GetFastestTime(m_GameMode);
    if (fastest == 0 || fastest > seconds)
        profile.SetFastestTime(m_GameMode, seconds);
    m_History->m_UseTime = seconds;
    if (Timer* timer = m_Timer.Get())
        timer->Stop();
    if (profile.GetHighestScore(m_GameMode) < m_History->m_Score)
        profile.SetHighestScore(m_GameMode, m_History->m_Score);
    PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, m_GameMode), "");
}

void GameBase::FlyPoints(int addScore, platform::Vector3 startPos)
{
    platform::RectTransform* target = m_ScoreTargetRect.Get();
    const FlyingPoints::Flight flight{m_AddScoreText.Get(), m_AddScoreParent.Get(), startPos,
                                      target ? target->position() : startPos, FlyMoveTime};
    const int score = m_History->m_Score;
    PlayerDataModule& profile = PlayerDataModule::Instance();
    const int level = profile.TenPassCurrentLevel();
    const int experience = profile.TenPassCurrentExp();
    GameObject* object = target == nullptr ? nullptr
        : FlyingPoints::Launch(flight, addScore, [this, score, level, experience] { EndFlyPoints(score, level, experience); });
    if (object == nullptr) {
        UpdateScore(score);
        return;
    }
    m_FlyingPoints.emplace_back(object);
}

void GameBase::EndFlyPoints(int score, int level, int experience)
{
    UpdateScore(score);
    EventManager::Instance().TriggerEvent(EventNames::TENPASS_ADD_EXPERIENCE_ANI,
                                          std::vector<std::any>{std::any(level), std::any(experience)});
}

// Texts of an abandoned game would count the new game's score up to the old one.
void GameBase::DropFlyingPoints()
{
    for (const auto& object : m_FlyingPoints)
        if (GameObject* text = object.Get())
            GameObject::Destroy(text);
    m_FlyingPoints.clear();
    platform::TweenManager::Kill(UpdateScoreId);
}

// ---- Score counter ---------------------------------------------------------------------------

int GameBase::ShownScore() const
{
    return ScoreCounter::Shown(m_ScoreText.Get());
}

void GameBase::ShowScore(int score)
{
    SetText(m_ScoreText.Get(), std::to_string(score));
}

void GameBase::UpdateScore(int targetScore)
{
    if (!m_History)
        return;
    const int shown = ShownScore();
    if (shown == m_History->m_Score || shown >= targetScore) {
        // Nothing left to count: a won game still gets its panel.
        if (m_History->CheckGameComplete() && !(m_ScoreCounter && m_ScoreCounter->IsActive()))
            EndCounter(std::max(shown, targetScore));
        return;
    }
    StartCounter(shown, targetScore);
}

void GameBase::StartCounter(int from, int targetScore)
{
    m_ScoreCounter = ScoreCounter::Start(m_ScoreText.Get(), from, targetScore, CounterPopScale,
                                         [this, targetScore] { EndCounter(targetScore); });
}

void GameBase::EndCounter(int targetScore)
{
    ShowScore(targetScore);
    if (m_History && m_History->CheckGameComplete() && m_GameState != GameState::Complete)
        GameComplete();
}

// ---- End of a game ---------------------------------------------------------------------------

void GameBase::GameComplete()
{
    ReportComplete();
    SetGameState(GameState::Complete);
    if (GameCompleteUI* panel = m_GameCompleteUI.Get(); panel != nullptr && m_History)
        panel->Show(*m_History);
    if (GameManager* manager = GameManager::Instance())
        manager->CheckCrossDay();
    PlayerDataModule& profile = PlayerDataModule::Instance();
    const int completed = profile.PassLevelCount() + 1;
    profile.SetPassLevelCount(completed);
    if (completed >= PassLevelMilestone) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_pass_level);
        AnalyticsManager::Instance().SendAchievedLevelEvent();
    }
}

// A won board stays as it is until its panel is up; the panel's own restart comes after that.
void GameBase::OnGameRestart(const EventInfo& info)
{
    if (!WinAwaitsPanel())
        GameRestart(info);
}

void GameBase::GameRestart(const EventInfo& /*info*/)
{
    if (BoardBase* board = m_CheckerBoard.Get())
        board->SaveScrollPos(true);
}

// ---- Buttons ---------------------------------------------------------------------------------

void GameBase::UpdateAddPropState(const EventInfo& /*info*/)
{
    BoardBase* board = m_CheckerBoard.Get();
    const bool canAdd = board != nullptr && board->CheckCanUseAdd();
    if (ButtonTouchEffect* button = m_AddBtn.Get())
        button->SetEnable(canAdd);
    if (FuncBtnState* look = m_AddBtnState.Get())
        look->SetState(canAdd);
}

// Every move or its undo can change what Undo and Add may do and how many pairs are left.
void GameBase::RefreshAfterMove()
{
    RefreshUndoBtn();
    UpdateAddPropState(EventInfo(EventNames::UpdateAddPropState, std::any()));
    ShowHintTipText();
}

void GameBase::RefreshUndoBtn()
{
    SetEnable(m_UndoPropBtn.Get(), CheckCanUseUndo());
}

void GameBase::ShowHintTipText()
{
    if (!m_History)
        return;
    const int pairs = m_History->GetCanHintNum();
    SetText(m_HintTipsText.Get(), pairs >= ManyPairs ? std::string("5+") : std::to_string(pairs));
    // A won board has no pair left either, but Add is no move there: the bounce is kept.
    if (pairs == 0 && !IsGameOver() && !PlayerPrefsUtil::GetBool(GameDefine::FirstGuideAddKey, false)) {
        PlayerPrefsUtil::SetBool(GameDefine::FirstGuideAddKey, true);
        PlayAddAni();
    }
}

void GameBase::OnClickPauseBtn()
{
    if (IsGameOver())
        return;
    UIManager::Instance().ShowUI("PauseDialog", {std::any(m_GameMode)});
}

void GameBase::OnClickStoreBtn()
{
    AnalyticsManager::Instance().SendEvent(Reports().shopCart);
    UIManager::Instance().ShowUI("ShopPanel");
}

void GameBase::OnClickAddBtn()
{
    if (IsGameOver())
        return;
    StopAddAni();
    if (BoardBase* board = m_CheckerBoard.Get())
        board->AddCell();
    RefreshUndoBtn();
    ShowHintTipText();
}

void GameBase::PlayAddAni()
{
    BoardBase* board = m_CheckerBoard.Get();
    platform::RectTransform* rect = m_AddRect.Get();
    if (board == nullptr || rect == nullptr || m_AddAni || IsGameOver() || !board->CheckCanUseAdd())
        return;
    m_AddAni = platform::Sequence::Create();
    m_AddAni->SetLink(rect);
    m_AddAni->Append(platform::UiTweens::DOAnchorPosY(rect, AddBounceHeight, AddBounceUpTime));
    m_AddAni->Insert(AddBounceScaleAt, platform::DOScale(rect, AddBounceScale, AddBounceScaleTime));
    m_AddAni->Append(platform::UiTweens::DOAnchorPosY(rect, 0.0f, AddBounceDownTime)->SetEase(Ease::OutBounce));
    m_AddAni->Join(platform::DOScale(rect, 1.0f, AddBounceShrinkTime));
    m_AddAni->AppendInterval(AddBounceRest);
    m_AddAni->SetLoops(-1);
}

void GameBase::StopAddAni()
{
    if (!m_AddAni)
        return;
    m_AddAni->Kill();
    m_AddAni.reset();
    if (platform::RectTransform* rect = m_AddRect.Get()) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetLocalScale(platform::Vector3::One());
    }
}

// ---- Props -----------------------------------------------------------------------------------

bool GameBase::CheckCanUseUndo()
{
    return m_History && m_History->CheckCanUndo();
}

void GameBase::OnClickUndoPropBtn()
{
    StopAddAni();
    if (!CheckCanUseUndo())
        return;
    const Step step = m_History->Undo();
    if (BoardBase* board = m_CheckerBoard.Get())
        board->Undo(step);
    RefreshAfterMove();
    CountPropUse();
}

void GameBase::OnClickShufflePropBtn()
{
    StopAddAni();
    if (BoardBase* board = m_CheckerBoard.Get())
        board->UseShuffle();
    RefreshAfterMove();
    CountPropUse();
}

void GameBase::OnClickSwapPropBtn()
{
    BoardBase* board = m_CheckerBoard.Get();
    if (m_IsUseSwap) {
        DisarmSwap();
        if (board != nullptr)
            board->SwapCancel();
        return;
    }
    m_IsUseSwap = true;
    m_IsSwapPaid = false;
    m_SwapArmedSteps = m_History ? m_History->m_StepList.size() : 0;
    if (platform::Image* glow = m_SwapUseImage.Get()) {
        glow->gameObject()->SetActive(true);
        glow->color = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
        m_SwapGlow = platform::UiTweens::DOFade(glow, 1.0f, SwapGlowTime)->SetEase(Ease::OutQuad)->SetLoops(-1, LoopType::Yoyo);
    }
    ExtensionMethod::SafeSetActive(m_SwapMaskObj.Get(), true);
    if (board != nullptr)
        board->UseSwap();
}

void GameBase::DisarmSwap()
{
    m_IsUseSwap = false;
    if (m_SwapGlow)
        m_SwapGlow->Kill();
    m_SwapGlow.reset();
    if (platform::Image* glow = m_SwapUseImage.Get())
        glow->gameObject()->SetActive(false);
    ExtensionMethod::SafeSetActive(m_SwapMaskObj.Get(), false);
}

bool GameBase::SwapWaitsForPayment() const
{
    return m_IsUseSwap && !m_IsSwapPaid && m_History && m_History->m_StepList.size() > m_SwapArmedSteps &&
           m_History->m_StepList.back().m_StepType == StepType::Change;
}

// Paid in the frame the swap is recorded and saved, so leaving during its animation gives nothing away.
void GameBase::SpendSwap()
{
    m_IsSwapPaid = true;
    if (PlayerDataModule::Instance().IsSubscribed())
        return;
    PlayerDataModule::Instance().UseProp(PropType::Swap, ResourceType::Spend, std::string(GameModeName(m_GameMode)));
    if (PropButton* button = m_SwapPropBtn.Get())
        button->DelayCheckProp();
}

void GameBase::CheckedSwapCellItem(const EventInfo& /*info*/)
{
    if (m_IsUseSwap && !m_IsSwapPaid)
        SpendSwap();
    DisarmSwap();
    StopAddAni();
    RefreshAfterMove();
    CountPropUse();
}

bool GameBase::CheckCanUseHint()
{
    BoardBase* board = m_CheckerBoard.Get();
    if (board == nullptr || board->IsHintShow())
        return false;
    if (board->CheckCanUseHint())
        return true;
    UIManager::Instance().ShowUI("CantUseHintDialog");
    PlayAddAni();
    return false;
}

void GameBase::OnClickHintPropBtn()
{
    if (BoardBase* board = m_CheckerBoard.Get())
        board->HintCellPair();
    ShowHintMask();
    NotePropUse();
    if (!m_History)
        return;
    m_History->UpdateUsedHintNum();
    if (m_History->m_HintCount == HintMilestone) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_hint_count);
        AnalyticsManager::Instance().SendHint3Event();
    }
    SaveGameHistory();
}

void GameBase::ShowHintMask()
{
    GameObject* mask = m_SwapMaskObj.Get();
    if (mask == nullptr)
        return;
    mask->SetActive(true);
    auto* layer = mask->GetComponent<platform::Canvas>();
    if (layer == nullptr)
        layer = mask->AddComponent<platform::Canvas>();
    layer->overrideSorting = true;
    layer->sortingLayerName = HintMaskLayer;
    layer->sortingOrder = HintMaskOrder;
    if (mask->GetComponent<platform::GraphicRaycaster>() == nullptr)
        mask->AddComponent<platform::GraphicRaycaster>();
}

void GameBase::HideHintMask()
{
    GameObject* mask = m_SwapMaskObj.Get();
    if (mask == nullptr)
        return;
    if (auto* catcher = mask->GetComponent<platform::GraphicRaycaster>())
        GameObject::Destroy(catcher);
    if (auto* layer = mask->GetComponent<platform::Canvas>())
        GameObject::Destroy(layer);
    mask->SetActive(false);
}

void GameBase::FindHintCellItem(const EventInfo& info)
{
    UpdateAddPropState(info);
    HideHintMask();
    RefreshUndoBtn();
}

void GameBase::ResetPropLooks()
{
    DisarmSwap();
    HideHintMask();
    StopAddAni();
}

void GameBase::CountPropUse()
{
    NotePropUse();
    // The count is saved with the game, in the same save as the prop's own move.
    if (m_History)
        SaveGameHistory();
}

void GameBase::NotePropUse()
{
    if (!m_History)
        return;
    m_History->UpdateUsedPropNum();
    if (m_History->m_PropCount == PropMilestone)
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_prop_count);
}

// ---- Pause and resume ------------------------------------------------------------------------

bool GameBase::TimerRunsPaused() const
{
    const Timer* timer = m_Timer.Get();
    return timer != nullptr && timer->IsPlay() && timer->IsPause();
}

bool GameBase::IsGameOver() const
{
    return m_History && m_History->CheckGameComplete();
}

bool GameBase::WinAwaitsPanel() const
{
    return m_GameState != GameState::Complete && m_History && m_History->CheckGameComplete();
}

void GameBase::PauseTimer()
{
    if (Timer* timer = m_Timer.Get())
        timer->Pause();
}

void GameBase::ExistShowDialog(const EventInfo& /*info*/)
{
    if (const Timer* timer = m_Timer.Get(); timer != nullptr && timer->IsPlay() && !timer->IsPause()) {
        PauseTimer();
        if (m_GameState == GameState::Start)
            SetGameState(GameState::Pause);
    }
    SaveGameHistory();
}

void GameBase::CloseAllDialog(const EventInfo& /*info*/)
{
    if (!TimerRunsPaused() || UIManager::Instance().GetLastOpenUI() != nullptr)
        return;
    m_Timer->Resume();
    SetGameState(GameState::Start);
}

void GameBase::OnApplicationFocus(bool focused)
{
    if (!focused) {
        ExistShowDialog(EventInfo(EventNames::UI_EVENT_EXIST_SHOW_DIALOG, std::any()));
        return;
    }
    // Coming back never runs the clock behind a window that is still open, in any mode.
    if (UIManager::Instance().GetLastOpenUI() == nullptr)
        CloseAllDialog(EventInfo(EventNames::UI_EVENT_CLOSE_ALL_DIALOG, std::any()));
}

void GameBase::GamePaused(const EventInfo& /*info*/)
{
    if (UIManager::Instance().GetLastOpenUI() == nullptr && m_GameState != GameState::Complete && !IsGameOver())
        UIManager::Instance().ShowUI("PauseWithoutAnimDialog", {std::any(m_GameMode)});
}

// Store answers repeat what is already known (a late answer at start-up above all): only a real
// change of ad removal or pass ownership is worth throwing the player out of the board.
void GameBase::UpdateBottomAd(const EventInfo& /*info*/)
{
    if (AdsWrapper::IsRemoveAd() == m_LayoutRemoveAd && HasPassNow() == m_LayoutHasPass)
        return;
    // A load refused now (another one under way) is asked for again at the next raise.
    SceneController& scenes = SceneController::Instance();
    if (!scenes.LoadScene(scenes.CurrentScene))
        return;
    m_LayoutRemoveAd = AdsWrapper::IsRemoveAd();
    m_LayoutHasPass = HasPassNow();
}

// ---- Reports of the modes --------------------------------------------------------------------

void GameBase::ReportScene() const
{
    AnalyticsManager::Instance().SendEvent(Reports().sceneShow);
}

void GameBase::ReportLoad() const
{
    AnalyticsManager::Instance().SendEvent(Reports().play);
    AnalyticsManager::Instance().SendProgressionEvent(AnalyticStatus::Start, std::string(GameModeName(m_GameMode)), "", "", -1);
}

void GameBase::ReportComplete() const
{
    AnalyticsManager::Instance().SendProgressionEvent(AnalyticStatus::Complete, std::string(GameModeName(m_GameMode)), "", "",
                                                      -1);
    AnalyticsManager::Instance().SendEvent(Reports().complete);
}

} // namespace pairwell
