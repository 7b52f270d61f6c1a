#include "shell/ModeDataItem.h"

#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "flow/GameBase.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/HomeLayout.h"
#include "shell/Theme.h"

#include <string>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::Sprite;
using platform::Text;
using Look = Theme::ModeData;
using Window = Theme::Window;

platform::Color ColorOf(GameMode mode)
{
    switch (mode) {
    case GameMode::Dynamic: return Theme::Home::DynamicTotal;
    case GameMode::Survival: return Theme::Home::SurvivalTotal;
    default: return Theme::Home::ClassicTotal;
    }
}

// One figure of the page: its icon and label on the left, the value large on the right.
Text* AddFigure(GameObject* page, const std::string& field, const std::string& label, char32_t glyph, int row)
{
    const float y = Look::FirstFigureY - static_cast<float>(row) * Look::FigurePitch;
    const std::string rowName = field + "Row";
    const std::string valueName = field + "Text";
    platform::RectTransform* tile = DialogBuilder::Place(rowName.c_str(), page, Look::FigureSize, {0.0f, y});
    HomeLayout::AddImage(tile, Sprite::RoundedRect(Look::FigureSize.y / 2.0f, Look::FigureSize),
                         Theme::GameWindow::StatRow);
    const float left = -Look::FigureSize.x / 2.0f + Window::Padding;
    DialogBuilder::AddIcon(tile->gameObject(), "Icon", glyph, Look::FigureIconSize, {left, 0.0f}, Window::Body);
    const float half = Look::FigureSize.x / 2.0f - Window::Padding;
    Text* caption = DialogBuilder::AddText(tile->gameObject(), "Label", label, Window::BodyFont, Look::FigureLabelSize,
                                           Window::Body, {left + Look::FigureIconSize / 2.0f + 16.0f + half / 2.0f, 0.0f},
                                           {half, Look::FigureSize.y});
    caption->alignment = platform::TextAnchor::MiddleLeft;
    Text* value = DialogBuilder::AddText(tile->gameObject(), valueName.c_str(), "", Window::TitleFont, Look::FigureValueSize,
                                         Window::Title, {half / 2.0f, 0.0f}, {half, Look::FigureSize.y});
    value->alignment = platform::TextAnchor::MiddleRight;
    return value;
}

void SetText(const platform::WeakRef<Text>& text, std::string value)
{
    if (Text* shown = text.Get())
        shown->SetText(std::move(value));
}

} // namespace

ModeDataItem::ModeDataItem(const ModeDataItem& other)
    : ComponentBase(other), m_DoneNumText(other.m_DoneNumText), m_BestScoreText(other.m_BestScoreText),
      m_FastestTimeText(other.m_FastestTimeText), m_TotalTimeText(other.m_TotalTimeText),
      m_TotalPairNumText(other.m_TotalPairNumText), m_ModeIcon(other.m_ModeIcon), m_GameMode(other.m_GameMode)
{
}

void ModeDataItem::OnCloned(const platform::CloneMap& map)
{
    for (platform::WeakRef<Text>* text :
         {&m_DoneNumText, &m_BestScoreText, &m_FastestTimeText, &m_TotalTimeText, &m_TotalPairNumText})
        *text = map.Map(text->Get());
    m_ModeIcon = map.Map(m_ModeIcon.Get());
}

char32_t ModeDataItem::ModeGlyph(GameMode mode)
{
    switch (mode) {
    case GameMode::Dynamic: return Theme::GameWindow::DynamicGlyph;
    case GameMode::Survival: return Theme::GameWindow::SurvivalGlyph;
    default: return Theme::GameWindow::ClassicGlyph;
    }
}

std::string ModeDataItem::FormatTime(int seconds)
{
    return GameBase::FormatUseTime(GameBase::TimeSpan(seconds));
}

void ModeDataItem::Show(GameMode mode)
{
    m_GameMode = mode;
    const PlayerDataModule& profile = PlayerDataModule::Instance();
    SetText(m_DoneNumText, std::to_string(profile.GetModeDoneNum(mode)));
    SetText(m_BestScoreText, std::to_string(profile.GetHighestScore(mode)));
    SetText(m_FastestTimeText, FormatTime(profile.GetFastestTime(mode)));
    SetText(m_TotalTimeText, FormatTime(profile.GetTotalTime(mode)));
    SetText(m_TotalPairNumText, std::to_string(profile.GetTotalPairNum(mode)));
    if (platform::Image* icon = m_ModeIcon.Get()) {
        icon->sprite = Sprite::IconCode(ModeGlyph(mode), Look::PageIconSize);
        icon->color = ColorOf(mode);
    }
}

float ModeDataItem::Travel(const platform::PointerEventData& eventData) const
{
    return eventData.position.x - m_StartPos.x;
}

void ModeDataItem::OnBeginDrag(platform::PointerEventData& eventData)
{
    m_StartPos = eventData.position;
    if (OnDragStart)
        OnDragStart();
}

void ModeDataItem::OnDrag(platform::PointerEventData& eventData)
{
    if (OnDragKeep)
        OnDragKeep(Travel(eventData));
}

void ModeDataItem::OnEndDrag(platform::PointerEventData& eventData)
{
    if (OnDragEnd)
        OnDragEnd(Travel(eventData));
}

ModeDataItem* ModeDataItem::Build(GameObject* parent, const char* name)
{
    platform::RectTransform* rect = DialogBuilder::Place(name, parent, Look::PageSize);
    GameObject* page = rect->gameObject();
    HomeLayout::AddImage(DialogBuilder::Place("Rim", page, Look::PageSize + platform::Vector2{4.0f, 4.0f}),
                         Sprite::RoundedRect(Look::PageRadius + 2.0f, Look::PageSize), Look::PageRim);
    // The page's face takes the pointer, so a drag anywhere on it moves the strip.
    HomeLayout::AddImage(DialogBuilder::Stretch("Face", page), Sprite::RoundedRect(Look::PageRadius, Look::PageSize),
                         Look::Page, true);
    auto* item = page->AddComponent<ModeDataItem>();
    item->m_ModeIcon = DialogBuilder::AddIcon(page, "ModeIcon", ModeGlyph(GameMode::Classic), Look::PageIconSize,
                                              {0.0f, Look::PageIconY}, ColorOf(GameMode::Classic));
    item->m_DoneNumText = AddFigure(page, "DoneNum", "Completed", Look::DoneGlyph, 0);
    item->m_BestScoreText = AddFigure(page, "BestScore", "Best score", Look::BestGlyph, 1);
    item->m_FastestTimeText = AddFigure(page, "FastestTime", "Fastest", Look::FastestGlyph, 2);
    item->m_TotalTimeText = AddFigure(page, "TotalTime", "Total time", Look::TotalTimeGlyph, 3);
    item->m_TotalPairNumText = AddFigure(page, "TotalPairNum", "Pairs", Look::PairsGlyph, 4);
    return item;
}

} // namespace pairwell
