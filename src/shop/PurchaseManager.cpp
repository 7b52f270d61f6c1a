/*
 * Loads the catalogue and the stored purchase records, then turns each reported purchase into
 * props, a saved record and analytics. The success event enters at PurchaseSuccess, which passes
 * the id to GrantPurchase; that can also be called directly, with or without a window. The
 * spending reports sum the record list, so a purchase must be appended before they run. Prices
 * come from the loaded catalogue, as the records hold only an id and a time.
 */
#include "shop/PurchaseManager.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/UIBase.h"
#include "shell/UIManager.h"
#include "shop/IapWrapper.h"
#include "shop/ProductDataList.h"

#include <algorithm>

namespace pairwell {

namespace {

using platform::Log;

constexpr const char* ShopPanel = "ShopPanel";
constexpr const char* TenPassSaleDialog = "TenPassSaleDialog";
constexpr const char* PurchaseSuccessDialog = "PurchaseSuccessDialog";
constexpr const char* TenPassSuccessDialog = "TenPassSuccessDialog";
constexpr const char* BundlePurchaseSuccessDialog = "BundlePurchaseSuccessDialog";
constexpr int EarlyPurchaseDays = 6;
constexpr double Total5 = 5.0;
constexpr double Total10 = 10.0;
constexpr double Total20 = 20.0;
// A daily threshold of exactly this value turns its milestone off.
constexpr double MilestoneOff = -1.0;

AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }

// Products of the other sale types go to the sale list, by id only.
bool IsShopListed(SaleType type)
{
    return type == SaleType::None || type == SaleType::Bundle || type == SaleType::Pass;
}

} // namespace

void PurchaseManager::OnInit()
{
    EventManager::Instance().RegisterEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS,
                                           EventDelegateCallback(this, &PurchaseManager::PurchaseSuccess));
    m_Listening = true;
    InitProductData();
    InitPurchaseData();
}

void PurchaseManager::Destroy()
{
    // The flag limits removal to a handler that OnInit registered, and the instance check skips it
    // when there is no event manager.
    if (m_Listening && EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS,
                                             EventDelegateCallback(this, &PurchaseManager::PurchaseSuccess));
    m_Listening = false;
    Singleton<PurchaseManager>::Destroy();
}

void PurchaseManager::InitProductData()
{
    m_AllProductList = ProductDataList::Load().m_List;
    // The derived collections are emptied first, so a second call does not double them. It also
    // ends the life of pointers handed out by GetProductData.
    m_ProductDic.clear();
    m_ShopProductList.clear();
    m_SaleList.clear();
    for (const ProductData& product : m_AllProductList) {
        // emplace keeps the first entry of a repeated id, while the lists receive every entry.
        m_ProductDic.emplace(product.m_ID, product);
        if (IsShopListed(product.m_SaleType))
            m_ShopProductList.push_back(product);
        else
            m_SaleList.push_back(product.m_ID);
    }
    if (IapWrapper* gateway = IapWrapper::Instance())
        gateway->Initialize();
}

// Stored as id, time, id, time, ...; an unpaired last piece is a record without id. The text of
// unreadable records moves to a key of its own, so the list stays readable and nothing is lost.
void PurchaseManager::InitPurchaseData()
{
    m_PurchasedList.clear();
    const std::vector<std::string> pieces = PlayerPrefsUtil::GetStringList(GameDefine::PurchaseDataListKey);
    std::vector<std::string> unreadable;
    // Pieces are read two at a time: five pieces give two pairs and a third record that is
    // unpaired.
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const bool paired = i + 1 < pieces.size();
        PurchaseData record = paired ? PurchaseData::FromPieces(pieces[i], pieces[i + 1]) : PurchaseData{};
        // An empty id marks a missing pair, an unreadable time or an id that was stored empty.
        if (record.m_ID.empty()) {
            unreadable.push_back(pieces[i]);
            if (paired)
                unreadable.push_back(pieces[i + 1]);
        }
        m_PurchasedList.push_back(std::move(record));
    }
    if (unreadable.empty())
        return;
    Log::Warning("PurchaseManager: {} stored purchase records are unreadable; they count 0 and are kept under {}",
                 unreadable.size(), UnreadablePurchaseDataKey);
    // Earlier unreadable text is kept and the new text appended. This is written before
    // SavePurchaseData drops those records from the main list, so stopping in between leaves the
    // text in both places instead of in neither.
    std::vector<std::string> kept = PlayerPrefsUtil::GetStringList(UnreadablePurchaseDataKey);
    kept.insert(kept.end(), unreadable.begin(), unreadable.end());
    PlayerPrefsUtil::SetStringList(UnreadablePurchaseDataKey, kept);
    SavePurchaseData();
}

