#include "shop/ShopPanelBuilder.h"

#include "flow/DialogBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/Theme.h"
#include "shop/BundleItem.h"
#include "shop/ProductItem.h"
#include "shop/ProductVideoItem.h"
#include "shop/ShopLook.h"
#include "shop/ShopPanel.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Sprite;
using platform::Text;
using platform::Vector2;
using Look = Theme::Shop;

constexpr float RowWidth = Look::ListWidth;

RectTransform* AddTopBar(ShopPanel& panel, GameObject* content)
{
    RectTransform* bar = DialogBuilder::Place("TopBar", content, {0.0f, Look::TopBarHeight});
    bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetAnchoredPosition({0.0f, 0.0f});
    DialogBuilder::AddText(bar->gameObject(), "Title", "Shop", platform::FontFace::Bold, Look::TitleSize,
                           Theme::Window::Title, {0.0f, 0.0f}, {600.0f, Look::TopBarHeight});
    RectTransform* back = DialogBuilder::Place("BackBtn", bar->gameObject(), {Look::BackButtonSize, Look::BackButtonSize});
    ShopLook::AnchorAt(back, {0.0f, 0.5f}, {Theme::Home::CornerInset.x, 0.0f});
    HomeLayout::AddImage(back, Sprite::Circle(Look::BackButtonSize), Theme::Home::ButtonFill, true);
    DialogBuilder::AddIcon(back->gameObject(), "Icon", Look::BackGlyph, Look::BackIconSize, {}, Theme::Button::Icon);
    panel.m_BackBtn = HomeLayout::MakeButton(back->gameObject());
    return bar;
}

