#pragma once

#include "board/CellCheckType.h"
#include "board/ReturnAction.h"
#include "board/SwipeType.h"
#include "data/GameMode.h"
#include "platform/core/Color.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/LifeToken.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/PointerHandlers.h"
#include "rules/CellData.h"

#include <array>
#include <functional>
#include <memory>

namespace pairwell::platform {
class Canvas;
class CloneMap;
class GameObject;
class Image;
class ParticleEffect;
class PointerEventData;
class RectTransform;
class ScrollRect;
class Text;
} // namespace pairwell::platform

namespace pairwell {

class EventInfo;

// The view of one board cell: background, number, selection frame, swap ring, particles and
// the reward icon. Turns the pointer into the board's tap, press and swipe requests and plays
// every per-cell animation.
class CellItem : public platform::ComponentBase<CellItem>,
                 public platform::IPointerClickHandler,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerEnterHandler,
                 public platform::IPointerExitHandler,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
public:
    using ClickAction = ReturnAction<CellData*, CellCheckType>;
    using PressEnterAction = ReturnAction<CellData*, bool, SwipeType>;
    using PressStartAction = std::function<void(CellData*)>;

    // Icons of m_PropSprites: 0 to 3 the props by PropType, then these two.
    static constexpr int EggSpriteIndex = 4;
    static constexpr int TenPassSpriteIndex = 5;
    // Cleared number: red 163, green 227, blue 106, alpha 51.
    static constexpr platform::Color PairColor{163 / 255.0f, 227 / 255.0f, 106 / 255.0f, 51 / 255.0f};

    CellItem() = default;
    CellItem(const CellItem& other);

    // The cell's whole object tree (background, frame, ring, label, particles, icon, moon
    // template) under parent, sized 110 x 110.
    static CellItem* Create(platform::GameObject* parent);

    void Init(GameMode gameMode, platform::ScrollRect* scrollRect, ClickAction clickAction,
              PressEnterAction pressEnterAction, PressStartAction pressStartAction, ClickAction pressAction);

    void Show();
    // rowLife watches the row that owns cellData: once the row is gone the view holds no cell.
    void Show(CellData* cellData, bool showAni, platform::LifeWatch rowLife);

    void ShowAddAni(bool clearAni = true);
    void PlayDropAni(int length, bool isDrop);
    void PlayTapAnim();
    void ShuffleShow();
    void UndoAdd();
    void UndoPairStart();
    void UndoPair();
    void UndoPair2();
    void FindPair();
    void ReviveRemove();
    void ShowFindLineAni(float time);
    void UndoShow(float time);
    void PairFailure();
    void CellChecked();
    void HintSelect(bool isSelect);
    void GuideHintSelect(bool isSelect);
    void SwapCellValue(platform::Vector2 movePos);
    void RewardProp(PropType propType);
    void RewardTenPass();

    bool UpdateTextState(bool clearAni);
    platform::Color GetShowColor() const;
    void KillTextAni();
    void ShowFindType(const CellData* cellData);

    // The cell's centre in world space.
    platform::Vector3 GetWorldPosition() const;
    CellData* cellData() const { return m_CellLife.Alive() ? m_CellData : nullptr; }
    // A number 1 to 9, cleared or not.
    bool HoldsNumber() const { return cellData() != nullptr && cellData()->HasValue(); }
    // A number that is not cleared: only these take part in pairs.
    bool HoldsOpenNumber() const { return cellData() != nullptr && cellData()->IsOpen(); }

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    // Editor-set parts (made by Create).
    platform::Image* m_BgImage = nullptr;
    platform::GameObject* m_CheckedObj = nullptr;
    platform::RectTransform* m_SwapRect = nullptr;
    platform::Text* m_Text = nullptr;
    platform::Sprite::Ptr m_CommonSprite;
    platform::Sprite::Ptr m_HintSprite;
    platform::ParticleEffect* m_ItemParticle = nullptr;
    platform::Image* m_PropImage = nullptr;
    std::array<platform::Sprite::Ptr, 6> m_PropSprites;
    platform::RectTransform* m_TenPassRect = nullptr;

    // Set when created and by Init.
    platform::RectTransform* m_TextRect = nullptr;
    platform::Vector2 m_TextStartPos;
    std::shared_ptr<platform::Sequence> m_TextSequence;
    GameMode m_GameMode = GameMode::Classic;
    platform::ScrollRect* m_ScrollRect = nullptr;
    CellData* m_CellData = nullptr;
    platform::LifeWatch m_CellLife;
    ClickAction m_ClickAction;
    PressEnterAction m_PressEnterAction;
    PressStartAction m_PressStartAction;
    ClickAction m_PressAction;

    // View-only state.
    platform::TaskHandle m_EggPressTask;
    bool m_IsPressEgg = false;
    bool m_IsFindType = false;
    platform::TaskHandle m_CheckDragTask;
    bool m_IsPress = false;
    bool m_IsShowText = false;
    bool m_IsEnterChecked2 = false;
    platform::Color m_ShowColor = platform::Color::White();
    platform::Color m_PairColor = PairColor;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnStartPressMode(const EventInfo& info);
    void OnStopPressCoroutine(const EventInfo& info);
    void StartPressMode();
    float PixelsPerUnit() const;
    void CheckDragDirection(const platform::PointerEventData& eventData);
    void StartEggPress();
    void CancelEggPress();
    void CheckHasProp();
    void RandomRewardEgg();
    void OpenEgg();
    void CollectProp(PropType propType);
    void CollectTenPass();
    void LandMoon();
    void ShowRewardIcon(int spriteIndex, float scale);
    void PopRewardIcon(int spriteIndex, float scale);
    void ShowClickAnswer(CellCheckType answer);
    void ShowSwapRing();
    void HideSwapRing();
    void SetNormalPointerState();
    void SetLabelColor(platform::Color color);
    void TweenLabelColor(platform::Color color);
    // Show colour recomputed; the label takes the pair colour when cleared.
    void ResetLabelColor();
    void ShowBackground(bool hint);
    // Drops what belonged to the model cell shown before (moon flight, presses, flags).
    void ForgetOldLooks();
    void HideShuffled(bool thenShow);
    void ShowShuffled();
    // The label drawn above the other cells while it travels from offset back to rest.
    void FlyLabelHome(platform::Vector2 offset, float duration, platform::Ease ease, std::function<void()> onDone);
    void LiftLabel();
    void DropLabelLayer();

    platform::Canvas* m_LabelLayer = nullptr;
    platform::WeakRef<platform::GameObject> m_FlyingMoon;
    std::shared_ptr<platform::Sequence> m_MoonSequence;
    bool m_Registered = false;
    // The shuffle look runs: until it ends the label or the icon may still show the old number.
    bool m_IsShuffling = false;
};

} // namespace pairwell