bool PurchaseManager::IsPurchaseUser() const { return PlayerPrefsUtil::GetBool(PurchaseUser, false); }

void PurchaseManager::SetIsPurchaseUser(bool value) { PlayerPrefsUtil::SetBool(PurchaseUser, value); }

bool PurchaseManager::CheckIsPurchaseUser() const
{
    // Either the profile or the stored flag is enough.
    return PlayerDataModule::Instance().IsIAPUser() || IsPurchaseUser();
}

const ProductData* PurchaseManager::GetProductData(const std::string& id) const
{
    // The result points into the dictionary and is valid until the catalogue is loaded again.
    const auto it = id.empty() ? m_ProductDic.end() : m_ProductDic.find(id);
    return it == m_ProductDic.end() ? nullptr : &it->second;
}

double PurchaseManager::GetDefaultPrice(const std::string& id) const
{
    const ProductData* product = GetProductData(id);
    return product != nullptr ? product->m_Price : 0.0;
}

const ProductData* PurchaseManager::GetProduct(SaleType saleType) const
{
    const auto it = std::find_if(m_AllProductList.begin(), m_AllProductList.end(),
                                 [saleType](const ProductData& product) { return product.m_SaleType == saleType; });
    // Points into the full catalogue list, so reloading the catalogue invalidates it.
    return it == m_AllProductList.end() ? nullptr : &*it;
}

std::vector<ProductData> PurchaseManager::GetProductList(SaleType saleType) const
{
    std::vector<ProductData> list;
    std::copy_if(m_AllProductList.begin(), m_AllProductList.end(), std::back_inserter(list),
                 [saleType](const ProductData& product) { return product.m_SaleType == saleType; });
    return list;
}

void PurchaseManager::PurchaseSuccess(const EventInfo& info)
{
    // A payload that is not a string is ignored.
    const std::string* id = info.ValueAs<std::string>();
    if (id == nullptr)
        return;
    // Success events that arrive while the gateway is restoring grant nothing here. Without a
    // gateway the purchase goes through.
    const IapWrapper* gateway = IapWrapper::Instance();
    if (gateway != nullptr && gateway->isRestore)
        return;
    GrantPurchase(*id, true);
}

void PurchaseManager::GrantPurchase(const std::string& id, bool openWindow)
{
    Log::Info("PurchaseSuccess: {}", id);
    const ProductData* found = GetProductData(id);
    if (found == nullptr)
        return;
    // A copy, so the product stays valid even if a listener called below reloads the catalogue.
    const ProductData product = *found;
    AddProps(product);
    if (product.m_ID == TenPassSaleID) {
        // The pass is set before the event, so its listeners already find it in the profile.
        PlayerDataModule::Instance().SetTenPassGetPass();
        EventManager::Instance().TriggerEvent(EventNames::TENPASS_PURCHASE_SUCCESS);
    }
    // LogIAPLevel below sums this list; appended later, the new purchase would be missing from its
    // own totals.
    m_PurchasedList.push_back({product.m_ID, platform::Clock::Now()});
    SavePurchaseData();
    SetIsPurchaseUser(true);
    // Everything kept is written before a window can open.
    if (openWindow) {
        CloseShopWindow();
        OpenSuccessWindow(product);
    }
    LogIAPLevel();
    ReportEarlyPurchase();
}

