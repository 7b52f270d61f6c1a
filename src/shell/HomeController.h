#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"

namespace pairwell {

namespace platform {
class CloneMap;
class GameObject;
class Text;
} // namespace platform

class ButtonTouchEffect;
class EventInfo;
class ModeItem;

// The home screen: the three mode entries, the settings, shop and statistics buttons and the
// no-ads offer. Its first frame also sends the one-shot reports of the player's life: remote
// flags, retention days and the seventh-day check.
class HomeController : public platform::ComponentBase<HomeController> {
public:
    static constexpr const char* DynamicFirstClassicTitle = "     1 - 19 MODE";
    static constexpr const char* RemoveAdsProduct = "tp_remove_ads";
    static constexpr const char* PurchasePlace = "Home";
    static constexpr const char* SettingDialog = "SettingDialog";
    static constexpr const char* ShopPanel = "ShopPanel";
    static constexpr const char* ModeDataDialog = "ModeDataDialog";

    platform::WeakRef<ModeItem> m_ClassicMode;
    platform::WeakRef<ModeItem> m_DynamicMode;
    platform::WeakRef<ModeItem> m_SurvivalMode;
    platform::WeakRef<platform::Text> m_ClassicNameText;
    platform::WeakRef<platform::GameObject> m_NoAdsObj;
    platform::WeakRef<ButtonTouchEffect> m_NoAdsBtn;
    platform::WeakRef<ButtonTouchEffect> m_SettingBtn;
    platform::WeakRef<ButtonTouchEffect> m_StoreBtn;
    platform::WeakRef<ButtonTouchEffect> m_DataBtn;

    // The whole home scene (camera, layer, title, entries, buttons) as roots of the active scene.
    static HomeController* Build();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void InitModes();
    void WireButtons();
    void RefreshNoAds();
    void OnNoAdsStateChanged(const EventInfo& info);
    void PlaceDynamicFirst();
    static void SendRemoteEvents();
    // Days are whole days since the first launch; -1 when it is not known.
    static void SendRetentionEvents(int days);
    static void CheckSevenDayOpen(int activeDay);
    static int ActiveDay();

    bool m_Listening = false;
};

} // namespace pairwell
