#include "shop/BundlePurchaseSuccessDialog.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/ProductUI.h"
#include "shop/PropPsItem.h"
#include "shop/PropReward.h"
#include "shop/ShopLook.h"
#include "shop/ShopParameters.h"

namespace pairwell {

namespace {

using platform::RectTransform;
using Look = Theme::Shop;
constexpr platform::Vector2 CardSize{Theme::GameWindow::CardWidth, BundlePurchaseSuccessDialog::FrameHeight};
constexpr int Columns = 2;

// The item of each prop: its sprite index and colour entry.
struct ItemLook {
    PropType propType;
    std::size_t sprite;
    std::size_t color;
};
constexpr ItemLook ItemOrder[] = {{PropType::Shuffle, 0, 0}, {PropType::Swap, 1, 1}, {PropType::Undo, 3, 3}, {PropType::Hint, 2, 2}};

} // namespace

const std::array<platform::Color, 4> BundlePurchaseSuccessDialog::Colors = {
    platform::Color::FromHex(0xFFCB5AFF, true), platform::Color::FromHex(0xB955FFFF, true),
    platform::Color::FromHex(0xFF9130FF, true), platform::Color::FromHex(0x84E231FF, true)};

void BundlePurchaseSuccessDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_ContentFrame = map.Map(m_ContentFrame.Get());
    m_ItemTemplate = map.Map(m_ItemTemplate.Get());
    m_ItemContainer = map.Map(m_ItemContainer.Get());
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_ClaimBtn = map.Map(m_ClaimBtn.Get());
}

void BundlePurchaseSuccessDialog::Start()
{
    for (ButtonTouchEffect* button : {m_CloseBtn.Get(), m_ClaimBtn.Get()})
        if (button != nullptr)
            button->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

platform::Vector3 BundlePurchaseSuccessDialog::StartPosition(PropType propType) const
{
    return m_StartPositions[static_cast<std::size_t>(propType)];
}

void BundlePurchaseSuccessDialog::OnShow(const ParamList& Parm)
{
    m_StartPositions.fill(PropReward::Up);
    m_ProductData = ShopParameters::Product(Parm);
    RectTransform* container = m_ItemContainer.Get();
    if (!m_ProductData || container == nullptr || !m_ItemTemplate) {
        platform::Log::Warning("BundlePurchaseSuccessDialog OnShow: no product among the parameters; shown empty");
        return;
    }
    container->SetLocalScale(platform::Vector3::One());
    const auto counts = ProductUI::PropsOf(*m_ProductData);
    std::vector<PropPsItem*> items;
    std::vector<PropType> itemProps;
    for (const ItemLook& look : ItemOrder) {
        const int count = counts[static_cast<std::size_t>(look.propType)].second;
        if (count <= 0)
            continue;
        auto* item = platform::GameObject::Instantiate(*m_ItemTemplate->gameObject(), container->gameObject())
                         ->GetComponent<PropPsItem>();
        item->gameObject()->SetActive(true);
        item->Init(look.sprite < m_PropSprites.size() ? m_PropSprites[look.sprite] : nullptr, count, Colors[look.color]);
        items.push_back(item);
        itemProps.push_back(look.propType);
    }
    m_ItemCount = static_cast<int>(items.size());
    ArrangeItems(items);
    if (m_ItemCount <= FewItems) {
        container->SetLocalScale(platform::Vector3::One() * FewItemsScale);
        SetFrameHeight(FewItemsHeight);
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        m_Items[static_cast<std::size_t>(itemProps[i])] = items[i];
}

// The items stand in their places on screen only once the window has been laid out and shown.
void BundlePurchaseSuccessDialog::OnShowOver()
{
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        if (PropPsItem* item = m_Items[i].Get())
            m_StartPositions[i] = PropReward::From(item);
}

// The card's shadow and rim keep their own sizes, so they follow the frame.
void BundlePurchaseSuccessDialog::SetFrameHeight(float height) const
{
    RectTransform* frame = m_ContentFrame.Get();
    if (frame == nullptr)
        return;
    const float change = height - frame->sizeDelta().y;
    frame->SetSizeDelta({frame->sizeDelta().x, height});
    for (int i = 0; i < frame->childCount(); ++i) {
        auto* child = static_cast<RectTransform*>(frame->GetChild(i));
        const std::string& name = child->gameObject()->name();
        if (name == "Shadow" || name == "Rim")
            child->SetSizeDelta(child->sizeDelta() + platform::Vector2{0.0f, change});
    }
}

// Two a line, each line centred.
void BundlePurchaseSuccessDialog::ArrangeItems(const std::vector<PropPsItem*>& items) const
{
    const float pitch = Look::PsItemSize + Look::SaleTileGap;
    const int count = static_cast<int>(items.size());
    const int lines = (count + Columns - 1) / Columns;
    for (int i = 0; i < count; ++i) {
        const int line = i / Columns;
        const int inLine = std::min(Columns, count - line * Columns);
        const float x = (static_cast<float>(i % Columns) - static_cast<float>(inLine - 1) / 2.0f) * pitch;
        const float y = (static_cast<float>(lines - 1) / 2.0f - static_cast<float>(line)) * pitch;
        static_cast<RectTransform*>(items[static_cast<std::size_t>(i)]->transform())->SetAnchoredPosition({x, y});
    }
}

void BundlePurchaseSuccessDialog::OnCloseOver()
{
    if (!m_ProductData || m_ProductData->m_Type != ProductData::Consumable)
        return;
    for (const auto& [propType, count] : ProductUI::PropsOf(*m_ProductData))
        if (count > 0)
            PropReward::Fly(propType, StartPosition(propType), count);
}

platform::GameObject* BundlePurchaseSuccessDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<BundlePurchaseSuccessDialog>(Name, parent, CardSize);
    window->m_ContentFrame = window->m_Content.Get();
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    platform::Text* title = DialogBuilder::AddTitle(content, "Thank You!", 0.0f);
    ShopLook::AnchorAt(static_cast<RectTransform*>(title->transform()), {0.5f, 1.0f}, {0.0f, -100.0f});
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    ShopLook::AnchorAt(static_cast<RectTransform*>(window->m_CloseBtn->transform()), {1.0f, 1.0f},
                       {-Theme::GameWindow::CloseButtonSize / 2.0f - 20.0f, -Theme::GameWindow::CloseButtonSize / 2.0f - 20.0f});
    window->m_ItemContainer = DialogBuilder::Place("ItemContainer", content, {CardSize.x, 2.0f * Look::PsItemSize}, {0.0f, 20.0f});
    window->m_ClaimBtn =
        DialogBuilder::AddActionButton(content, "ClaimBtn", "Claim", Theme::GameWindow::CheckGlyph, 0.0f, true);
    ShopLook::AnchorAt(static_cast<RectTransform*>(window->m_ClaimBtn->transform()), {0.5f, 0.0f}, {0.0f, 110.0f});
    platform::GameObject* templates = DialogBuilder::Place("Templates", window->gameObject(), {})->gameObject();
    templates->SetActive(false);
    window->m_ItemTemplate = PropPsItem::Build(templates);
    for (PropType type : {PropType::Shuffle, PropType::Swap, PropType::Hint, PropType::Undo})
        window->m_PropSprites.push_back(platform::Sprite::IconCode(ShopLook::PropGlyph(type), Look::PropIconSize));
    return window->gameObject();
}

} // namespace pairwell
