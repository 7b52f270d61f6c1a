/*
 * Shows one bundle as a row with icon, badge, item counts and a price button. Build assembles the
 * row and its picture lists, Init fills it from a product and a position in the list, and Start
 * wires the button. A tap buys the product stored by Init, so Init has to run before the row can
 * be used.
 */
#include "shop/BundleItem.h"

#include "analytics/AnalyticsManager.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/Theme.h"
#include "shop/ShopCheckout.h"
#include "shop/ShopLook.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr platform::Vector2 RowSize{Look::ListWidth, Look::BundleRowHeight};

} // namespace

std::string BundleItem::NumberText(const ProductData& product)
{
    // The counts go in as shuffle, swap, undo, hint. NumberFormat has to expect that order, since
    // two swapped counts would still compile and simply read wrong.
    return fmt::format(NumberFormat, product.m_ShuffleNum, product.m_SwapNum, product.m_UndoNum, product.m_HintNum);
}

void BundleItem::OnCloned(const platform::CloneMap& map)
{
    m_IconImage = map.Map(m_IconImage.Get());
    m_BadgeImage = map.Map(m_BadgeImage.Get());
    m_PriceText = map.Map(m_PriceText.Get());
    m_NumText = map.Map(m_NumText.Get());
    m_BuyBtn = map.Map(m_BuyBtn.Get());
}

void BundleItem::Start()
{
    if (m_BuyBtn)
        m_BuyBtn->AddListener([this] { OnClickBuyBtn(); });
}

void BundleItem::Init(const ProductData& product, int index)
{
    m_Product = product;
    // This only logs. ShowAt checks each list by itself, so an index past one list can still find
    // its own picture in the other.
    if (index < 0 || index >= static_cast<int>(m_BundleIcons.size()) || index >= static_cast<int>(m_BadgeIcons.size()))
        platform::Log::Warning("BundleItem {} is bundle {}, past the pictures; the first are shown", product.m_ID, index);
    ShowAt(m_IconImage.Get(), m_BundleIcons, index);
    ShowAt(m_BadgeImage.Get(), m_BadgeIcons, index);
    if (platform::Text* price = m_PriceText.Get())
        price->SetText(ShopCheckout::PriceText(product.m_ID));
    if (platform::Text* number = m_NumText.Get())
        number->SetText(NumberText(product));
}

void BundleItem::ShowAt(platform::Image* image, const std::vector<platform::Sprite::Ptr>& sprites, int index)
{
    // An empty list has to leave here, because the fallback below reads element 0. With three
    // sprites, index 2 shows the last, while 3 and -1 show the first.
    if (image == nullptr || sprites.empty())
        return;
    const bool inRange = index >= 0 && index < static_cast<int>(sprites.size());
    image->sprite = sprites[inRange ? static_cast<std::size_t>(index) : 0];
}

void BundleItem::OnClickBuyBtn()
{
    // Sent before the checkout starts, so it counts taps, whatever becomes of the purchase.
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase);
    ShopCheckout::Buy(m_Product.m_ID, ShopCheckout::ShopPlace());
}

BundleItem* BundleItem::Build(platform::GameObject* parent)
{
    platform::RectTransform* row = ShopLook::AddRow(parent, "BundleItem", RowSize, {}, Look::SpecialRow);
    auto* item = row->gameObject()->AddComponent<BundleItem>();
    const float half = RowSize.x / 2.0f;
    // Positions are measured from the row's centre. In a row 1000 wide, a 200 wide icon would sit
    // at -500 + 60 + 100 = -340, leaving 60 free at its left.
    const float iconX = -half + 60.0f + Look::BundleIconSize / 2.0f;
    platform::RectTransform* icon = DialogBuilder::Place("IconImage", row->gameObject(),
                                                         {Look::BundleIconSize, Look::BundleIconSize}, {iconX, 40.0f});
    item->m_IconImage = HomeLayout::AddImage(icon, nullptr, Look::PassIcon);
    for (char32_t glyph : {Look::GiftGlyph, Look::RedeemGlyph, Look::OfferGlyph})
        item->m_BundleIcons.push_back(platform::Sprite::IconCode(glyph, Look::BundleIconSize));
    // Puts the badge's centre 10 inside the icon's upper right corner. The 40 below repeats the
    // icon's height in the row, so the two must change together.
    const float corner = Look::BundleIconSize / 2.0f - 10.0f;
    item->m_BadgeImage = ShopLook::AddBadge(row->gameObject(), {iconX + corner, 40.0f + corner});
    item->m_BadgeImage->gameObject()->SetActive(true);
    item->m_BadgeIcons = ShopLook::BadgeSprites();
    // One picture more than BadgeSprites gives: if that returns n, index n is still valid and
    // shows the first glyph again.
    item->m_BadgeIcons.push_back(platform::Sprite::IconCode(Look::BadgeGlyphs[0], Look::BadgeSize));
    // The four counts stand in one column, drawn smaller than the text asks.
    const platform::Vector2 textBox{360.0f, RowSize.y / Look::BundleTextScale - 40.0f};
    platform::Text* number = DialogBuilder::AddText(row->gameObject(), "NumText", "", platform::FontFace::Bold,
                                                    Look::BundleTextBase, Theme::Window::Title, {60.0f, 0.0f}, textBox);
    // Scaling shrinks the box with the text, which is why textBox divides the row height by the
    // scale: a 300 high row at scale 0.5 gives 600 - 40 = 560, drawn 280 high.
    number->gameObject()->transform()->SetLocalScale(platform::Vector3::One() * Look::BundleTextScale);
    number->lineSpacing = 0.85f;
    item->m_NumText = number;
    platform::Text* price = nullptr;
    // Keeps the button's right edge PriceInset away from the row's edge: half 500, inset 40 and
    // width 200 put its centre at 360.
    item->m_BuyBtn = ShopLook::AddPriceButton(row->gameObject(), "BuyBtn", Look::PriceButton,
                                       {half - Look::PriceInset - Look::PriceButton.x / 2.0f, 0.0f}, &price);
    item->m_PriceText = price;
    return item;
}

} // namespace pairwell
