/*
 * Draws a prop with its count, name, colour and an optional badge, for a shop pack or for a video
 * reward. A Layout from RowLayout or CardLayout gives the sizes and places that Build uses. ShowUI
 * takes a product and picks its first prop and its badge, while ShowVideoUI takes a prop type
 * directly; both end in ShowProp, which sets texts, colours and picture.
 */
#include "shop/ProductUI.h"

#include "data/GameDefine.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"
#include "shop/ShopLook.h"

#include <charconv>
#include <string>

namespace pairwell {

namespace {

using Look = Theme::Shop;

} // namespace

// Undo 132, 226, 49; Shuffle 255, 203, 90; Swap 185, 85, 255; Hint 255, 145, 48.
const std::array<platform::Color, 4> ProductUI::TextColors = {
    platform::Color::FromHex(0x84E231FF, true), platform::Color::FromHex(0xFFCB5AFF, true),
    platform::Color::FromHex(0xB955FFFF, true), platform::Color::FromHex(0xFF9130FF, true)};

// Positions are centres, measured from the middle of the row. With a row 1000 wide and a disc of
// 160, the picture sits at -500 + 40 + 80 = -380. The text begins at -380 + 80 + 30 = -270, and
// its box of 300 is centred at -120.
ProductUI::Layout ProductUI::RowLayout(platform::Vector2 rowSize)
{
    Layout layout;
    layout.size = rowSize;
    layout.disc = Look::PropDisc;
    const float left = -rowSize.x / 2.0f + 40.0f + Look::PropDisc / 2.0f;
    layout.image = {left, 0.0f};
    const float inset = Look::BadgeSize / 2.0f + 6.0f;
    layout.badge = {-rowSize.x / 2.0f + inset, rowSize.y / 2.0f - inset};
    const float textLeft = left + Look::PropDisc / 2.0f + 30.0f;
    layout.textBox = {300.0f, Look::CountSize * 1.2f};
    layout.number = {textLeft + layout.textBox.x / 2.0f, 24.0f};
    layout.type = {textLeft + layout.textBox.x / 2.0f, -52.0f};
    layout.numberSize = Look::CountSize;
    layout.typeSize = Look::TypeSize;
    layout.leftAligned = true;
    return layout;
}

// The stacked form: picture above, count and name centred below it. A disc of 300 would move the
// badge 126 right and 126 up from the picture's centre.
ProductUI::Layout ProductUI::CardLayout()
{
    Layout layout;
    layout.size = {600.0f, 520.0f};
    layout.disc = Look::RewardDisc;
    layout.image = {0.0f, 120.0f};
    // On the picture's shoulder.
    layout.badge = layout.image + platform::Vector2{Look::RewardDisc * 0.42f, Look::RewardDisc * 0.42f};
    layout.textBox = {560.0f, Look::RewardCountSize * 1.2f};
    layout.number = {0.0f, -60.0f};
    layout.type = {0.0f, -150.0f};
    layout.numberSize = Look::RewardCountSize;
    layout.typeSize = Look::TypeSize + 6.0f;
    return layout;
}

// The sprite lists hold no parts of the cloned object, so only the four references are mapped.
void ProductUI::OnCloned(const platform::CloneMap& map)
{
    m_PropImage = map.Map(m_PropImage.Get());
    m_NumText = map.Map(m_NumText.Get());
    m_TypeText = map.Map(m_TypeText.Get());
    m_BadgeImage = map.Map(m_BadgeImage.Get());
}

ProductUI* ProductUI::Build(platform::GameObject* parent, const Layout& layout, platform::Vector2 position)
{
    platform::RectTransform* rect = DialogBuilder::Place("ProductUI", parent, layout.size, position);
    auto* display = rect->gameObject()->AddComponent<ProductUI>();
    // Keeps the row's proportion of icon to disc at each size: a disc twice as large gets an icon
    // twice as large. The prop sprites are requested at this same size.
    const float icon = layout.disc * Look::PropIconSize / Look::PropDisc;
    display->m_PropImage = ShopLook::AddPropImage(rect->gameObject(), "PropImage", layout.disc, icon, layout.image);
    platform::Text* number = DialogBuilder::AddText(rect->gameObject(), "NumText", "", platform::FontFace::Bold,
                                                    layout.numberSize, Theme::Window::Title, layout.number, layout.textBox);
    platform::Text* type = DialogBuilder::AddText(rect->gameObject(), "TypeText", "", platform::FontFace::Bold,
                                                  layout.typeSize, Theme::Window::Title, layout.type, layout.textBox);
    if (layout.leftAligned) {
        number->alignment = platform::TextAnchor::MiddleLeft;
        type->alignment = platform::TextAnchor::MiddleLeft;
    }
    display->m_NumText = number;
    display->m_TypeText = type;
    display->m_BadgeImage = ShopLook::AddBadge(rect->gameObject(), layout.badge);
    display->m_PropSprites = ShopLook::PropSprites(icon);
    display->m_BadgeSprites = ShopLook::BadgeSprites();
    return display;
}

// Only products of sale type None are drawn. For others the display and m_Product stay as they
// were.
void ProductUI::ShowUI(const ProductData& product)
{
    if (product.m_SaleType != SaleType::None)
        return;
    m_Product = product;
    ShowShopUI();
}

// The order is a rule, not just a listing: FirstProp shows the first prop with a count above zero.
std::array<std::pair<PropType, int>, 4> ProductUI::PropsOf(const ProductData& product)
{
    return {{{PropType::Undo, product.m_UndoNum},
             {PropType::Shuffle, product.m_ShuffleNum},
             {PropType::Swap, product.m_SwapNum},
             {PropType::Hint, product.m_HintNum}}};
}

// With no undos, 5 shuffles and 3 hints it gives Shuffle and 5. When no count is above zero it
// returns false and leaves both outputs untouched.
bool ProductUI::FirstProp(const ProductData& product, PropType& propType, int& count)
{
    for (const auto& [type, number] : PropsOf(product))
        if (number > 0) {
            propType = type;
            count = number;
            return true;
        }
    return false;
}

// The number after the last underscore picks the badge: "pack_2" gives 1, "pack_3" gives 2, and
// others give 0, meaning no badge. An id without an underscore is read whole.
int ProductUI::BadgeOf(const std::string& productId)
{
    const std::size_t cut = productId.rfind('_');
    const std::string last = cut == std::string::npos ? productId : productId.substr(cut + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), value);
    // The whole ending must be a number, so "3x" counts as none although its first digit can be
    // read. An empty ending is an error and also gives 0.
    if (error != std::errc() || end != last.data() + last.size())
        value = 0;
    if (value == 2)
        return 1;
    if (value == 3)
        return 2;
    return 0;
}