void PurchaseManager::AddProps(const ProductData& product) const
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    const std::pair<PropType, int> grants[] = {{PropType::Undo, product.m_UndoNum},
                                              {PropType::Shuffle, product.m_ShuffleNum},
                                              {PropType::Swap, product.m_SwapNum},
                                              {PropType::Hint, product.m_HintNum}};
    for (const auto& [type, count] : grants)
        profile.AddProp(type, count, ResourceType::IAP, AnalyticPropCart::IAP, false);
}

// The shop or the pass offer goes at once, without its closing animation.
void PurchaseManager::CloseShopWindow() const
{
    if (!UIManager::CheckInstance())
        return;
    // Only the last opened window is considered: a shop lying under another window stays open.
    UIBase* top = UIManager::Instance().GetLastOpenUI();
    if (top == nullptr || (top->PanelPath != ShopPanel && top->PanelPath != TenPassSaleDialog))
        return;
    top->ShowType = PanelShowType::None;
    UIManager::Instance().CloseUI(top);
}

void PurchaseManager::OpenSuccessWindow(const ProductData& product) const
{
    UIManager& windows = UIManager::Instance();
    // The sale type is tested before the id, so the pass window needs a pass product whose sale
    // type is not None. What remains is shown as a bundle.
    if (product.m_SaleType == SaleType::None)
        windows.ShowUI(PurchaseSuccessDialog, {product});
    else if (product.m_ID == TenPassSaleID)
        windows.ShowUI(TenPassSuccessDialog);
    else
        windows.ShowUI(BundlePurchaseSuccessDialog, {product});
}

void PurchaseManager::ReportEarlyPurchase() const
{
    const GameManager* app = GameManager::Instance();
    // Day 6 still counts, day 7 does not.
    if (app == nullptr || app->TotalGameDay > EarlyPurchaseDays)
        return;
    // The stored flag limits the day 0 event to one purchase. That purchase also sends the day 7
    // event, which has no flag here and follows every purchase in the period.
    if (!PlayerPrefsUtil::GetBool(GameDefine::AeoPurchaseDay0Key, false) && app->IsFirstOpen) {
        PlayerPrefsUtil::SetBool(GameDefine::AeoPurchaseDay0Key, true);
        Analytics().SendEvent(AnalyticsEvents::aeo_purchase_day0);
    }
    Analytics().SendEvent(AnalyticsEvents::aeo_purchase_day7);
}

void PurchaseManager::SavePurchaseData()
{
    std::vector<std::string> texts;
    texts.reserve(m_PurchasedList.size());
    // Records without an id stay in memory but are not written back.
    for (const PurchaseData& record : m_PurchasedList)
        if (!record.m_ID.empty())
            texts.push_back(record.ToString());
    PlayerPrefsUtil::SetStringList(GameDefine::PurchaseDataListKey, texts);
}

double PurchaseManager::SumOf(bool todayOnly) const
{
    // Today is a calendar date, not the last 24 hours. With records priced 4.99 yesterday and 9.99
    // today, the daily sum is 9.99 and the full sum 14.98. An id no longer in the catalogue adds
    // 0.
    const platform::DateTime today = platform::Clock::Now().Date();
    double total = 0.0;
    for (const PurchaseData& record : m_PurchasedList)
        if (!record.m_ID.empty() && (!todayOnly || (record.m_Time && record.m_Time->Date() == today)))
            total += GetDefaultPrice(record.m_ID);
    return total;
}

double PurchaseManager::GetTotalPurchaseValue() const { return SumOf(false); }

double PurchaseManager::GetDailyTotalPurchaseValue() const { return SumOf(true); }

std::optional<PurchaseData> PurchaseManager::GetLastPurchaseData() const
{
    // Needs both the stored flag and a record; new purchases are appended, so the last one is the
    // latest granted.
    if (!IsPurchaseUser() || m_PurchasedList.empty())
        return std::nullopt;
    return m_PurchasedList.back();
}