// The scrolling list from under the top bar to the bottom edge; returns its content.
RectTransform* AddList(ShopPanel& panel, GameObject* content)
{
    RectTransform* view = DialogBuilder::Stretch("ScrollView", content);
    view->SetOffsetMax({0.0f, -Look::TopBarHeight});
    HomeLayout::AddImage(view, nullptr, platform::Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    view->gameObject()->AddComponent<platform::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    RectTransform* list = DialogBuilder::Place("ListContent", view->gameObject(), {RowWidth, 0.0f});
    list->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    list->SetPivot({0.5f, 1.0f});
    list->SetAnchoredPosition({0.0f, 0.0f});
    scroll->content = list;
    scroll->viewport = view;
    panel.m_ScrollRect = scroll;
    panel.m_ListContent = list;
    return list;
}

GameObject* AddDivider(GameObject* list, const char* name)
{
    RectTransform* line = DialogBuilder::Place(name, list, {RowWidth - 80.0f, Look::DividerHeight});
    HomeLayout::AddImage(line, nullptr, Look::Divider);
    return line->gameObject();
}

// A special row: its icon on the left, a title and a line under it, a price button on the right.
struct SpecialRow {
    RectTransform* row;
    Text* info;
    Text* price;
    ButtonTouchEffect* buy;
};

SpecialRow AddSpecialRow(GameObject* list, const char* name, float height, char32_t glyph, platform::Color iconColor,
                         const char* title, float titleY, float infoY)
{
    SpecialRow built{};
    built.row = ShopLook::AddRow(list, name, {RowWidth, height}, {}, Look::SpecialRow);
    GameObject* row = built.row->gameObject();
    const float half = RowWidth / 2.0f;
    const float iconX = -half + 40.0f + Look::PropDisc / 2.0f;
    RectTransform* disc = DialogBuilder::Place("IconDisc", row, {Look::PropDisc, Look::PropDisc}, {iconX, 0.0f});
    HomeLayout::AddImage(disc, Sprite::Circle(Look::PropDisc), platform::Color{1.0f, 1.0f, 1.0f, Look::PropDiscAlpha});
    DialogBuilder::AddIcon(disc->gameObject(), "Icon", glyph, Look::PropIconSize, {}, iconColor);
    const float textLeft = iconX + Look::PropDisc / 2.0f + 30.0f;
    const float textWidth = RowWidth - (textLeft + half) - Look::PriceButton.x - Look::PriceInset - 20.0f;
    Text* heading = DialogBuilder::AddText(row, "TitleText", title, platform::FontFace::Bold, Look::RowTitleSize,
                                           Theme::Window::Title, {textLeft + textWidth / 2.0f, titleY},
                                           {textWidth, Look::RowTitleSize * 1.3f});
    heading->alignment = platform::TextAnchor::MiddleLeft;
    built.info = DialogBuilder::AddText(row, "InfoText", "", platform::FontFace::Regular, Look::RowInfoSize,
                                        Theme::Window::Body, {textLeft + textWidth / 2.0f, infoY},
                                        {textWidth, Look::RowInfoSize * 1.3f});
    built.info->alignment = platform::TextAnchor::MiddleLeft;
    built.buy = ShopLook::AddPriceButton(row, "BuyBtn", Look::PriceButton,
                                  {half - Look::PriceInset - Look::PriceButton.x / 2.0f, 0.0f}, &built.price);
    return built;
}

void AddTenPassRow(ShopPanel& panel, GameObject* list)
{
    SpecialRow pass =
        AddSpecialRow(list, "TenPassItem", Look::PassRowHeight, Look::PassGlyph, Look::PassIcon, "Season Pass", 10.0f, -70.0f);
    // The whole row buys the pass too; the buy button lies over it.
    RectTransform* whole = DialogBuilder::Stretch("TenPassBtn", pass.row->gameObject());
    HomeLayout::AddImage(whole, nullptr, platform::Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    whole->SetAsFirstSibling();
    panel.m_TenPassBtn = HomeLayout::MakeButton(whole->gameObject());
    pass.info->gameObject()->SetName("TenPassTimeText");
    const auto* infoRect = static_cast<const RectTransform*>(pass.info->transform());
    Text* season = DialogBuilder::AddText(pass.row->gameObject(), "TenPassSeasonText", "", platform::FontFace::Bold,
                                          Look::RowInfoSize, Look::PassIcon, {infoRect->anchoredPosition().x, 84.0f},
                                          infoRect->sizeDelta());
    season->alignment = platform::TextAnchor::MiddleLeft;
    panel.m_TenPassItem = pass.row->gameObject();
    panel.m_TenPassTimeText = pass.info;
    panel.m_TenPassSeasonText = season;
    panel.m_TenPassPriceText = pass.price;
    pass.buy->gameObject()->SetName("TenPassBuyBtn");
    panel.m_TenPassBuyBtn = pass.buy;
    panel.m_TenPassLine = AddDivider(list, "TenPassLine");
}

void AddNoAdsRow(ShopPanel& panel, GameObject* list)
{
    SpecialRow noAds =
        AddSpecialRow(list, "NoAdsItem", Look::NoAdsRowHeight, Theme::Glyph::Block, Look::NoAdsIcon, "No Ads", 34.0f, -36.0f);
    noAds.info->SetText("No banners, no breaks");
    panel.m_NoAdsItem = noAds.row->gameObject();
    panel.m_NoAdsPriceText = noAds.price;
    noAds.buy->gameObject()->SetName("NoAdsBtn");
    panel.m_NoAdsBtn = noAds.buy;
    panel.m_NoAdsLine = AddDivider(list, "NoAdsLine");
}

RectTransform* AddSection(GameObject* list, const char* name)
{
    return DialogBuilder::Place(name, list, {RowWidth, 0.0f});
}

void AddVideoRows(ShopPanel& panel, GameObject* list)
{
    RectTransform* caption = DialogBuilder::Place("FreeTitle", list, {RowWidth, Look::SectionTitleHeight});
    DialogBuilder::AddText(caption->gameObject(), "Text", "Free props", platform::FontFace::Bold, Look::SectionTitleSize,
                           Theme::Window::Body, {}, {RowWidth - 40.0f, Look::SectionTitleHeight})
        ->alignment = platform::TextAnchor::MiddleLeft;
    const char* names[] = {"UndoVideoItem", "ShuffleVideoItem", "SwapVideoItem", "HintVideoItem"};
    for (std::size_t i = 0; i < panel.m_VideoItems.size(); ++i)
        panel.m_VideoItems[i] = ProductVideoItem::Build(list, names[i]);
}

} // namespace

GameObject* ShopPanelBuilder::Build(GameObject* parent)
{
    GameObject* root = DialogBuilder::Stretch(ShopPanel::Name, parent)->gameObject();
    auto* panel = root->AddComponent<ShopPanel>();
    panel->ShowType = PanelShowType::Fade;
    panel->EscapeType = WindowEscapeType::Close;
    panel->UiType = UIType::Panel;
    RectTransform* content = DialogBuilder::Stretch("Content", root);
    HomeLayout::AddImage(content, Sprite::Gradient(Theme::Sky::Top, Theme::Sky::Bottom), platform::Color::White(), true);
    panel->m_Content = content;
    AddTopBar(*panel, content->gameObject());
    GameObject* list = AddList(*panel, content->gameObject())->gameObject();
    AddTenPassRow(*panel, list);
    AddNoAdsRow(*panel, list);
    panel->m_ProductParent = AddSection(list, "ProductParent");
    panel->m_BundleParent = AddSection(list, "BundleParent");
    AddVideoRows(*panel, list);

    // Row templates, copied once a product for each: kept hidden beside the list.
    GameObject* templates = DialogBuilder::Place("Templates", root, {RowWidth, 0.0f})->gameObject();
    templates->SetActive(false);
    panel->m_ProductTemplate = ProductItem::Build(templates);
    panel->m_BundleTemplate = BundleItem::Build(templates);
    return root;
}

} // namespace pairwell
