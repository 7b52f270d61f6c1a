// The look of the season pass panel: the tree that TenPassPanel::Build makes.
#include "pass/TenPassPanel.h"

#include "flow/DialogBuilder.h"
#include "pass/PassExtraItem.h"
#include "pass/PassInfoItem.h"
#include "pass/PassWidgets.h"
#include "pass/TenPassShowGetReward.h"
#include "pass/TenPassShowReward.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Sprite;
using platform::Vector2;
using Look = Theme::Pass;
using Window = Theme::Window;

constexpr float TitleBlockHeight = Look::TitleHeight + Look::ProgressHeight;
constexpr float ListTop = TitleBlockHeight + Look::HeaderHeight + 40.0f;
constexpr float ListBottom = 30.0f;
constexpr float TopSpace = 30.0f;
constexpr float ListBottomPadding = 40.0f;

// A child hanging from its parent's top edge, its centre y units below it.
RectTransform* Hang(const char* name, GameObject* parent, Vector2 size, float x, float y)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, size, {x, -y});
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({x, -y});
    return rect;
}

platform::Text* AddLevelDisc(GameObject* parent, const char* name, const char* textName, float x, float y, bool reached)
{
    RectTransform* disc = Hang(name, parent, {Look::LevelDiscSize, Look::LevelDiscSize}, x, y);
    PassWidgets::Paint(disc, Sprite::Circle(Look::LevelDiscSize), reached ? Look::StarReached : Look::StarAhead);
    return DialogBuilder::AddText(disc->gameObject(), textName, "", Window::TitleFont, Look::LevelTextSize,
                                  reached ? Look::StarLevelReached : Window::Title, {}, {Look::LevelDiscSize, Look::LevelDiscSize});
}

platform::Slider* AddBar(GameObject* parent, float y)
{
    platform::Slider* bar = PassWidgets::AddBar(parent, "ProgressSlider", Look::BarSize, {}, TenPassPanel::LevelExp);
    auto* rect = static_cast<RectTransform*>(bar->transform());
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -y});
    return bar;
}

void BuildTitle(TenPassPanel& panel, GameObject* card)
{
    RectTransform* title = Hang("TitleObj", card, {Look::CardWidth, TitleBlockHeight}, 0.0f, TitleBlockHeight / 2.0f);
    panel.m_TitleObj = title->gameObject();
    GameObject* block = title->gameObject();
    const float top = TitleBlockHeight / 2.0f;
    panel.m_SeasonText = DialogBuilder::AddText(block, "SeasonText", "", Window::TitleFont, Look::SeasonSize, Window::Title,
                                                {0.0f, top - 95.0f}, {Look::CardWidth - 300.0f, 100.0f});
    DialogBuilder::AddIcon(block, "TimeIcon", Look::TimerGlyph, Look::CountdownSize + 6.0f, {-250.0f, top - 180.0f},
                           Look::Countdown);
    platform::Text* time = DialogBuilder::AddText(block, "TimeText", "", Window::BodyFont, Look::CountdownSize,
                                                  Look::Countdown, {30.0f, top - 180.0f}, {520.0f, 60.0f});
    time->alignment = platform::TextAnchor::MiddleLeft;
    panel.m_TimeText = time;
    const float barY = Look::TitleHeight + Look::ProgressHeight / 2.0f - 20.0f;
    const float discX = Look::BarSize.x / 2.0f + Look::LevelDiscSize / 2.0f + 20.0f;
    panel.m_LevelText = AddLevelDisc(block, "LevelDisc", "LevelText", -discX, barY, true);
    panel.m_NextLevelText = AddLevelDisc(block, "NextLevelDisc", "NextLevelText", discX, barY, false);
    panel.m_ProgressSlider = AddBar(block, barY);
    panel.m_ExpText = DialogBuilder::AddText(Hang("Exp", block, {Look::BarSize.x, 60.0f}, 0.0f, barY + 56.0f)->gameObject(),
                                             "ExpText", "", Window::BodyFont, Look::ExpTextSize, Window::Body, {},
                                             {Look::BarSize.x, 60.0f});
}

ButtonTouchEffect* AddCornerClose(GameObject* card)
{
    using Game = Theme::GameWindow;
    const float inset = Game::CloseButtonSize / 2.0f + 24.0f;
    RectTransform* rect = DialogBuilder::Place("CloseBtn", card, {Game::CloseButtonSize, Game::CloseButtonSize});
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetAnchoredPosition({-inset, -inset});
    PassWidgets::Paint(rect, Sprite::Circle(Game::CloseButtonSize), Game::Secondary, true);
    DialogBuilder::AddIcon(rect->gameObject(), "Icon", Theme::Glyph::Close, Game::CloseIconSize, {}, Game::SecondaryText);
    rect->gameObject()->AddComponent<platform::Button>();
    return rect->gameObject()->AddComponent<ButtonTouchEffect>();
}

