/*
 * Shows one product as a shop row and starts its purchase on a click. Build makes the row
 * template, clones get their references mapped, and Init fills a row with its product. Init must
 * come before a click, since the buy handler takes the id from m_Product.
 */
#include "shop/ProductItem.h"

#include "analytics/AnalyticsManager.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shop/ProductUI.h"
#include "shop/ShopCheckout.h"
#include "shop/ShopLook.h"

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr platform::Vector2 RowSize{Look::ListWidth, Look::PackRowHeight};

} // namespace

// Points the row at its own parts in place of the template's.
void ProductItem::OnCloned(const platform::CloneMap& map)
{
    m_ProductUI = map.Map(m_ProductUI.Get());
    m_PriceText = map.Map(m_PriceText.Get());
    m_BuyBtn = map.Map(m_BuyBtn.Get());
}

void ProductItem::Start()
{
    if (m_BuyBtn)
        m_BuyBtn->AddListener([this] { OnClickBuyBtn(); });
}

void ProductItem::Init(const ProductData& product)
{
    // Copied, so the row does not depend on how long the caller's product lives.
    m_Product = product;
    if (ProductUI* display = m_ProductUI.Get())
        display->ShowUI(product);
    if (platform::Text* price = m_PriceText.Get())
        price->SetText(ShopCheckout::PriceText(product.m_ID));
}

void ProductItem::OnClickBuyBtn()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase);
    ShopCheckout::Buy(m_Product.m_ID, ShopCheckout::ShopPlace());
}

ProductItem* ProductItem::Build(platform::GameObject* parent)
{
    platform::RectTransform* row = ShopLook::AddRow(parent, "ProductItem", RowSize, {}, Look::Row);
    auto* item = row->gameObject()->AddComponent<ProductItem>();
    item->m_ProductUI = ProductUI::Build(row->gameObject(), ProductUI::RowLayout(RowSize));
    platform::Text* price = nullptr;
    // Measured from the row's centre to its right edge, then back by the inset and half the
    // button. A row 1000 wide with inset 30 and button 200 gives 500 - 30 - 100 = 370.
    item->m_BuyBtn = ShopLook::AddPriceButton(row->gameObject(), "BuyBtn", Look::PriceButton,
                                              {RowSize.x / 2.0f - Look::PriceInset - Look::PriceButton.x / 2.0f, 0.0f},
                                              &price);
    item->m_PriceText = price;
    return item;
}

} // namespace pairwell