void ProductUI::ShowShopUI()
{
    PropType propType = PropType::Undo;
    int count = 0;
    // A product without props, such as one that only removes ads, leaves picture and texts
    // unchanged.
    if (FirstProp(m_Product, propType, count))
        ShowProp(propType, count);
    platform::Image* badge = m_BadgeImage.Get();
    if (badge == nullptr)
        return;
    const int shown = BadgeOf(m_Product.m_ID);
    // Badge 1 uses sprite 0. For no badge the subtraction gives -1, which becomes a huge index, so
    // the test for shown above zero and the size check both keep it from being used.
    const auto index = static_cast<std::size_t>(shown - 1);
    if (shown > 0 && index < m_BadgeSprites.size())
        badge->sprite = m_BadgeSprites[index];
    // Switched both ways, because a display used again may still show the badge of its previous
    // product.
    ExtensionMethod::SafeSetActive(badge->gameObject(), shown > 0 && index < m_BadgeSprites.size());
}

// The count comes from the game's rule for video rewards and not from a product; the badge is not
// touched.
void ProductUI::ShowVideoUI(PropType propType)
{
    ShowProp(propType, GameDefine::GetVideoPropNum(propType));
}

void ProductUI::ShowProp(PropType propType, int count)
{
    // The prop type's number indexes both colours and sprites, so their order must follow
    // PropType. Beyond the colours the title colour is used; beyond the sprites the old picture
    // stays.
    const auto index = static_cast<std::size_t>(propType);
    const platform::Color color = index < TextColors.size() ? TextColors[index] : Theme::Window::Title;
    if (platform::Text* type = m_TypeText.Get()) {
        type->SetText(std::string(PropTypeName(propType)));
        type->color = color;
    }
    if (platform::Text* number = m_NumText.Get()) {
        number->SetText(std::to_string(count));
        number->color = color;
    }
    if (index < m_PropSprites.size())
        ShopLook::SetSprite(m_PropImage.Get(), m_PropSprites[index]);
}

} // namespace pairwell
