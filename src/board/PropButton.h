#pragma once

#include "board/ReturnAction.h"
#include "data/GameMode.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tasks/TaskHandle.h"
#include "shop/SaleType.h"

#include <functional>

namespace pairwell::platform {
class CloneMap;
class GameObject;
class RectTransform;
class Text;
} // namespace pairwell::platform

namespace pairwell {

class ButtonTouchEffect;
class EventInfo;
class FuncBtnState;

// The button of one prop: its count from the player profile, spending it on a tap, the shop
// offers when it runs out, and the props flying in when some are won.
class PropButton : public platform::ComponentBase<PropButton> {
public:
    static constexpr const char* ShopPanelName = "ShopPanel";
    static constexpr const char* QuickSaleDialogName = "QuickSaleDialog";
    static constexpr const char* AutoSaleDialogName = "AutoSaleDialog";
    static constexpr float AutoSaleDelay = 0.5f;
    static constexpr int MaxFlyingProps = 8;
    static constexpr float FlyInterval = 0.15f;
    static constexpr float FlyTime = 0.6f;
    static constexpr float FlyStartScale = 0.7f;
    static constexpr float FlyEndScale = 0.4f;

    PropButton() = default;
    PropButton(const PropButton& other);

    // The button of propType in the look of Theme, centred at position in parent.
    static PropButton* Build(platform::GameObject* parent, PropType propType, platform::Vector2 position);

    // Called once by the game controller; follows the profile's count of propType from then on.
    void AddListener(PropType propType, GameMode gameMode, ReturnAction<bool> checkCanUseAction,
                     std::function<void()> usePropAction);
    void SetEnable(bool state);
    void UpdateNum();
    // After the game controller spent one: the automatic offer when none is left.
    void DelayCheckProp();

    static SaleType QuickSaleTypeOf(PropType propType);
    static SaleType AutoSaleTypeOf(PropType propType);

    PropType propType() const { return m_PropType; }

    // Editor-set parts.
    ButtonTouchEffect* m_Btn = nullptr;
    FuncBtnState* m_BtnState = nullptr;
    platform::GameObject* m_AddObj = nullptr;
    platform::Text* m_CountText = nullptr;
    platform::GameObject* m_FlyPropTemplate = nullptr;
    platform::RectTransform* m_FlyParent = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnClick();
    void OfferProps();
    void SpendProp();
    void OnAddPropNumAni(const EventInfo& info);
    void OnSubscription(const EventInfo& info);
    void FlyProp(platform::Vector3 from, float delay);
    void ListenToCount(bool listen);

    PropType m_PropType = PropType::Undo;
    GameMode m_GameMode = GameMode::Classic;
    ReturnAction<bool> m_CheckCanUseAction;
    std::function<void()> m_UsePropAction;
    bool m_IsListening = false;
    bool m_IsRegistered = false;
    platform::TaskHandle m_AutoSaleTask;
    platform::TaskHandle m_RefreshTask;
};

} // namespace pairwell
