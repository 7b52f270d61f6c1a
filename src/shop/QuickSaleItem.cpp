/*
 * Fills and sells one tile of the quick offer. Build lays out the picture, counts and price
 * button; Init, called by QuickSaleDialog for each filled tile, keeps a copy of the product and
 * writes its texts. A click goes from the listener added in Start to OnClickBuyBtn, which passes
 * the kept product to ShopCheckout.
 */
#include "shop/QuickSaleItem.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shop/ShopCheckout.h"
#include "shop/ShopLook.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using Look = Theme::Shop;

} // namespace

// Builds rich text with a large count above the prop's name. BDHint gives a single block; the
// other three give their own prop first and the hints below. A BDUndo product with 3 undos and 2
// hints reads +3 Undo, then +2 Hint.
std::string QuickSaleItem::NumberText(const ProductData& product)
{
    switch (product.m_SaleType) {
    case SaleType::BDHint:
        return fmt::format("<color='#FF9130'><size=90>{0}</size>\nHint\n</color>", product.m_HintNum);
    case SaleType::BDShuffle:
        return fmt::format("<color='#84E231'><size=90>+{0}</size>\nShuffle\n</color>\n<color='#FF9130'><size=90>+{1}</size>\nHint\n</color>",
                           product.m_ShuffleNum, product.m_HintNum);
    case SaleType::BDUndo:
        return fmt::format("<color='#84E231'><size=90>+{0}</size>\nUndo\n</color>\n<color='#FF9130'><size=90>+{1}</size>\nHint\n</color>",
                           product.m_UndoNum, product.m_HintNum);
    case SaleType::BDSwap:
        return fmt::format("<color='#84E231'><size=90>+{0}</size>\nSwap\n</color>\n<color='#FF9130'><size=90>+{1}</size>\nHint\n</color>",
                           product.m_SwapNum, product.m_HintNum);
    default: return {};
    }
}

void QuickSaleItem::OnCloned(const platform::CloneMap& map)
{
    m_BuyBtn = map.Map(m_BuyBtn.Get());
    m_PropImage = map.Map(m_PropImage.Get());
    m_NumText = map.Map(m_NumText.Get());
    m_PriceText = map.Map(m_PriceText.Get());
}

void QuickSaleItem::Start()
{
    if (m_BuyBtn)
        m_BuyBtn->AddListener([this] { OnClickBuyBtn(); });
}

void QuickSaleItem::Init(const ProductData& product, const platform::Sprite::Ptr& sprite)
{
    productData = product;
    // A null sprite leaves the tile's present picture in place.
    ShopLook::SetSprite(m_PropImage.Get(), sprite);
    if (platform::Text* price = m_PriceText.Get())
        price->SetText(ShopCheckout::PriceText(product.m_ID));
    if (platform::Text* number = m_NumText.Get())
        number->SetText(NumberText(product));
}

void QuickSaleItem::OnClickBuyBtn()
{
    if (!productData)
        return;
    // The sale type's name goes along as the purchase place, so it tells which offer led to the
    // sale.
    ShopCheckout::Buy(productData->m_ID, SaleTypeName(productData->m_SaleType));
}

QuickSaleItem* QuickSaleItem::Build(platform::GameObject* parent, const char* name, platform::Vector2 position)
{
    platform::RectTransform* tile = ShopLook::AddRow(parent, name, Look::SaleTile, position, Look::Row);
    auto* item = tile->gameObject()->AddComponent<QuickSaleItem>();
    // From the top: the picture, the counts, the price on the tile's bottom edge.
    const float top = Look::SaleTile.y / 2.0f;
    constexpr float Pad = 20.0f;
    constexpr float Disc = 100.0f;
    // Upper edge of the price button, which stands Pad above the tile's bottom. Heights here count
    // from the tile's centre.
    const float priceTop = -top + Pad + Look::PriceButton.y;
    item->m_PropImage = ShopLook::AddPropImage(tile->gameObject(), "PropImage", Disc, 64.0f, {0.0f, top - Pad - Disc / 2.0f});
    const float textTop = top - Pad - Disc - 10.0f;
    // The counts get what is left between picture and button, with 10 free on both sides. A tile
    // 400 high with an 80 high button has textTop 70 and priceTop -100, which leaves 160.
    const float textHeight = textTop - priceTop - 10.0f;
    // Divided by the scale set on the text below, so that the box has the intended size once
    // scaled. At a scale of 0.5 the box is made twice as large.
    const platform::Vector2 textBox{(Look::SaleTile.x - 40.0f) / Look::SaleTextScale, textHeight / Look::SaleTextScale};
    platform::Text* number =
        DialogBuilder::AddText(tile->gameObject(), "NumText", "", platform::FontFace::Bold, Look::SaleTextBase,
                               Theme::Window::Title, {0.0f, textTop - textHeight / 2.0f}, textBox);
    number->gameObject()->transform()->SetLocalScale(platform::Vector3::One() * Look::SaleTextScale);
    number->lineSpacing = 0.85f;
    item->m_NumText = number;
    platform::Text* price = nullptr;
    // The button creates its own price label and hands it back through the last argument, which
    // must not be null.
    item->m_BuyBtn = ShopLook::AddPriceButton(tile->gameObject(), "BuyBtn", {Look::SaleTile.x - 60.0f, Look::PriceButton.y},
                                       {0.0f, -top + Pad + Look::PriceButton.y / 2.0f}, &price);
    item->m_PriceText = price;
    return item;
}

} // namespace pairwell
