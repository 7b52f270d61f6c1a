#include "shell/ModeDataDialog.h"

#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Sprite.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/ModeDataItem.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using Look = Theme::ModeData;
using Window = Theme::Window;

constexpr platform::Color DotOn = platform::Color::White();
constexpr platform::Color DotOff{Look::DotOffShade, Look::DotOffShade, Look::DotOffShade, Look::DotOffShade};

std::string UpperName(GameMode mode)
{
    std::string name(GameModeName(mode));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

void AddCaption(GameObject* card, const char* name, const std::string& text, float y)
{
    DialogBuilder::AddText(card, name, text, Window::BodyFont, Look::CaptionSize, Window::Body, {0.0f, y},
                           {Look::CardSize.x - 2.0f * Window::Padding, Look::CaptionSize * 1.5f});
}

} // namespace

ModeDataDialog::ModeDataDialog(const ModeDataDialog& other)
    : ComponentBase(other), m_CloseBtn(other.m_CloseBtn), m_TitleText(other.m_TitleText),
      m_TotalScoreText(other.m_TotalScoreText), m_PageParent(other.m_PageParent), m_LayoutGroup(other.m_LayoutGroup),
      m_ModeItemList(other.m_ModeItemList), m_Points(other.m_Points)
{
}

void ModeDataDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_TitleText = map.Map(m_TitleText.Get());
    m_TotalScoreText = map.Map(m_TotalScoreText.Get());
    m_PageParent = map.Map(m_PageParent.Get());
    m_LayoutGroup = map.Map(m_LayoutGroup.Get());
    for (auto& item : m_ModeItemList)
        item = map.Map(item.Get());
    for (auto& point : m_Points)
        point = map.Map(point.Get());
}

