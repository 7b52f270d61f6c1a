/*
 * Draws one board cell and turns the pointer events on it into taps, swipes, scrolls and reward
 * pickups. Show binds the view to a model cell; the look and animation methods then redraw label,
 * tile, frame, ring and reward icon from that data. The pointer handlers put their questions to
 * the board through the callbacks handed to Init, and the answer picks the look. Cells also share
 * two bus events, so a swipe that enters one cell can start or stop the press waiting on another.
 * Label animations work on the same rectangle, which is why many begin with KillTextAni to return
 * it to rest.
 */
#include "board/CellItem.h"

#include "board/CellShapes.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/BGCanvas.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Random.h"
#include "shell/Theme.h"
#include "shell/TweenExtensionMethod.h"
#include "shell/UIManager.h"

#include <any>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pairwell {

namespace {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::LoopType;
using platform::RectTransform;
using platform::Sprite;
using platform::Transform;
using platform::TweenManager;
using platform::UiTweens;
using platform::Vector2;
using platform::Vector3;

constexpr float RowPitch = Theme::Board::CellPitch;
// Seconds a finger must stay down before press mode starts by itself; a sideways drag past
// SwipeDistance starts it sooner.
constexpr float PressDelay = 0.1f;
// Seconds a found cell without a reward must be held before its release may roll for an egg.
constexpr float EggPressTime = 0.5f;
// Reference units a finger must travel before a drag counts as a swipe or a scroll.
constexpr float SwipeDistance = 40.0f;
constexpr float ScrollDistance = 60.0f;
constexpr float PropIconScale = 0.6f;
constexpr float EggIconScale = 0.45f;
constexpr float TenPassIconScale = 0.9f;
// Compared with a roll of Range(0, 100), so it reads as a percentage.
constexpr int EggChance = 20;

RectTransform* AddRect(const char* name, GameObject* parent, Vector2 size)
{
    // The object is created with a RectTransform, which is what makes this cast valid.
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

Image* AddImage(const char* name, GameObject* parent, Vector2 size, Sprite::Ptr sprite, Color color)
{
    auto* image = AddRect(name, parent, size)->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Off by default so that frame, ring and icons don't take the pointer from the tile; Create
    // turns it back on for the background.
    image->raycastTarget = false;
    return image;
}

// Native sizes chosen so that every reward shows at about Theme's icon size once scaled.
std::array<Sprite::Ptr, 6> RewardSprites()
{
    // Dividing here cancels the scale set later by ShowRewardIcon. With an icon size of 36, a prop
    // sprite is made at 36 / 0.6 = 60 and an egg at 36 / 0.45 = 80; scaled by 0.6 and 0.45, both
    // show at 36.
    const float size = Theme::Cell::RewardIconSize;
    // The order is an index. The first four must follow the values of PropType, and the egg and
    // moon must stand at EggSpriteIndex and TenPassSpriteIndex.
    return {Sprite::IconCode(Theme::Glyph::Undo, size / PropIconScale),
            Sprite::IconCode(Theme::Glyph::Shuffle, size / PropIconScale),
            Sprite::IconCode(Theme::Glyph::SwapHoriz, size / PropIconScale),
            Sprite::IconCode(Theme::Glyph::Lightbulb, size / PropIconScale),
            Sprite::IconCode(Theme::Glyph::Egg, size / EggIconScale),
            Sprite::IconCode(Theme::CellView::MoonGlyph, size / TenPassIconScale)};
}

// Gives the label and ring one pointer type as tween target, so that the kills look under the same
// key the sequences were given.
Transform* AsTransform(RectTransform* rect)
{
    return rect;
}

void Raise(const char* name)
{
    EventManager::Instance().TriggerEvent(name);
}

// With this setting off, OnPointerDown and OnPointerEnter stop early and no press, swipe or egg
// hold begins; plain clicks still reach the board.
bool DragEnabled()
{
    return PlayerDataModule::Instance().DragState();
}

// Whole moon cycles since the app started, less the eggs already found; none without a sky.
int MonthEnergy()
{
    const BGCanvas* sky = BGCanvas::Instance();
    return sky != nullptr ? sky->GetMonthEnergy() : 0;
}

} // namespace

// Copies the widgets, sprites, mode and pair colour only. The model cell, callbacks, scroll rect
// and tasks are left out, so a clone needs its own Init and Show. The widget pointers still refer
// to the source cell until OnCloned replaces them.
CellItem::CellItem(const CellItem& other)
    : ComponentBase<CellItem>(other), m_BgImage(other.m_BgImage), m_CheckedObj(other.m_CheckedObj),
      m_SwapRect(other.m_SwapRect), m_Text(other.m_Text), m_CommonSprite(other.m_CommonSprite),
      m_HintSprite(other.m_HintSprite), m_ItemParticle(other.m_ItemParticle), m_PropImage(other.m_PropImage),
      m_PropSprites(other.m_PropSprites), m_TenPassRect(other.m_TenPassRect), m_GameMode(other.m_GameMode),
      m_PairColor(other.m_PairColor)
{
}

// Turns the copied pointers into the clone's own children; otherwise the clone would animate the
// widgets of the cell it came from. m_TextRect is not mapped because Awake takes it from m_Text.
void CellItem::OnCloned(const platform::CloneMap& map)
{
    m_BgImage = map.Map(m_BgImage);
    m_CheckedObj = map.Map(m_CheckedObj);
    m_SwapRect = map.Map(m_SwapRect);
    m_Text = map.Map(m_Text);
    m_ItemParticle = map.Map(m_ItemParticle);
    m_PropImage = map.Map(m_PropImage);
    m_TenPassRect = map.Map(m_TenPassRect);
}

CellItem* CellItem::Create(GameObject* parent)
{
    const float size = Theme::Board::CellSize;
    GameObject* root = GameObject::Create<RectTransform>("Cell", parent);
    static_cast<RectTransform*>(root->transform())->SetSizeDelta({size, size});
    auto* cell = root->AddComponent<CellItem>();

    // Both sprites have the same shape here, so a hinted tile differs only by the tint set in
    // HintSelect.
    cell->m_CommonSprite = Sprite::RoundedRect(Theme::Cell::CornerRadius, {size, size});
    cell->m_HintSprite = Sprite::RoundedRect(Theme::Cell::CornerRadius, {size, size});
    cell->m_BgImage = AddImage("BgImage", root, {size, size}, cell->m_CommonSprite, Theme::Cell::Tile);
    // The tile covers the whole square and receives the pointer for the cell.
    cell->m_BgImage->raycastTarget = true;

    cell->m_CheckedObj = AddImage("CheckedObj", root, {size, size}, CellShapes::SelectFrame(),
                                  Theme::Cell::SelectFrame)->gameObject();
    cell->m_CheckedObj->SetActive(false);

    const float ring = Theme::CellView::SwapRingDiameter;
    cell->m_SwapRect = AddImage("SwapRect", root, {ring, ring}, CellShapes::SwapArc(), Theme::Cell::SwapRing)
                           ->rectTransform();
    cell->m_SwapRect->gameObject()->SetActive(false);

    cell->m_Text = AddRect("Text", root, {size, size})->gameObject()->AddComponent<platform::Text>();
    cell->m_Text->font = Theme::Cell::NumberFont;
    cell->m_Text->fontSize = Theme::Cell::NumberSize;
    cell->m_Text->alignment = platform::TextAnchor::MiddleCenter;
    cell->m_Text->horizontalOverflow = platform::Text::HorizontalWrap::Overflow;
    cell->m_Text->raycastTarget = false;

    cell->m_ItemParticle = AddRect("ItemParticle", root, {size, size})->gameObject()->AddComponent<platform::ParticleEffect>();
    cell->m_ItemParticle->color = Theme::CellView::PairSpark;
    cell->m_ItemParticle->burstCount = 14;
    cell->m_ItemParticle->lifetime = 0.5f;
    cell->m_ItemParticle->sizeStart = 16.0f;
    cell->m_ItemParticle->speedMin = 120.0f;
    cell->m_ItemParticle->speedMax = 320.0f;

    cell->m_PropSprites = RewardSprites();
    cell->m_PropImage = AddImage("PropImage", root, {size, size}, nullptr, Theme::CellView::RewardIcon);
    RectTransform* icon = cell->m_PropImage->rectTransform();
    icon->SetAnchors(Theme::Cell::RewardIconAnchor, Theme::Cell::RewardIconAnchor);
    icon->SetAnchoredPosition(Theme::Cell::RewardIconOffset);
    cell->m_PropImage->gameObject()->SetActive(false);

    // A hidden template that RewardTenPass clones for the moon's flight. It reads m_PropSprites,
    // so the sprites must be filled in first.
    Image* moon = AddImage("TenPassRect", root, {size, size}, cell->m_PropSprites[TenPassSpriteIndex],
                           Theme::CellView::RewardIcon);
    moon->SetNativeSize();
    cell->m_TenPassRect = moon->rectTransform();
    cell->m_TenPassRect->gameObject()->SetActive(false);

    // Awake sets these two only if the label exists, and the label is made after the component is
    // added, so they are set again here.
    cell->m_TextRect = cell->m_Text->rectTransform();
    cell->m_TextStartPos = cell->m_TextRect->anchoredPosition();
    return cell;
}

void CellItem::Awake()
{
    if (m_Text != nullptr) {
        m_TextRect = m_Text->rectTransform();
        // This is the rest position that flights end at and KillTextAni restores, so it must be
        // read while the label is at rest.
        m_TextStartPos = m_TextRect->anchoredPosition();
    }
    EventManager& bus = EventManager::Instance();
    bus.RegisterEvent(EventNames::GameStartPressMode, {this, &CellItem::OnStartPressMode});
    bus.RegisterEvent(EventNames::GameStopPressCoroutine, {this, &CellItem::OnStopPressCoroutine});
    m_Registered = true;
}

void CellItem::OnDestroy()
{
    // Removes only what Awake registered, and leaves the bus alone when it no longer exists, as
    // can happen at shutdown.
    if (!m_Registered || !EventManager::CheckInstance())
        return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveEvent(EventNames::GameStartPressMode, {this, &CellItem::OnStartPressMode});
    bus.RemoveEvent(EventNames::GameStopPressCoroutine, {this, &CellItem::OnStopPressCoroutine});
}

// clickAction answers a tap, pressEnterAction a touch or an entered cell, pressStartAction is told
// that press mode began, and pressAction answers a cell crossed by a swipe. An empty callback
// counts as the answer None or is skipped, and a null scrollRect means drags aren't passed on.
void CellItem::Init(GameMode gameMode, platform::ScrollRect* scrollRect, ClickAction clickAction,
                    PressEnterAction pressEnterAction, PressStartAction pressStartAction, ClickAction pressAction)
{
    m_GameMode = gameMode;
    m_ScrollRect = scrollRect;
    m_ClickAction = std::move(clickAction);
    m_PressEnterAction = std::move(pressEnterAction);
    m_PressStartAction = std::move(pressStartAction);
    m_PressAction = std::move(pressAction);
}

// ---- showing a model cell ----

void CellItem::Show()
{
    // Also when the board already let go of the cell: a moon in flight belongs to the old one.
    ForgetOldLooks();
    // The data is cleared before KillTextAni because a shuffle cut short there redraws label and
    // icon from cellData().
    m_CellData = nullptr;
    ShowFindType(nullptr);
    SetNormalPointerState();
    ShowBackground(false);
    KillTextAni();
    UpdateTextState(false);
}

void CellItem::Show(CellData* cellData, bool showAni, platform::LifeWatch rowLife)
{
    // The parameter hides the accessor, hence this->. Showing the same live cell again skips this
    // block, so a moon in flight, a held egg press and a popping icon carry on undisturbed.
    if (this->cellData() == nullptr || m_CellData != cellData) {
        ForgetOldLooks();
        m_CellData = cellData;
        m_CellLife = std::move(rowLife);
        ShowFindType(cellData);
        KillTextAni();
    }
    SetNormalPointerState();
    ShowBackground(false);
    if (showAni)
        ShowAddAni(true);
    else
        UpdateTextState(false);
}

void CellItem::ForgetOldLooks()
{
    // The sequence goes before the moon because its steps scale and move the moon's transform.
    if (m_MoonSequence) {
        m_MoonSequence->Kill();
        m_MoonSequence.reset();
    }
    GameObject::Destroy(m_FlyingMoon.Get());
    m_FlyingMoon.Reset();
    CancelEggPress();
    m_CheckDragTask.Cancel();
    // Flags of the old cell would otherwise swallow the first click on the new one or roll an egg
    // for it.
    m_IsPress = m_IsEnterChecked2 = m_IsFindType = m_IsPressEgg = false;
}

void CellItem::ShowBackground(bool hint)
{
    if (m_BgImage == nullptr)
        return;
    // A line-clear shrink still running would pull the tile back to zero after the scale is
    // restored.
    TweenManager::KillTweensOf(m_BgImage->transform());
    m_BgImage->transform()->SetLocalScale(Vector3::One());
    HintSelect(hint);
}

// Writes the model's number to the label, returns whether there is one and keeps that in
// m_IsShowText. An empty cell returns before the clearAni step, so label tweens still running are
// left alone in that case.
bool CellItem::UpdateTextState(bool clearAni)
{
    if (m_Text == nullptr)
        return m_IsShowText = false;
    if (cellData() == nullptr || !cellData()->HasValue()) {
        m_Text->SetText("");
        return m_IsShowText = false;
    }
    m_Text->SetText(std::to_string(cellData()->m_Value));
    if (clearAni)
        KillTextAni();
    ResetLabelColor();
    return m_IsShowText = true;
}

platform::Color CellItem::GetShowColor() const
{
    if (cellData() == nullptr || !cellData()->HasValue())
        return GameDefine::GetClassicColor(0);
    // Classic colours by the cell's x position, so equal numbers may differ in colour; Dynamic and
    // Survival colour by the number itself.
    switch (m_GameMode) {
    case GameMode::Classic: return GameDefine::GetClassicColor(cellData()->m_Pos.x);
    case GameMode::Dynamic:
    case GameMode::Survival: return GameDefine::GetNumColor(cellData()->m_Value);
    default: return GameDefine::GetClassicColor(0);
    }
}

void CellItem::SetLabelColor(platform::Color color)
{
    if (m_Text != nullptr)
        m_Text->color = color;
}

// Also puts back the colour's alpha, which a fade cut short may have left near zero. A found cell
// keeps the pair colour.
void CellItem::ResetLabelColor()
{
    m_ShowColor = GetShowColor();
    SetLabelColor(cellData() != nullptr && cellData()->m_IsFind ? m_PairColor : m_ShowColor);
}

// Stops whatever animates the label and puts it back to rest: centre pivot, start position, no
// rotation, full scale. Apart from a cut shuffle, colour and alpha stay where the tween left them,
// so callers that keep the number visible also call ResetLabelColor.
void CellItem::KillTextAni()
{
    // A shuffle look cut short leaves the label on the cell's own number and icon.
    const bool cutShuffle = m_IsShuffling;
    m_IsShuffling = false;
    if (m_TextSequence) {
        m_TextSequence->Kill();
        m_TextSequence.reset();
    }
    if (m_TextRect == nullptr)
        return;
    // Two targets are needed: pose tweens and the label's sequences are found under the Transform,
    // fades and colour changes under the Graphic.
    TweenManager::KillTweensOf(AsTransform(m_TextRect));
    TweenManager::KillTweensOf(static_cast<const platform::Graphic*>(m_Text));
    DropLabelLayer();
    // The pivot comes first, since the anchored position is measured to it. After the guide hint's
    // bottom pivot, the other order would leave the label off its place.
    m_TextRect->SetPivot({0.5f, 0.5f});
    m_TextRect->SetAnchoredPosition(m_TextStartPos);
    m_TextRect->SetLocalEulerAngles(Vector3());
    m_TextRect->SetLocalScale(Vector3::One());
    if (cutShuffle) {
        UpdateTextState(false);
        ShowFindType(cellData());
    }
}

// ---- looks ----

void CellItem::SetNormalPointerState()
{
    if (m_CheckedObj != nullptr)
        m_CheckedObj->SetActive(false);
    HideSwapRing();
}

void CellItem::PairFailure()
{
    SetNormalPointerState();
}

void CellItem::CellChecked()
{
    // Selecting the cell that rocks as a hint ends the hint. This must run before PlayTapAnim,
    // which cuts the sequence off and would make the test fail.
    if (m_TextSequence && m_TextSequence->IsActive())
        Raise(EventNames::StopGuideHint);
    if (m_CheckedObj != nullptr)
        m_CheckedObj->SetActive(true);
    HideSwapRing();
}

void CellItem::HintSelect(bool isSelect)
{
    if (m_BgImage == nullptr)
        return;
    m_BgImage->sprite = isSelect ? m_HintSprite : m_CommonSprite;
    m_BgImage->color = isSelect ? Theme::Cell::HintTile : Theme::Cell::Tile;
}

void CellItem::ShowSwapRing()
{
    if (m_SwapRect == nullptr)
        return;
    // Clears a spin already running, so repeated calls don't stack endless loops and the turn
    // starts from zero.
    HideSwapRing();
    m_SwapRect->gameObject()->SetActive(true);
    // FastBeyond360 is needed because -360 degrees is the same orientation as zero and the short
    // way would not move. The linear ease hides the seam between loops.
    platform::DOLocalRotate(m_SwapRect, {0.0f, 0.0f, -360.0f}, 1.0f, platform::RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Restart);
}

void CellItem::HideSwapRing()
{
    if (m_SwapRect == nullptr)
        return;
    TweenManager::KillTweensOf(AsTransform(m_SwapRect));
    m_SwapRect->SetLocalEulerAngles(Vector3());
    m_SwapRect->gameObject()->SetActive(false);
}

// ---- animations ----

void CellItem::PlayTapAnim()
{
    if (!HoldsNumber())
        return;
    KillTextAni();
    ResetLabelColor();
    // Two yoyo loops grow the number to 1.2 in 0.2 s and bring it back in another 0.2 s, to the
    // scale of one that KillTextAni set.
    platform::DOScale(m_TextRect, 1.2f, 0.2f)->SetEase(Ease::OutCubic)->SetLoops(2, LoopType::Yoyo);
}

void CellItem::ShowAddAni(bool clearAni)
{
    // In Survival a label already shown is left alone, text included, so an Add fades in only
    // where the label was empty.
    if (m_GameMode == GameMode::Survival && m_IsShowText)
        return;
    UpdateTextState(clearAni);
    if (m_Text == nullptr)
        return;
    // For a cell with a number, UpdateTextState has just reset the colour, so this is the full
    // alpha to fade up to and not the remains of an earlier fade.
    const float alpha = m_Text->color.a;
    m_Text->color.a = 0.0f;
    UiTweens::DOFade(m_Text, alpha, 0.5f);
}

void CellItem::PlayDropAni(int length, bool isDrop)
{
    if (!UpdateTextState(true))
        return;
    // A drop falls from above; a rise (an undone pair) climbs from where the number stood below.
    const float rows = isDrop ? static_cast<float>(length) : -static_cast<float>(length);
    // With length 3 a drop starts 3 * RowPitch above the rest position and a rise 3 * RowPitch
    // below it. The fall speeds up towards its end, the climb slows down.
    FlyLabelHome({0.0f, rows * RowPitch}, 0.3f, isDrop ? Ease::InCubic : Ease::OutCubic, {});
}

// The label takes its new number at once, jumps by movePos and flies home, so the two numbers seem
// to trade places. The result of UpdateTextState is ignored: an empty label flies as well, and the
// ring still goes when it lands.
void CellItem::SwapCellValue(platform::Vector2 movePos)
{
    UpdateTextState(true);
    if (m_CheckedObj != nullptr)
        m_CheckedObj->SetActive(false);
    FlyLabelHome(movePos, 0.6f, platform::TweenManager::DefaultEase(), [this] { HideSwapRing(); });
}

// Expects the label to hold its final text already. The offset is measured from the rest position,
// and the raised layer lasts as long as the flight; if KillTextAni cuts the flight short, it drops
// the layer itself.
void CellItem::FlyLabelHome(platform::Vector2 offset, float duration, platform::Ease ease,
                            std::function<void()> onDone)
{
    if (m_TextRect == nullptr)
        return;
    LiftLabel();
    m_TextRect->SetAnchoredPosition(m_TextStartPos + offset);
    UiTweens::DOAnchorPos(m_TextRect, m_TextStartPos, duration)
        ->SetEase(ease)
        ->OnComplete([this, onDone = std::move(onDone)] {
            if (onDone)
                onDone();
            DropLabelLayer();
        });
}

void CellItem::LiftLabel()
{
    // A layer from a flight still running is reused; one already being destroyed doesn't count.
    if (m_LabelLayer != nullptr && !m_LabelLayer->IsDestroying())
        return;
    // A nested canvas with its own sorting lets the number pass over neighbouring cells instead of
    // under them.
    m_LabelLayer = m_TextRect->gameObject()->AddComponent<platform::Canvas>();
    m_LabelLayer->overrideSorting = true;
    m_LabelLayer->sortingLayerName = "UI";
    m_LabelLayer->sortingOrder = 1;
}

void CellItem::DropLabelLayer()
{
    if (m_LabelLayer == nullptr)
        return;
    GameObject::Destroy(m_LabelLayer);
    // Cleared at once so that the next LiftLabel adds a new canvas.
    m_LabelLayer = nullptr;
}

// Picks one of three courses: a model number is hidden and grown in again, a shown label whose
// model is now empty is only hidden, and anything else is cleared without animation.
void CellItem::ShuffleShow()
{
    SetNormalPointerState();
    if (m_Text == nullptr)
        return;
    KillTextAni();
    if (HoldsNumber())
        HideShuffled(true);
    else if (m_IsShowText)
        HideShuffled(false);
    else
        UpdateTextState(false); // a number fading out (an undone Add) is gone at once
}

// The old number stays on the label while it shrinks; the step after 0.3 s reads the model again,
// at the moment nothing can be seen.
void CellItem::HideShuffled(bool thenShow)
{
    // Tells KillTextAni that label and icon are between two states and must be redrawn if it cuts
    // in.
    m_IsShuffling = true;
    platform::DOScale(m_TextRect, 0.0f, 0.3f);
    UiTweens::DOFade(m_Text, 0.0f, 0.3f);
    if (m_PropImage != nullptr)
        m_PropImage->gameObject()->SetActive(false);
    // A step of the label, so cutting the label's animations off also cuts this one.
    auto refresh = platform::Sequence::Create();
    refresh->SetTarget(AsTransform(m_TextRect), m_TextRect->Watch());
    refresh->AppendInterval(0.3f)->AppendCallback([this, thenShow] {
        m_IsShuffling = false;
        // A number that arrived while the label was hiding (a Survival Add skips a shown label)
        // must grow in too, or it would stay hidden.
        if (UpdateTextState(false) || thenShow)
            ShowShuffled();
    });
}

void CellItem::ShowShuffled()
{
    m_IsShuffling = true;
    // Read after UpdateTextState has put a number's colour back, so the fade ends at full alpha
    // and not at the zero left by the hiding.
    const float alpha = m_Text->color.a;
    m_TextRect->SetLocalScale(Vector3());
    m_Text->color.a = 0.0f;
    platform::DOScale(m_TextRect, 1.0f, 0.4f)->SetEase(Ease::OutBack);
    UiTweens::DOFade(m_Text, alpha, 0.3f);
    auto refresh = platform::Sequence::Create();
    refresh->SetTarget(AsTransform(m_TextRect), m_TextRect->Watch());
    // Waits for the longer of the two tweens, 0.4 s against 0.3 s, so the reward icon returns once
    // the number has finished growing.
    refresh->AppendInterval(0.4f)->AppendCallback([this] {
        m_IsShuffling = false;
        ShowFindType(cellData());
    });
}

void CellItem::UndoAdd()
{
    if (!m_IsShowText)
        return;
    // A Survival view keeps its cell for the whole game: only the number goes, and a later Add
    // must find the label empty to fade the new number in.
    if (m_GameMode == GameMode::Survival)
        m_IsShowText = false;
    else
        m_CellData = nullptr;
    SetNormalPointerState();
    ShowBackground(false);
    KillTextAni();
    // The text itself stays and only turns transparent. ShuffleShow clears such a leftover when it
    // comes across one.
    UiTweens::DOFade(m_Text, 0.0f, 0.5f);
}

// Sets the colour from which UndoPair then tweens back to the normal one.
void CellItem::UndoPairStart()
{
    SetLabelColor(m_PairColor);
}

// In Survival the pair had shrunk away, so the number is put back at scale zero and UndoPair2
// grows it afterwards. In the other modes it never left, and only its colour returns. The zero
// scale must follow UpdateTextState, whose KillTextAni sets the scale to one.
void CellItem::UndoPair()
{
    SetNormalPointerState();
    HintSelect(false);
    if (m_GameMode == GameMode::Survival) {
        UpdateTextState(true);
        if (m_TextRect != nullptr)
            m_TextRect->SetLocalScale(Vector3());
        return;
    }
    m_ShowColor = GetShowColor();
    TweenLabelColor(m_ShowColor);
}

void CellItem::UndoPair2()
{
    platform::DOScale(m_TextRect, 1.0f, 0.3f);
}

void CellItem::FindPair()
{
    SetNormalPointerState();
    HintSelect(false);
    if (m_ItemParticle != nullptr)
        m_ItemParticle->Play();
    // A Survival pair disappears, while in the other modes the numbers stay readable in the pair
    // colour.
    if (m_GameMode == GameMode::Survival)
        platform::DOScale(m_TextRect, 0.0f, 0.3f);
    else
        TweenLabelColor(m_PairColor);
}

// The newest look of the label wins: a fade or colour change still running would override it.
void CellItem::TweenLabelColor(platform::Color color)
{
    if (m_Text == nullptr)
        return;
    TweenManager::KillTweensOf(static_cast<const platform::Graphic*>(m_Text));
    UiTweens::DOColor(m_Text, color, 0.3f);
}

// Shrinks the number away as a Survival pair does, but whatever the mode and without sparks.
void CellItem::ReviveRemove()
{
    SetNormalPointerState();
    HintSelect(false);
    platform::DOScale(m_TextRect, 0.0f, 0.3f);
}

void CellItem::ShowFindLineAni(float time)
{
    if (m_BgImage != nullptr)
        platform::DOScale(m_BgImage->transform(), 0.0f, time);
}

void CellItem::UndoShow(float time)
{
    if (m_BgImage == nullptr)
        return;
    // Stops a shrink by ShowFindLineAni that may still be running, so that it doesn't work against
    // the growth.
    TweenManager::KillTweensOf(m_BgImage->transform());
    m_BgImage->transform()->SetLocalScale(Vector3());
    platform::DOScale(m_BgImage->transform(), 1.0f, time);
}

void CellItem::GuideHintSelect(bool isSelect)
{
    // A hint already rocking is left running, so repeated calls don't restart it. A call with
    // false falls through and stops it.
    if (isSelect && m_TextSequence && m_TextSequence->IsActive())
        return;
    KillTextAni();
    ResetLabelColor();
    if (!isSelect || m_TextRect == nullptr)
        return;
    // A bottom pivot makes the shake rock the digit on its foot; the rectangle stays in place.
    m_TextRect->SetPivot({0.5f, 0.0f});
    // Read after the pivot change, because the same rectangle has another anchored position when
    // measured to its foot.
    const float restY = m_TextRect->anchoredPosition().y;
    m_TextSequence = platform::Sequence::Create();
    m_TextSequence->SetTarget(AsTransform(m_TextRect), m_TextRect->Watch());
    // Lift by 10, shake, settle back at restY: each round ends where the next begins, and the loop
    // runs until KillTextAni stops it.
    m_TextSequence->Append(UiTweens::DOAnchorPosY(m_TextRect, restY + 10.0f, 0.3f)->SetEase(Ease::OutCubic));
    m_TextSequence->Append(TweenExtensionMethod::DOShakeAnchorRotation(m_TextRect, 0.5f, 20.0f, 6));
    m_TextSequence->Append(UiTweens::DOAnchorPosY(m_TextRect, restY, 0.3f)->SetEase(Ease::InCubic));
    m_TextSequence->SetLoops(-1, LoopType::Restart);
}

// ---- rewards ----

void CellItem::ShowFindType(const CellData* cellData)
{
    if (m_PropImage == nullptr)
        return;
    // A pop or pickup tween still running would overwrite the scale set below.
    TweenManager::KillTweensOf(m_PropImage->transform());
    const FindType type = cellData != nullptr ? cellData->m_FindType : FindType::None;
    // For the four props FindType is PropType plus one, leaving zero for None. A prop with value 2
    // is stored as 3, and taking one off gives sprite 2 again.
    switch (type) {
    case FindType::Undo:
    case FindType::Shuffle:
    case FindType::Swap:
    case FindType::Hint: ShowRewardIcon(static_cast<int>(type) - 1, PropIconScale); return;
    case FindType::Egg: ShowRewardIcon(EggSpriteIndex, EggIconScale); return;
    case FindType::TenPass: ShowRewardIcon(TenPassSpriteIndex, TenPassIconScale); return;
    default: m_PropImage->gameObject()->SetActive(false); return;
    }
}

void CellItem::ShowRewardIcon(int spriteIndex, float scale)
{
    m_PropImage->sprite = m_PropSprites[static_cast<std::size_t>(spriteIndex)];
    // The reward sprites are made at different sizes, so the image must take the new one's size
    // before the scale evens them out.
    m_PropImage->SetNativeSize();
    m_PropImage->transform()->SetLocalScale(Vector3::One() * scale);
    m_PropImage->gameObject()->SetActive(true);
}

void CellItem::PopRewardIcon(int spriteIndex, float scale)
{
    if (m_PropImage == nullptr)
        return;
    TweenManager::KillTweensOf(m_PropImage->transform());
    ShowRewardIcon(spriteIndex, scale);
    // ShowRewardIcon has just set the full scale; the pop needs to start from zero.
    m_PropImage->transform()->SetLocalScale(Vector3());
    platform::DOScale(m_PropImage->transform(), scale, 0.5f)->SetEase(Ease::OutBack);
}

void CellItem::RewardProp(PropType propType)
{
    // Makes CheckHasProp ignore the click that ends the touch which made the pair; without it the
    // reward would be collected before it was seen. OnPointerExit clears the flag too.
    m_IsFindType = true;
    if (cellData() != nullptr)
        cellData()->SetFindType(static_cast<FindType>(static_cast<int>(propType) + 1));
    PopRewardIcon(static_cast<int>(propType), PropIconScale);
}

void CellItem::RewardTenPass()
{
    m_IsFindType = true;
    // The model holds the reward from here on, while the icon appears only when the moon lands. If
    // the view is rebound in mid-flight, the moon is dropped and ShowFindType draws the icon from
    // the data.
    if (cellData() != nullptr)
        cellData()->SetFindType(FindType::TenPass);
    if (m_TenPassRect == nullptr)
        return;
    GameObject* creater = GameObject::FindWithTag("MoonCreater");
    GameObject* moon = creater != nullptr
                           ? GameObject::Instantiate(*m_TenPassRect->gameObject(), creater)
                           : GameObject::Instantiate(*m_TenPassRect->gameObject(), Vector3(0.0f, 5.0f, 90.0f), gameObject());
    if (creater != nullptr)
        static_cast<RectTransform*>(moon->transform())->SetAnchoredPosition({});
    moon->SetActive(true);
    moon->transform()->SetLocalScale(Vector3());
    m_FlyingMoon = moon;
    Transform* flight = moon->transform();
    // Waits 0.8 s, grows for 0.5 s, then flies for 0.4 s, so LandMoon runs about 1.7 s after the
    // reward.
    m_MoonSequence = platform::Sequence::Create();
    m_MoonSequence->SetLink(this);
    m_MoonSequence->AppendInterval(0.8f);
    m_MoonSequence->Append(platform::DOScale(flight, 1.0f, 0.5f)->SetEase(Ease::OutBack));
    // Moving the moon under the cell with its world position kept makes local zero the cell's
    // centre, which the last move can then aim at.
    m_MoonSequence->AppendCallback([this] {
        if (GameObject* flying = m_FlyingMoon.Get())
            flying->SetParent(gameObject(), true);
    });
    // Reads its start once the moon hangs under the cell.
    m_MoonSequence->Append(platform::DOLocalMove(flight, Vector3(), 0.4f));
    m_MoonSequence->AppendCallback([this] { LandMoon(); });
}

void CellItem::LandMoon()
{
    GameObject::Destroy(m_FlyingMoon.Get());
    m_FlyingMoon.Reset();
    m_MoonSequence.reset();
    // The reward may have been collected while the moon was flying. The model is asked again so
    // that no icon appears for something already taken.
    const CellData* cell = cellData();
    if (cell == nullptr || cell->m_FindType != FindType::TenPass)
        return;
    if (m_PropImage != nullptr) {
        TweenManager::KillTweensOf(m_PropImage->transform());
        ShowRewardIcon(TenPassSpriteIndex, TenPassIconScale);
    }
}

// Handles a click on a found cell: skips the click that belongs to the reward's own touch, rolls
// for an egg after a long hold on a cell without a reward, or hands out what the cell carries.
void CellItem::CheckHasProp()
{
    if (m_IsFindType) {
        m_IsFindType = false;
        return;
    }
    if (cellData() == nullptr)
        return;
    const FindType type = cellData()->m_FindType;
    if (type == FindType::None) {
        if (m_IsPressEgg) {
            m_IsPressEgg = false;
            RandomRewardEgg();
        }
        return;
    }
    if (m_PropImage != nullptr)
        TweenManager::KillTweensOf(m_PropImage->transform());
    switch (type) {
    case FindType::Undo:
    case FindType::Shuffle:
    case FindType::Swap:
    case FindType::Hint: CollectProp(static_cast<PropType>(static_cast<int>(type) - 1)); return;
    case FindType::Egg: OpenEgg(); return;
    case FindType::TenPass: CollectTenPass(); return;
    default: return;
    }
}

void CellItem::CollectProp(PropType propType)
{
    // Cleared before the animation, so a second tap during its 0.3 s finds None and can't collect
    // the prop twice.
    cellData()->SetFindType(FindType::None);
    PlayerDataModule::Instance().AddProp(propType, 1, ResourceType::Reward, AnalyticPropCart::PairReward, false);
    if (m_PropImage == nullptr)
        return;
    // The prop is already counted; the icon swells from 0.6 to 0.8, then the event starts the
    // counter's animation from this cell's position and the icon goes.
    platform::DOScale(m_PropImage->transform(), 0.8f, 0.3f)->OnComplete([this, propType] {
        EventManager::Instance().TriggerEvent(EventNames::AddPropNumAni,
                                              std::vector<std::any>{propType, GetWorldPosition(), 1});
        m_PropImage->gameObject()->SetActive(false);
    });
}

void CellItem::OpenEgg()
{
    const int r = Random::Range(0, 100);
    // Rolls below 40 give Undo, 40 to 69 Hint, 70 to 89 Swap and the rest Shuffle, so a roll of 75
    // gives Swap.
    const PropType prop = r < 40 ? PropType::Undo : r < 70 ? PropType::Hint : r < 90 ? PropType::Swap : PropType::Shuffle;
    RewardProp(prop);
    // The egg opened on this tap; the next one collects what came out.
    m_IsFindType = false;
}

void CellItem::CollectTenPass()
{
    cellData()->SetFindType(FindType::None);
    if (m_PropImage == nullptr)
        return;
    // The panel opens from the completion step, after the icon has shrunk away.
    platform::DOScale(m_PropImage->transform(), 0.0f, 0.3f)->SetEase(Ease::InBack)->OnComplete([this] {
        m_PropImage->gameObject()->SetActive(false);
        UIManager::Instance().ShowUI("TenPassPanel");
    });
}

void CellItem::RandomRewardEgg()
{
    // Without a spare moon cycle no roll is made, and a cycle is spent only on a hit. A positive
    // count also means the sky exists, so the next line can use it. The caller has already checked
    // that the cell has data.
    if (MonthEnergy() > 0 && Random::Range(0, 100) < EggChance) {
        BGCanvas::Instance()->UseMonthEnergy();
        cellData()->SetFindType(FindType::Egg);
        PopRewardIcon(EggSpriteIndex, EggIconScale);
        return;
    }
    // A miss answers the long hold by shaking the number.
    KillTextAni();
    ResetLabelColor();
    if (m_TextRect != nullptr)
        TweenExtensionMethod::DOShakeAnchorRotation(m_TextRect, 0.5f, 40.0f, 10);
}

platform::Vector3 CellItem::GetWorldPosition() const
{
    return transform()->position();
}

// ---- pointer ----

void CellItem::OnPointerDown(platform::PointerEventData& eventData)
{
    (void)eventData;
    // Clears what the last touch left behind, so the coming click is judged by this one.
    m_IsPress = m_IsEnterChecked2 = false;
    if (!DragEnabled())
        return;
    if (!HoldsOpenNumber()) {
        Raise(EventNames::GameStopPressCoroutine);
        // Only a found cell whose reward is gone, or never came, can be held for an egg.
        if (cellData() != nullptr && cellData()->m_IsFind && cellData()->m_FindType == FindType::None)
            StartEggPress();
        return;
    }
    // The true marks a touch, as against a cell entered by a swipe. FindPair means the touch
    // already did the work, so the click that follows is swallowed; CanStart begins the press
    // delay; other answers leave it to the click.
    const SwipeType answer = m_PressEnterAction ? m_PressEnterAction(cellData(), true) : SwipeType::None;
    if (answer == SwipeType::FindPair) {
        m_IsEnterChecked2 = true;
    } else if (answer == SwipeType::CanStart) {
        m_IsPress = false;
        m_CheckDragTask.Cancel();
        m_CheckDragTask = StartTask([this]() -> platform::Routine {
            co_await platform::Wait::Seconds(PressDelay);
            StartPressMode();
        });
    }
}

// A press ends with its pointer: a flick that lifts within the press delay starts nothing.
void CellItem::OnPointerUp(platform::PointerEventData& /*eventData*/)
{
    m_CheckDragTask.Cancel();
    m_CheckDragTask = {};
}

void CellItem::StartEggPress()
{
    CancelEggPress();
    // Set only after the full hold. On an earlier release OnPointerClick cancels the task, the
    // flag stays false and CheckHasProp rolls nothing.
    m_IsPressEgg = false;
    m_EggPressTask = StartTask([this]() -> platform::Routine {
        co_await platform::Wait::Seconds(EggPressTime);
        m_IsPressEgg = true;
    });
}

void CellItem::CancelEggPress()
{
    m_EggPressTask.Cancel();
    m_EggPressTask = {};
}

void CellItem::StartPressMode()
{
    // Only a cell whose delay is pending goes on, so the shared start event wakes the touched cell
    // and passes by the others, and a press can't start twice.
    if (!m_CheckDragTask.IsRunning())
        return;
    m_CheckDragTask.Cancel();
    m_CheckDragTask = {};
    // The board learns of this cell through m_PressStartAction, so the click at the end of the
    // touch must not report it again.
    m_IsPress = true;
    if (m_PressStartAction)
        m_PressStartAction(cellData());
    PlayTapAnim();
}

// Raised when a swipe enters a neighbour sideways: the cell where the finger went down starts at
// once instead of waiting out its delay.
void CellItem::OnStartPressMode(const EventInfo& /*info*/)
{
    StartPressMode();
}

// Reaches the registered cells alike, so a scroll or tap noticed by one cell also ends a press
// pending on another.
void CellItem::OnStopPressCoroutine(const EventInfo& /*info*/)
{
    m_CheckDragTask.Cancel();
    m_CheckDragTask = {};
    m_IsPress = false;
}

float CellItem::PixelsPerUnit() const
{
    const auto* canvas = gameObject()->GetComponentInParent<platform::Canvas>();
    const float factor = canvas != nullptr ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // The result is used as a divisor, so a factor of zero or less becomes one.
    return factor > 0.0f ? factor : 1.0f;
}

void CellItem::CheckDragDirection(const platform::PointerEventData& eventData)
{
    // The direction matters only while the press delay runs; once the press has started or been
    // stopped, the question is settled.
    if (!DragEnabled() || m_IsPress || !m_CheckDragTask.IsRunning())
        return;
    // Screen pixels to reference units by the layer's own scale, whatever the window's shape.
    const float perUnit = PixelsPerUnit();
    const float dx = std::abs((eventData.position.x - eventData.pressPosition.x) / perUnit);
    const float dy = std::abs((eventData.position.y - eventData.pressPosition.y) / perUnit);
    // At a scale of 2, a finger 90 pixels across and 30 down gives 45 and 15, a swipe. With 30
    // across and 130 down it is 15 and 65, a scroll. Equal distances count as vertical, and
    // shorter ones decide nothing yet.
    if (dx > dy && dx > SwipeDistance)
        StartPressMode();
    else if (dx <= dy && dy > ScrollDistance)
        Raise(EventNames::GameStopPressCoroutine);
}

void CellItem::OnBeginDrag(platform::PointerEventData& eventData)
{
    CancelEggPress();
    CheckDragDirection(eventData);
    // The cell receives the drag events itself, so it hands them on; otherwise the list couldn't
    // be scrolled by a finger that landed on a cell.
    if (m_ScrollRect != nullptr)
        m_ScrollRect->OnBeginDrag(eventData);
}

void CellItem::OnDrag(platform::PointerEventData& eventData)
{
    CheckDragDirection(eventData);
    if (m_ScrollRect != nullptr)
        m_ScrollRect->OnDrag(eventData);
}

void CellItem::OnEndDrag(platform::PointerEventData& eventData)
{
    if (m_ScrollRect != nullptr)
        m_ScrollRect->OnEndDrag(eventData);
}

void CellItem::OnPointerEnter(platform::PointerEventData& /*eventData*/)
{
    m_IsPress = m_IsEnterChecked2 = false;
    if (!DragEnabled())
        return;
    if (!HoldsOpenNumber()) {
        Raise(EventNames::GameStopPressCoroutine);
        return;
    }
    const SwipeType swipe = m_PressEnterAction ? m_PressEnterAction(cellData(), false) : SwipeType::None;
    if (swipe == SwipeType::None)
        return;
    if (swipe == SwipeType::Vertical) {
        Raise(EventNames::GameStopPressCoroutine);
        return;
    }
    // The event goes first so that the cell where the swipe began reports its start before this
    // one asks the board to match it.
    if (swipe == SwipeType::Horizontal)
        Raise(EventNames::GameStartPressMode);
    const CellCheckType answer = m_PressAction ? m_PressAction(cellData()) : CellCheckType::None;
    // Checked2 and Checked both mean the swipe has dealt with this cell, so each sets a flag that
    // makes OnPointerClick ignore the release.
    if (answer == CellCheckType::Checked2) {
        HideSwapRing();
        m_IsEnterChecked2 = true;
    } else if (answer == CellCheckType::Checked) {
        CellChecked();
        PlayTapAnim();
        m_IsPress = true;
    }
}

void CellItem::OnPointerExit(platform::PointerEventData& /*eventData*/)
{
    // Once the pointer has left, the next click is a new touch and may collect the reward.
    m_IsFindType = false;
}

void CellItem::OnPointerClick(platform::PointerEventData& eventData)
{
    if (m_IsEnterChecked2) {
        m_IsEnterChecked2 = false;
        return;
    }
    // The end of a drag or of press mode is not a tap. The flag is used up here so that the next
    // click counts.
    if (eventData.dragging || m_IsPress) {
        m_IsPress = false;
        return;
    }
    // A real tap ends presses still pending, on other cells too, before the board is asked.
    Raise(EventNames::GameStopPressCoroutine);
    if (!HoldsOpenNumber()) {
        // Released before the hold was complete, so no egg is rolled.
        if (m_EggPressTask.IsRunning())
            CancelEggPress();
        if (cellData() != nullptr && cellData()->m_IsFind)
            CheckHasProp();
        return;
    }
    ShowClickAnswer(m_ClickAction ? m_ClickAction(cellData()) : CellCheckType::None);
}

void CellItem::ShowClickAnswer(CellCheckType answer)
{
    switch (answer) {
    case CellCheckType::UnCheck: SetNormalPointerState(); return;
    case CellCheckType::Checked:
        CellChecked();
        PlayTapAnim();
        return;
    // The frame is left as it is; FindPair or PairFailure clears it.
    case CellCheckType::Checked2: HideSwapRing(); return;
    case CellCheckType::SwapUnCheck:
        if (m_CheckedObj != nullptr)
            m_CheckedObj->SetActive(false);
        HideSwapRing();
        return;
    case CellCheckType::SwapChecked:
        // Set directly because CellChecked would hide the ring and might raise StopGuideHint.
        if (m_CheckedObj != nullptr)
            m_CheckedObj->SetActive(true);
        ShowSwapRing();
        PlayTapAnim();
        return;
    // The ring turns on until SwapCellValue's flight lands or another look hides it.
    case CellCheckType::SwapChecked2: ShowSwapRing(); return;
    default: return;
    }
}

} // namespace pairwell
