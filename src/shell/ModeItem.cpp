#include "shell/ModeItem.h"

#include "analytics/AnalyticsManager.h"
#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"

#include <fmt/format.h>

#include <string>

namespace pairwell {

namespace {

using platform::Color;
using platform::Image;
using platform::Sprite;
using platform::Text;
using platform::Vector2;
using Look = Theme::Home;

AnalyticsEvents EntranceEvent(GameMode mode)
{
    switch (mode) {
    case GameMode::Dynamic: return AnalyticsEvents::Click_Home_Dynamic_Entrance;
    case GameMode::Survival: return AnalyticsEvents::Click_Home_Survival_Entrance;
    default: return AnalyticsEvents::Click_Home_Classic_Entrance;
    }
}

Color TotalColor(GameMode mode)
{
    switch (mode) {
    case GameMode::Dynamic: return Look::DynamicTotal;
    case GameMode::Survival: return Look::SurvivalTotal;
    default: return Look::ClassicTotal;
    }
}

// A left-aligned line of the card, starting at its inner left edge.
Text* AddLine(platform::GameObject* card, const char* name, const std::string& text, platform::FontFace face,
              float size, Color color, float y)
{
    const float width = Look::ModeSize.x - 2.0f * Look::ModeInset - Look::PlaySize;
    const float x = -Look::ModeSize.x / 2.0f + Look::ModeInset + width / 2.0f;
    Text* line = DialogBuilder::AddText(card, name, text, face, size, color, {x, y}, {width, size * 1.4f});
    line->alignment = platform::TextAnchor::MiddleLeft;
    return line;
}

void AddPlayButton(platform::GameObject* card)
{
    const float x = Look::ModeSize.x / 2.0f - Look::ModeInset / 2.0f - Look::PlaySize / 2.0f;
    platform::RectTransform* play = DialogBuilder::Place("Play", card, {Look::PlaySize, Look::PlaySize}, {x, 0.0f});
    HomeLayout::AddImage(DialogBuilder::Place("Shadow", play->gameObject(), {Look::PlaySize, Look::PlaySize}, {0.0f, -10.0f}),
             Sprite::Circle(Look::PlaySize), Theme::Window::Shadow, false);
    HomeLayout::AddImage(DialogBuilder::Stretch("Fill", play->gameObject()), Sprite::Circle(Look::PlaySize), Theme::Accent::Flat,
             false);
    DialogBuilder::AddIcon(play->gameObject(), "Icon", Theme::Glyph::PlayArrow, Look::PlayIconSize, {6.0f, 0.0f},
                           Theme::Button::Icon);
}

} // namespace

Scene ModeItem::SceneOf(GameMode mode)
{
    switch (mode) {
    case GameMode::Survival: return Scene::SurvivalGame;
    case GameMode::Dynamic: return Scene::DynamicGame;
    default: return Scene::Game;
    }
}

void ModeItem::Init(GameMode mode)
{
    m_GameMode = mode;
    m_GameScene = SceneOf(mode);
    if (Text* score = m_ScoreText.Get())
        score->SetText(fmt::format(TotalFormat, PlayerDataModule::Instance().GetTotalScore(mode)));
    ButtonTouchEffect* button = m_StartBtn.Get();
    if (button != nullptr && !m_Wired) {
        m_Wired = true;
        button->AddListener([this] { OnStart(); });
    }
}

void ModeItem::OnStart()
{
    AnalyticsManager::Instance().SendEvent(EntranceEvent(m_GameMode));
    SceneController::Instance().LoadScene(m_GameScene);
}

void ModeItem::OnCloned(const platform::CloneMap& map)
{
    m_NameText = map.Map(m_NameText.Get());
    m_ScoreText = map.Map(m_ScoreText.Get());
    m_StartBtn = map.Map(m_StartBtn.Get());
    m_Wired = false;
}

ModeItem* ModeItem::Build(platform::GameObject* parent, GameMode mode)
{
    const std::string name = std::string(GameModeName(mode)) + "Mode";
    platform::RectTransform* rect = DialogBuilder::Place(name.c_str(), parent, Look::ModeSize);
    platform::GameObject* card = rect->gameObject();

    // The whole card is the start button: an easy target for a thumb.
    HomeLayout::AddRimmedFill(rect, Look::ModeSize, Look::ModeRadius, Look::ModeCard, true);
    AddPlayButton(card);

    auto* item = card->AddComponent<ModeItem>();
    item->m_GameMode = mode;
    item->m_GameScene = SceneOf(mode);
    item->m_NameText = AddLine(card, "Name", std::string(GameModeName(mode)), Theme::Window::TitleFont,
                               Look::ModeNameSize, Theme::Window::Title, 30.0f);
    item->m_ScoreText = AddLine(card, "Total", fmt::format(TotalFormat, 0), Theme::Window::BodyFont,
                                Look::ModeTotalSize, TotalColor(mode), -48.0f);
    item->m_StartBtn = HomeLayout::MakeButton(card);
    return item;
}

} // namespace pairwell
