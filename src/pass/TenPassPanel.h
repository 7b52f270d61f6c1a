#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"
#include "shell/UIBase.h"

#include <functional>
#include <string>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
} // namespace platform

class ButtonTouchEffect;
class PassExtraItem;
class PassInfoItem;
class TenPassShowGetReward;
class TenPassShowReward;
class EventInfo;
struct PassRowCallbacks;
struct RewardInfo;
struct PassRewardMessage;

// The season pass: the season and its countdown, the level progress, the thirty level rows of
// the free and the pass track and the extra row, with the preview bubble and the claim popup.
class TenPassPanel : public platform::ComponentBase<TenPassPanel, UIBase> {
public:
    static constexpr const char* Name = "TenPassPanel";
    static constexpr int LevelExp = 5000;
    static constexpr int MinuteWait = 60;
    // The row parent's children before the first row: the top space and the row template.
    static constexpr int MarkerOffset = 3;

    TenPassPanel() = default;
    TenPassPanel(const TenPassPanel&) = default;

    platform::WeakRef<platform::Text> m_SeasonText;
    platform::WeakRef<platform::Text> m_TimeText;
    platform::WeakRef<platform::Slider> m_ProgressSlider;
    platform::WeakRef<platform::Text> m_LevelText;
    platform::WeakRef<platform::Text> m_NextLevelText;
    platform::WeakRef<platform::Text> m_ExpText;
    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_GetPassBtn;
    platform::WeakRef<platform::GameObject> m_PurchasedObj;
    platform::WeakRef<platform::ScrollRect> m_ScrollRect;
    platform::WeakRef<TenPassShowReward> m_ShowReward;
    platform::WeakRef<TenPassShowGetReward> m_ShowGetReward;
    platform::WeakRef<platform::GameObject> m_TitleObj;
    platform::WeakRef<platform::GameObject> m_ItemParent;
    platform::WeakRef<PassInfoItem> m_ItemTemplate;
    platform::WeakRef<platform::GameObject> m_LevelMarker;
    platform::WeakRef<PassExtraItem> m_ExtraItem;

    // The full dim while the card moves; around the still card, only its frame.
    platform::WeakRef<platform::Image> m_DimImage;
    platform::WeakRef<platform::GameObject> m_DimFrame;

    std::vector<platform::WeakRef<PassInfoItem>> m_Items;
    int m_SeasonLevel = 0;
    platform::DateTime m_EndTime;
    platform::TaskHandle m_CountdownTask;
    bool m_HasRewarded = false;

    // "Season ends in: {0}D {1}H" for the time left; nothing left reads as 0D 0H.
    static std::string RemainingText(double secondsLeft);

    // The level, the bar, the experience and the pass marks; a new season restarts the countdown.
    void UpdateProgress();

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnShow(const ParamList& Parm) override;
    void OnShowOver() override;
    void OnClose(const CloseSequence& sequence) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    PassRowCallbacks Callbacks();
    void CreateRows();
    void PlaceMarker();
    void ShowStill(bool still);
    void RefreshAll();
    platform::Routine Countdown();
    void OnRefreshPassInfo(const EventInfo&);
    void OnUpdateTitleLayer(const EventInfo& info);
    void OnPreview(const PassRewardMessage& message, bool isPass, platform::Vector3 position);
    void OnClaim(const std::vector<RewardInfo>& items, std::function<void()> afterClose);
    void OnGetPass();
    void OnClosePanel();

    bool m_Listening = false;
};

} // namespace pairwell
