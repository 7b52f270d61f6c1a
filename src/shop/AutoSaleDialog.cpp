/*
 * Offers one product for a push sale type and sells it on a tap. Build makes the window with its
 * pictures and empty texts, and OnCloned points a copy's references at its own parts. OnShow then
 * turns the parameters into a sale type, the sale type into a product, and the product into
 * picture, counts and price. The product is kept in productData, which the buy button, wired in
 * Start, reads later.
 */
#include "shop/AutoSaleDialog.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/CloseOnPurchase.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopCheckout.h"
#include "shop/ShopLook.h"
#include "shop/ShopParameters.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr platform::Vector2 CardSize{Theme::GameWindow::CardWidth, 1000.0f};

} // namespace

bool AutoSaleDialog::Describe(const ProductData& product, SaleType saleType, int& sprite, std::string& text)
{
    // The prop's word is the third argument though it is printed on the first line: counts 3 and 2
    // with "Swap" give "3 Swap" above "2 Hint", with both numbers coloured.
    constexpr const char* Pair = "<color='#F6BF47'>{0}</color> {2}\n<color='#F6BF47'>{1}</color> Hint";
    switch (saleType) {
    case SaleType::PushSwap:
        sprite = 1;
        text = fmt::format(Pair, product.m_SwapNum, product.m_HintNum, "Swap");
        return true;
    case SaleType::PushUndo:
        sprite = 3;
        text = fmt::format(Pair, product.m_UndoNum, product.m_HintNum, "Undo");
        return true;
    case SaleType::PushShuffle:
        sprite = 2;
        text = fmt::format(Pair, product.m_ShuffleNum, product.m_HintNum, "Shuffle");
        return true;
    case SaleType::PushHint:
        sprite = 0;
        text = fmt::format("<color='#F6BF47'>{0}</color> Hint", product.m_HintNum);
        return true;
    // sprite and text stay as they were, so a caller must check the result before using them.
    default: return false;
    }
}

void AutoSaleDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    // A copied reference still names the part of the source window. A new widget field needs a
    // line here too, while the sprites are shared and need none.
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_BuyBtn = map.Map(m_BuyBtn.Get());
    m_PropImage = map.Map(m_PropImage.Get());
    m_NumText = map.Map(m_NumText.Get());
    m_PriceText = map.Map(m_PriceText.Get());
}

void AutoSaleDialog::Start()
{
    // Closing goes through the manager, not Close(), so that the window also leaves the registry
    // and the open order.
    if (m_CloseBtn)
        m_CloseBtn->AddListener([this] { UIManager::Instance().CloseUI(this); });
    if (m_BuyBtn)
        m_BuyBtn->AddListener([this] { OnClickBuy(); });
}

void AutoSaleDialog::OnShow(const ParamList& Parm)
{
    const std::optional<SaleType> saleType = ShopParameters::Sale(Parm);
    if (!saleType) {
        platform::Log::Warning("AutoSaleDialog OnShow: no known SaleType among the parameters; closed");
        // The manager registers a window before its OnShow runs, so this close takes it out again
        // and ShowUI returns null.
        UIManager::Instance().CloseUI(this);
        return;
    }
    m_SaleType = *saleType;
    const ProductData* product = PurchaseManager::Instance().GetProduct(m_SaleType);
    if (product == nullptr) {
        platform::Log::Info("AutoSaleDialog no product of sale type {}; closed", SaleTypeName(m_SaleType));
        UIManager::Instance().CloseUI(this);
        return;
    }
    // A copy, so a later tap does not depend on the manager's pointer. It is set only past both
    // early exits.
    productData = *product;
    int sprite = 0;
    std::string text;
    if (Describe(*product, m_SaleType, sprite, text)) {
        // With only three pictures, Undo (index 3) keeps the picture already there but still gets
        // its text.
        if (sprite < static_cast<int>(m_PropSprites.size()))
            ShopLook::SetSprite(m_PropImage.Get(), m_PropSprites[static_cast<std::size_t>(sprite)]);
        if (platform::Text* number = m_NumText.Get())
            number->SetText(text);
    }
    if (platform::Text* price = m_PriceText.Get())
        price->SetText(ShopCheckout::PriceText(product->m_ID));
}

void AutoSaleDialog::OnClickBuy()
{
    // Empty until OnShow has found a product; a tap before that does nothing.
    if (productData)
        ShopCheckout::Buy(productData->m_ID, SaleTypeName(m_SaleType));
}

platform::GameObject* AutoSaleDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<AutoSaleDialog>(Name, parent, CardSize);
    window->gameObject()->AddComponent<CloseOnPurchase>();
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Special Offer", 390.0f);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    window->m_PropImage = ShopLook::AddPropImage(content, "PropImage", Look::RewardDisc, Look::RewardIconSize, {0.0f, 160.0f});
    window->m_PropSprites.clear();
    // This order must match the indexes Describe hands out, or an offer shows another prop's
    // picture.
    for (PropType type : {PropType::Hint, PropType::Swap, PropType::Shuffle, PropType::Undo})
        window->m_PropSprites.push_back(platform::Sprite::IconCode(ShopLook::PropGlyph(type), Look::RewardIconSize));
    // The box is 180 high to hold the two lines of size 60 that Describe can produce.
    window->m_NumText = DialogBuilder::AddText(content, "NumText", "", platform::FontFace::Bold, 60.0f,
                                               Theme::Window::Title, {0.0f, -90.0f}, {CardSize.x - 120.0f, 180.0f});
    platform::Text* price = nullptr;
    window->m_BuyBtn = ShopLook::AddPriceButton(content, "BuyBtn", {Theme::GameWindow::ButtonWidth, Theme::Window::ActionHeight},
                                         {0.0f, -330.0f}, &price);
    window->m_PriceText = price;
    return window->gameObject();
}

} // namespace pairwell
