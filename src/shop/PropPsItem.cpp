/*
 * Builds and fills a small tile with a prop picture above its count. Build makes it with an empty
 * text, and Init later sets the picture, the number and its colour.
 */
#include "shop/PropPsItem.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Theme.h"
#include "shop/ShopLook.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using Look = Theme::Shop;

} // namespace

void PropPsItem::OnCloned(const platform::CloneMap& map)
{
    // Without this remapping, Init on a clone would write to the pieces of the item it was copied
    // from.
    m_PropImage = map.Map(m_PropImage.Get());
    m_NumText = map.Map(m_NumText.Get());
}

void PropPsItem::Init(const platform::Sprite::Ptr& sprite, int count, platform::Color color)
{
    ShopLook::SetSprite(m_PropImage.Get(), sprite);
    // A missing text is skipped, while the picture is still set. A count of 3 reads "+3".
    if (platform::Text* number = m_NumText.Get()) {
        number->SetText(fmt::format("+{0}", count));
        number->color = color;
    }
}

PropPsItem* PropPsItem::Build(platform::GameObject* parent)
{
    platform::RectTransform* rect =
        ShopLook::AddRow(parent, "PropPsItem", {Look::PsItemSize, Look::PsItemSize}, {}, Look::Row);
    auto* item = rect->gameObject()->AddComponent<PropPsItem>();
    item->m_PropImage =
        ShopLook::AddPropImage(rect->gameObject(), "PropImage", Look::PropDisc, Look::PropIconSize, {0.0f, 50.0f});
    // The box leaves 10 units free on either side.
    item->m_NumText = DialogBuilder::AddText(rect->gameObject(), "NumText", "", platform::FontFace::Bold, Look::CountSize,
                                             Theme::Window::Title, {0.0f, -85.0f},
                                             {Look::PsItemSize - 20.0f, Look::CountSize * 1.2f});
    return item;
}

} // namespace pairwell
