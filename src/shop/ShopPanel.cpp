#include "shop/ShopPanel.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "platform/core/Clock.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/BundleItem.h"
#include "shop/GetPropDialog.h"
#include "shop/ProductItem.h"
#include "shop/ProductVideoItem.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopCheckout.h"
#include "shop/ShopParameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::Shop;

constexpr double SecondsPerHour = 3600.0;
constexpr double HoursPerDay = 24.0;

// Places the active children of container one under the other from its top, gap apart, and
// makes the container as tall as they are.
void Stack(RectTransform* container, float gap)
{
    if (container == nullptr)
        return;
    float y = 0.0f;
    bool first = true;
    for (int i = 0; i < container->childCount(); ++i) {
        auto* child = static_cast<RectTransform*>(container->GetChild(i));
        if (!child->gameObject()->activeSelf())
            continue;
        if (!first)
            y += gap;
        first = false;
        child->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        child->SetPivot({0.5f, 1.0f});
        child->SetAnchoredPosition({0.0f, -y});
        y += child->sizeDelta().y;
    }
    container->SetSizeDelta({container->sizeDelta().x, y});
}

} // namespace

void ShopPanel::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_BackBtn = map.Map(m_BackBtn.Get());
    m_ProductTemplate = map.Map(m_ProductTemplate.Get());
    m_ProductParent = map.Map(m_ProductParent.Get());
    m_BundleTemplate = map.Map(m_BundleTemplate.Get());
    m_BundleParent = map.Map(m_BundleParent.Get());
    m_TenPassItem = map.Map(m_TenPassItem.Get());
    m_TenPassLine = map.Map(m_TenPassLine.Get());
    m_TenPassBuyBtn = map.Map(m_TenPassBuyBtn.Get());
    m_TenPassBtn = map.Map(m_TenPassBtn.Get());
    m_TenPassTimeText = map.Map(m_TenPassTimeText.Get());
    m_TenPassSeasonText = map.Map(m_TenPassSeasonText.Get());
    m_TenPassPriceText = map.Map(m_TenPassPriceText.Get());
    m_NoAdsItem = map.Map(m_NoAdsItem.Get());
    m_NoAdsLine = map.Map(m_NoAdsLine.Get());
    m_NoAdsBtn = map.Map(m_NoAdsBtn.Get());
    m_NoAdsPriceText = map.Map(m_NoAdsPriceText.Get());
    for (auto& item : m_VideoItems)
        item = map.Map(item.Get());
    m_ScrollRect = map.Map(m_ScrollRect.Get());
    m_ListContent = map.Map(m_ListContent.Get());
}

void ShopPanel::OnShow(const ParamList& Parm)
{
    m_IsPurchase = false;
    m_IsWatchVideo = false;
    m_PropParms.clear();
    if (ShopParameters::Prop(Parm))
        m_PropParms = Parm;
}

void ShopPanel::Start()
{
    if (m_BackBtn)
        m_BackBtn->AddListener([this] { OnClickBackBtn(); });
    for (ButtonTouchEffect* button : {m_TenPassBuyBtn.Get(), m_TenPassBtn.Get()})
        if (button != nullptr)
            button->AddListener([this] { OnClickSubscriptionBtn(); });
    if (m_NoAdsBtn)
        m_NoAdsBtn->AddListener([this] { OnClickNoAdsBtn(); });
    Register(true);
    const bool passOwned = PlayerDataModule::Instance().TenPassIsGetPass();
    const bool adsRemoved = AdsWrapper::IsRemoveAd();
    ExtensionMethod::SafeSetActive(m_TenPassItem.Get(), !passOwned);
    ExtensionMethod::SafeSetActive(m_TenPassLine.Get(), !passOwned);
    ExtensionMethod::SafeSetActive(m_NoAdsItem.Get(), !adsRemoved);
    ExtensionMethod::SafeSetActive(m_NoAdsLine.Get(), !adsRemoved);
    const PropType props[] = {PropType::Undo, PropType::Shuffle, PropType::Swap, PropType::Hint};
    for (std::size_t i = 0; i < m_VideoItems.size(); ++i)
        if (ProductVideoItem* item = m_VideoItems[i].Get())
            item->Show(props[i]);
    InitShopProductUI();
    if (GameManager* manager = GameManager::Instance())
        manager->ShowBanner(false);
}

void ShopPanel::Register(bool add)
{
    if (add == m_IsRegistered || (!add && !EventManager::CheckInstance()))
        return;
    EventManager& bus = EventManager::Instance();
    const EventDelegateCallback purchase(this, &ShopPanel::PurchaseSuccessEvent);
    const EventDelegateCallback video(this, &ShopPanel::WatchVideoSuccessEvent);
    if (add) {
        bus.RegisterEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, purchase);
        bus.RegisterEvent(EventNames::SHOP_EVENT_VIDEO_REWARD_SUCCESS, video);
    } else {
        bus.RemoveEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, purchase);
        bus.RemoveEvent(EventNames::SHOP_EVENT_VIDEO_REWARD_SUCCESS, video);
    }
    m_IsRegistered = add;
}