void PurchaseManager::LogIAPLevel()
{
    const double total = GetTotalPurchaseValue();
    LogSpendingLevel(total);
    LogTotals(total);
    // The day change is checked before the daily milestones read their stored flags.
    if (GameManager* app = GameManager::Instance())
        app->CheckCrossDay();
    LogDailyMilestones();
}

void PurchaseManager::LogSpendingLevel(double total) const
{
    FirebaseRemoteConfig& remote = FirebaseRemoteConfig::Instance();
    struct Level {
        double threshold;
        bool (*pending)();
        void (*settle)(bool);
        AnalyticsEvents event;
    };
    // Ordered from large to small, because the loop stops at the first level that is reached and
    // still pending.
    const Level levels[] = {
        {remote.LargeIAPUser(), &GameDefine::NeverLogLargeIAP, &GameDefine::SetNeverLogLargeIAP, AnalyticsEvents::LargeIAP},
        {remote.MediumIAPUser(), &GameDefine::NeverLogMediumIAP, &GameDefine::SetNeverLogMediumIAP,
         AnalyticsEvents::MediumIAP},
        {remote.SmallIAPUser(), &GameDefine::NeverLogSmallIAP, &GameDefine::SetNeverLogSmallIAP, AnalyticsEvents::SmallIAP},
    };
    for (const Level& level : levels) {
        if (total >= level.threshold && level.pending()) {
            // Settling the level stops it from being reported again. A later purchase passes over
            // it and can report a lower level that is still pending.
            level.settle(false);
            Analytics().SendIAPLevelEvent(level.event);
            return;
        }
    }
}

void PurchaseManager::LogTotals(double total) const
{
    // The limits are exclusive and build on each other: a total of 12 sends the events for 5 and
    // 10, while exactly 5 sends none. No flag is checked here, so they are sent again after later
    // purchases.
    if (total > Total5) {
        Analytics().SendEvent(AnalyticsEvents::aeo_total_purchase_5);
        Analytics().SendTotalPurchase5Event();
    }
    if (total > Total10) {
        Analytics().SendEvent(AnalyticsEvents::aeo_total_purchase_10);
        Analytics().SendTotalPurchase10Event();
    }
    if (total > Total20)
        Analytics().SendEvent(AnalyticsEvents::aeo_total_purchase_20);
}

void PurchaseManager::LogDailyMilestones() const
{
    FirebaseRemoteConfig& remote = FirebaseRemoteConfig::Instance();
    const double daily = GetDailyTotalPurchaseValue();
    struct Milestone {
        const char* key;
        double threshold;
        AnalyticsEvents event;
        void (AnalyticsManager::*send)();
    };
    const Milestone milestones[] = {
        {GameDefine::AeoDailyPurchaseTop50Key, remote.DailyPurchaseValueTop50(), AnalyticsEvents::aeo_daily_purchase_top50,
         &AnalyticsManager::SendPurchaseTop50Event},
        {GameDefine::AeoDailyPurchaseTop30Key, remote.DailyPurchaseValueTop30(), AnalyticsEvents::aeo_daily_purchase_top30,
         &AnalyticsManager::SendPurchaseTop30Event},
    };
    for (const Milestone& milestone : milestones) {
        // Skips a milestone already reported, switched off or not exceeded; a daily sum equal to
        // the threshold is not enough. Both milestones are checked independently, so one purchase
        // can report both.
        if (PlayerPrefsUtil::GetBool(milestone.key, false) || milestone.threshold == MilestoneOff ||
            !(daily > milestone.threshold))
            continue;
        // The stored flag keeps later purchases from repeating the milestone for as long as it
        // stays set.
        PlayerPrefsUtil::SetBool(milestone.key, true);
        Analytics().SendEvent(milestone.event);
        (Analytics().*milestone.send)();
    }
}

} // namespace pairwell