// The names of the two tracks above their columns; the pass column offers the pass until bought.
void BuildHeader(TenPassPanel& panel, GameObject* card)
{
    const float y = TitleBlockHeight + Look::HeaderHeight / 2.0f + 10.0f;
    RectTransform* free = Hang("FreeTrack", card, {Look::SlotSize.x, Look::HeaderHeight}, -Look::SlotX, y);
    DialogBuilder::AddText(free->gameObject(), "Label", "Free", Window::TitleFont, Look::HeaderSize, Window::Body, {},
                           {Look::SlotSize.x, Look::HeaderHeight});
    RectTransform* pass = Hang("PassTrack", card, {Look::SlotSize.x, Look::HeaderHeight}, Look::SlotX, y);
    panel.m_GetPassBtn = PassWidgets::AddPill(pass->gameObject(), "GetPassBtn", "Get Pass", Look::GetPassSize, {}, true);
    RectTransform* owned = DialogBuilder::Place("PurchasedObj", pass->gameObject(), {Look::SlotSize.x, Look::HeaderHeight});
    DialogBuilder::AddIcon(owned->gameObject(), "Icon", Look::PassGlyph, 56.0f, {-70.0f, 0.0f}, Look::StarReached);
    DialogBuilder::AddText(owned->gameObject(), "Label", "Pass", Window::TitleFont, Look::HeaderSize, Look::StarReached,
                           {30.0f, 0.0f}, {160.0f, Look::HeaderHeight});
    owned->gameObject()->SetActive(false);
    panel.m_PurchasedObj = owned->gameObject();
}

GameObject* BuildMarker(GameObject* parent)
{
    RectTransform* marker = DialogBuilder::Place("LevelMarker", parent, {Look::CardWidth, Look::MarkerHeight});
    PassWidgets::Paint(DialogBuilder::Place("Line", marker->gameObject(), {Look::CardWidth - 120.0f, 4.0f}), nullptr,
                       Look::Marker.WithAlpha(0.7f));
    const Vector2 pill{300.0f, Look::MarkerHeight - 10.0f};
    RectTransform* tag = DialogBuilder::Place("Tag", marker->gameObject(), pill);
    PassWidgets::Paint(tag, Sprite::RoundedRect(pill.y / 2.0f), Look::Marker);
    DialogBuilder::AddIcon(tag->gameObject(), "Icon", Look::MarkerGlyph, 40.0f, {-pill.x / 2.0f + 40.0f, 0.0f},
                           platform::Color::White());
    DialogBuilder::AddText(tag->gameObject(), "Text", "You are here", Window::TitleFont, Look::MarkerTextSize,
                           platform::Color::White(), {20.0f, 0.0f}, {pill.x - 80.0f, pill.y});
    return marker->gameObject();
}

void BuildList(TenPassPanel& panel, GameObject* card)
{
    RectTransform* view = DialogBuilder::Stretch("ScrollView", card);
    view->SetOffsetMin({0.0f, ListBottom});
    view->SetOffsetMax({0.0f, -ListTop});
    // Drags that start between the slots still move the list.
    PassWidgets::Paint(view, nullptr, platform::Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    view->gameObject()->AddComponent<platform::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
    panel.m_ScrollRect = scroll;
    RectTransform* content = DialogBuilder::Place("ItemParent", view->gameObject(), {0.0f, 0.0f});
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* layout = content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = platform::TextAnchor::UpperCenter;
    layout->padding.bottom = ListBottomPadding;
    content->gameObject()->AddComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = view;
    panel.m_ItemParent = content->gameObject();
    GameObject* rows = content->gameObject();
    DialogBuilder::Place("TopSpace", rows, {Look::CardWidth, TopSpace});
    PassInfoItem* prototype = PassInfoItem::Build(rows);
    prototype->gameObject()->SetActive(false);
    panel.m_ItemTemplate = prototype;
    panel.m_LevelMarker = BuildMarker(rows);
    panel.m_ExtraItem = PassExtraItem::Build(rows);
}

} // namespace

GameObject* TenPassPanel::Build(GameObject* parent)
{
    GameObject* root = DialogBuilder::Stretch(Name, parent)->gameObject();
    auto* panel = root->AddComponent<TenPassPanel>();
    panel->ShowType = PanelShowType::Largen;
    panel->EscapeType = WindowEscapeType::Close;
    panel->UiType = UIType::Panel;
    panel->m_DimImage = DialogBuilder::AddDim(root);
    RectTransform* frame = PassWidgets::AddDimFrame(root, Look::CardWidth, Look::CardTopMargin, Look::CardBottomMargin);
    frame->gameObject()->SetActive(false);
    panel->m_DimFrame = frame->gameObject();
    RectTransform* content = PassWidgets::AddTallCard(root, Look::CardWidth, Look::CardTopMargin, Look::CardBottomMargin);
    panel->m_Content = content;
    GameObject* card = content->gameObject();
    BuildList(*panel, card);
    BuildHeader(*panel, card);
    BuildTitle(*panel, card);
    panel->m_CloseBtn = AddCornerClose(card);
    panel->m_ShowReward = TenPassShowReward::Build(root);
    panel->m_ShowGetReward = TenPassShowGetReward::Build(root);
    return root;
}

} // namespace pairwell