void ModeDataDialog::Start()
{
    if (ButtonTouchEffect* button = m_CloseBtn.Get())
        button->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

void ModeDataDialog::OnShow(const ParamList& /*Parm*/)
{
    m_Index = static_cast<int>(GameMode::Classic);
    if (const platform::GridLayoutGroup* layout = m_LayoutGroup.Get())
        m_PageSpacingX = layout->cellSize.x + layout->spacing.x;
    m_CanMoveSpeed = static_cast<float>(platform::Device::ScreenWidth()) * FlickSpeedPerWidth;
    m_IsTouchPage = false;
    m_IsAutoMove = false;
    m_DragPassNum = 0;
    PlaceStrip(-m_PageSpacingX);
    for (std::size_t i = 0; i < m_ModeItemList.size(); ++i) {
        ModeDataItem* item = m_ModeItemList[i].Get();
        if (item == nullptr)
            continue;
        item->Show(ModeAt(m_Index - 1 + static_cast<int>(i)));
        item->OnDragStart = [this] { OnDragStart(); };
        item->OnDragKeep = [this](float travel) { OnDragKeep(travel); };
        item->OnDragEnd = [this](float travel) { OnDragEnd(travel); };
    }
    UpdateIndicator();
}

void ModeDataDialog::OnDisable()
{
    // A hidden window cannot finish its slide: the strip goes straight to its place.
    if (!m_IsAutoMove)
        return;
    m_Slide.Cancel();
    m_IsAutoMove = false;
    PlaceStrip(-m_PageSpacingX);
}

// ---- Title and dots --------------------------------------------------------------------------

void ModeDataDialog::UpdateIndicator()
{
    m_GameMode = ModeAt(m_Index);
    if (platform::Text* title = m_TitleText.Get())
        title->SetText(fmt::format("{} MODE", UpperName(m_GameMode)));
    if (platform::Text* total = m_TotalScoreText.Get())
        total->SetText(std::to_string(PlayerDataModule::Instance().GetTotalScore(m_GameMode)));
    for (std::size_t i = 0; i < m_Points.size(); ++i)
        if (platform::Image* dot = m_Points[i].Get())
            AnimateDot(*dot, static_cast<int>(i) == m_Index);
}

void ModeDataDialog::AnimateDot(platform::Image& dot, bool current)
{
    const platform::Color target = current ? DotOn : DotOff;
    if (dot.color == target)
        return;
    const float size = current ? Look::DotOnSize : Look::DotOffSize;
    auto* rect = static_cast<RectTransform*>(dot.transform());
    platform::TweenManager::KillTweensOf(&dot);
    platform::TweenManager::KillTweensOf(rect);
    platform::UiTweens::DOColor(&dot, target, Look::DotTime)->SetEase(platform::Ease::Linear);
    platform::UiTweens::DOSizeDelta(rect, {size, size}, Look::DotTime)->SetEase(platform::Ease::Linear);
}

// ---- Dragging --------------------------------------------------------------------------------

void ModeDataDialog::OnDragStart()
{
    if (m_IsTouchPage || m_IsAutoMove)
        return;
    m_IsTouchPage = true;
    m_DragStartTime = platform::Time::unscaledTime();
    const RectTransform* strip = m_PageParent.Get();
    m_TouchPos = strip != nullptr ? strip->anchoredPosition() : Vector2{};
    m_DragPassNum = 0;
}

void ModeDataDialog::OnDragKeep(float travel)
{
    if (m_IsTouchPage)
        FollowDrag(travel);
}

void ModeDataDialog::OnDragEnd(float travel)
{
    if (!m_IsTouchPage)
        return;
    FollowDrag(travel);
    m_IsTouchPage = false;
    if (m_DragPassNum == 0 && IsFlick(travel)) {
        m_DragPassNum = travel > 0.0f ? 1 : -1;
        m_Index = Wrap(m_Index - m_DragPassNum);
        UpdateIndicator();
    }
    StartSlide(m_TouchPos.x + static_cast<float>(m_DragPassNum) * m_PageSpacingX);
}

float ModeDataDialog::StripTravel(float pixels) const
{
    const platform::Canvas* canvas = gameObject()->GetComponentInParent<platform::Canvas>();
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    const float units = scale > 0.0f ? pixels / scale : pixels;
    return std::clamp(units, -m_PageSpacingX, m_PageSpacingX);
}

void ModeDataDialog::FollowDrag(float travel)
{
    const float units = StripTravel(travel);
    PlaceStrip(m_TouchPos.x + units);
    const int passed = m_PageSpacingX > 0.0f ? static_cast<int>(std::lround(units / m_PageSpacingX)) : 0;
    if (passed == m_DragPassNum)
        return;
    m_Index = Wrap(m_Index + m_DragPassNum - passed);
    m_DragPassNum = passed;
    UpdateIndicator();
}

bool ModeDataDialog::IsFlick(float travel) const
{
    if (travel == 0.0f)
        return false;
    // Two events in one frame would give no duration: count at least one frame.
    const float duration = std::max(platform::Time::unscaledTime() - m_DragStartTime, platform::Time::FixedFrame);
    return std::fabs(travel) / duration > m_CanMoveSpeed;
}

// ---- Slide and recycling ---------------------------------------------------------------------

void ModeDataDialog::StartSlide(float target)
{
    m_IsAutoMove = true;
    if (m_DragPassNum != 0) {
        RecyclePages();
        const float shift = static_cast<float>(m_DragPassNum) * m_PageSpacingX;
        PlaceStrip(StripX() - shift);
        target -= shift;
        m_DragPassNum = 0;
    }
    m_Slide = StartTask(Slide(StripX(), target));
    if (!m_Slide.IsRunning() && m_IsAutoMove) {
        PlaceStrip(target);
        m_IsAutoMove = false;
    }
}

void ModeDataDialog::RecyclePages()
{
    const int passes = std::abs(m_DragPassNum);
    for (int pass = 0; pass < passes && !m_ModeItemList.empty(); ++pass) {
        if (m_DragPassNum < 0) {
            const auto first = m_ModeItemList.front();
            m_ModeItemList.erase(m_ModeItemList.begin());
            m_ModeItemList.push_back(first);
            if (ModeDataItem* item = first.Get()) {
                item->transform()->SetAsLastSibling();
                item->Show(ModeAt(m_Index + 1));
            }
        } else {
            const auto last = m_ModeItemList.back();
            m_ModeItemList.pop_back();
            m_ModeItemList.insert(m_ModeItemList.begin(), last);
            if (ModeDataItem* item = last.Get()) {
                item->transform()->SetAsFirstSibling();
                item->Show(ModeAt(m_Index - 1));
            }
        }
    }
}

platform::Routine ModeDataDialog::Slide(float from, float target)
{
    double t = 0.0;
    for (;;) {
        co_await platform::Wait::Frame();
        t += platform::Time::deltaTime();
        if (platform::Time::Reached(t, SlideTime))
            break;
        PlaceStrip(from + (target - from) * static_cast<float>(t / SlideTime));
    }
    PlaceStrip(target);
    m_IsAutoMove = false;
}

float ModeDataDialog::StripX() const
{
    const RectTransform* strip = m_PageParent.Get();
    return strip != nullptr ? strip->anchoredPosition().x : 0.0f;
}

void ModeDataDialog::PlaceStrip(float x)
{
    if (RectTransform* strip = m_PageParent.Get())
        strip->SetAnchoredPosition({x, strip->anchoredPosition().y});
}

// ---- Building --------------------------------------------------------------------------------

platform::GameObject* ModeDataDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<ModeDataDialog>(Name, parent, Look::CardSize);
    GameObject* card = DialogBuilder::CardOf(*window);
    platform::Text* title = DialogBuilder::AddTitle(card, "CLASSIC MODE", Look::TitleY);
    title->gameObject()->SetName("TitleText");
    window->m_TitleText = title;
    window->m_CloseBtn = DialogBuilder::AddCloseButton(card);
    AddCaption(card, "TotalScoreLabel", "Total score", Look::TotalCaptionY);
    window->m_TotalScoreText = DialogBuilder::AddText(card, "TotalScoreText", "0", Window::TitleFont, Look::TotalSize,
                                                      Window::Title, {0.0f, Look::TotalY},
                                                      {Look::CardSize.x - 2.0f * Window::Padding, Look::TotalSize * 1.2f});

    // The view clips the strip to the card; the neighbouring pages peek in at its edges.
    RectTransform* view = DialogBuilder::Place("PageView", card, Look::ViewSize, {0.0f, Look::ViewY});
    view->gameObject()->AddComponent<platform::RectMask2D>();
    const float stripWidth = ModeCount * Look::PageSize.x + (ModeCount - 1) * Look::PageSpacing;
    RectTransform* strip = DialogBuilder::Place("PageParent", view->gameObject(), {stripWidth, Look::PageSize.y});
    // At x = 0 the first page is in the middle of the view.
    strip->SetPivot({Look::PageSize.x / 2.0f / stripWidth, 0.5f});
    auto* layout = strip->gameObject()->AddComponent<platform::GridLayoutGroup>();
    layout->cellSize = Look::PageSize;
    layout->spacing = {Look::PageSpacing, 0.0f};
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 1;
    window->m_PageParent = strip;
    window->m_LayoutGroup = layout;
    for (const char* name : {"ModeDataItem0", "ModeDataItem1", "ModeDataItem2"})
        window->m_ModeItemList.emplace_back(ModeDataItem::Build(strip->gameObject(), name));

    RectTransform* dots = DialogBuilder::Place("Points", card, {Look::DotGap * ModeCount, Look::DotOnSize},
                                               {0.0f, Look::DotsY});
    for (int i = 0; i < ModeCount; ++i) {
        const std::string name = fmt::format("Point{}", GameModeName(static_cast<GameMode>(i)));
        const float x = (static_cast<float>(i) - (ModeCount - 1) / 2.0f) * Look::DotGap;
        RectTransform* rect = DialogBuilder::Place(name.c_str(), dots->gameObject(), {Look::DotOffSize, Look::DotOffSize},
                                                   {x, 0.0f});
        window->m_Points.emplace_back(HomeLayout::AddImage(rect, platform::Sprite::Circle(Look::DotOnSize), DotOff));
    }
    return window->gameObject();
}

} // namespace pairwell