void ShopPanel::OnDestroy() { Register(false); }

void ShopPanel::PurchaseSuccessEvent(const EventInfo& /*info*/) { m_IsPurchase = true; }

void ShopPanel::WatchVideoSuccessEvent(const EventInfo& /*info*/) { m_IsWatchVideo = true; }

void ShopPanel::InitShopProductUI()
{
    int bundleIndex = 0;
    bool noAdsTaken = false;
    for (const ProductData& product : PurchaseManager::Instance().GetShopProductList()) {
        if (product.m_Type == ProductData::NonConsumable) {
            if (noAdsTaken)
                continue;
            noAdsTaken = true;
            m_NoAdsProduct = product;
            if (platform::Text* price = m_NoAdsPriceText.Get())
                price->SetText(ShopCheckout::PriceText(product.m_ID));
        } else if (product.m_SaleType == SaleType::Pass) {
            ShowTenPass(product);
        } else if (product.m_SaleType == SaleType::Bundle) {
            if (m_BundleTemplate && m_BundleParent) {
                GameObject* row = GameObject::Instantiate(*m_BundleTemplate->gameObject(), m_BundleParent->gameObject());
                row->SetActive(true);
                row->GetComponent<BundleItem>()->Init(product, bundleIndex);
            }
            ++bundleIndex;
        } else if (m_ProductTemplate && m_ProductParent) {
            GameObject* row = GameObject::Instantiate(*m_ProductTemplate->gameObject(), m_ProductParent->gameObject());
            row->SetActive(true);
            row->GetComponent<ProductItem>()->Init(product);
        }
    }
    // A row the catalogue has no product for would sell nothing.
    if (!m_TenPassProduct) {
        ExtensionMethod::SafeSetActive(m_TenPassItem.Get(), false);
        ExtensionMethod::SafeSetActive(m_TenPassLine.Get(), false);
    }
    if (!m_NoAdsProduct) {
        ExtensionMethod::SafeSetActive(m_NoAdsItem.Get(), false);
        ExtensionMethod::SafeSetActive(m_NoAdsLine.Get(), false);
    }
    LayoutList();
}

void ShopPanel::ShowTenPass(const ProductData& product)
{
    m_TenPassProduct = product;
    PlayerDataModule& profile = PlayerDataModule::Instance();
    if (platform::Text* season = m_TenPassSeasonText.Get())
        season->SetText(fmt::format(SeasonFormat, profile.TenPassSeason()));
    if (platform::Text* time = m_TenPassTimeText.Get()) {
        platform::DateTime end = profile.TenPassEndTime();
        if (end.Kind() == platform::DateTimeKind::Utc)
            end = end.ToLocal();
        time->SetText(TimeText(end.SecondsSince(platform::Clock::Now())));
    }
    if (platform::Text* price = m_TenPassPriceText.Get())
        price->SetText(ShopCheckout::PriceText(product.m_ID));
}

std::string ShopPanel::TimeText(double secondsLeft)
{
    const double hours = std::floor(std::max(secondsLeft, 0.0) / SecondsPerHour);
    const auto days = static_cast<long long>(std::floor(hours / HoursPerDay));
    const auto rest = static_cast<long long>(hours - static_cast<double>(days) * HoursPerDay);
    return fmt::format(TimeFormat, days, rest);
}

void ShopPanel::LayoutList()
{
    Stack(m_BundleParent.Get(), Look::RowGap);
    Stack(m_ProductParent.Get(), Look::RowGap);
    if (RectTransform* list = m_ListContent.Get()) {
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* child = static_cast<RectTransform*>(list->GetChild(i)); child->childCount() == 0 && child->sizeDelta().y <= 0.0f)
                child->gameObject()->SetActive(false);
        Stack(list, Look::RowGap);
        list->SetSizeDelta({list->sizeDelta().x, list->sizeDelta().y + Look::ListBottomMargin});
    }
}

void ShopPanel::OnClickBackBtn()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Close);
    if (!m_IsPurchase && !m_IsWatchVideo && !m_PropParms.empty()) {
        const ParamList parms = m_PropParms;
        OnCloseOverEvent.AddListener([parms] { UIManager::Instance().ShowUI(GetPropDialog::Name, parms); });
    }
    UIManager::Instance().CloseUI(this);
}

// However the shop goes (back, a purchase, a video), a game gets its banner back.
void ShopPanel::OnCloseOver()
{
    const Scene scene = SceneController::Instance().CurrentScene;
    if (scene != Scene::Game && scene != Scene::DynamicGame)
        return;
    if (GameManager* manager = GameManager::Instance())
        manager->ShowBanner(true);
}

void ShopPanel::OnClickNoAdsBtn()
{
    if (!m_NoAdsProduct)
        return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase);
    ShopCheckout::Buy(m_NoAdsProduct->m_ID, ShopCheckout::ShopPlace());
}

void ShopPanel::OnClickSubscriptionBtn()
{
    if (!m_TenPassProduct)
        return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase);
    ShopCheckout::Buy(m_TenPassProduct->m_ID, ShopCheckout::ShopPlace());
}

} // namespace pairwell
