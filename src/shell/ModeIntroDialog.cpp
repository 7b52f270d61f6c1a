#include "shell/ModeIntroDialog.h"

#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ExtensionMethod.h"
#include "shell/ModeDataItem.h"
#include "shell/SceneController.h"
#include "shell/SettingDialog.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

#include <string>

namespace pairwell {

namespace {

using Look = Theme::ModeIntro;
using Window = Theme::Window;

Scene SceneOf(GameMode mode)
{
    return mode == GameMode::Survival ? Scene::SurvivalGame : Scene::DynamicGame;
}

std::string JoinedLines(GameMode mode)
{
    std::string text;
    for (const char* line : ModeIntroDialog::Lines(mode))
        if (line != nullptr)
            text += (text.empty() ? "" : "\n") + std::string(line);
    return text;
}

} // namespace

std::array<const char*, 3> ModeIntroDialog::Lines(GameMode mode)
{
    switch (mode) {
    case GameMode::Dynamic:
        return {"Every game starts from six rows of random numbers.",
                "Pair them as in Classic; Add writes the rest again below.", "Clear the whole board to win."};
    case GameMode::Survival:
        return {"Numbers fall down a well of eleven rows to close every gap.",
                "Add piles a copy of all numbers on top.", "When the well cannot take an Add, the game is over."};
    default: return {nullptr, nullptr, nullptr};
    }
}

bool ModeIntroDialog::HasCard(GameMode mode)
{
    return Lines(mode)[0] != nullptr;
}

bool ModeIntroDialog::TakeFirstEntry(GameMode mode)
{
    if (!HasCard(mode))
        return false;
    const std::string key = GameDefine::ModeKey(ShownKey, mode);
    if (PlayerPrefsUtil::GetBool(key, false))
        return false;
    PlayerPrefsUtil::SetBool(key, true);
    const PlayerDataModule& profile = PlayerDataModule::Instance();
    const bool returning = !PlayerPrefsUtil::GetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, mode)).empty() ||
                           profile.GetModeDoneNum(mode) > 0 || profile.GetTotalTime(mode) > 0;
    return !returning;
}

void ModeIntroDialog::ShowOnEntry(GameMode mode)
{
    UIManager::Instance().ShowUI(Name, {mode, Opening::OnEntry});
}

void ModeIntroDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_PlayBtn = map.Map(m_PlayBtn.Get());
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_TitleText = map.Map(m_TitleText.Get());
    m_LinesText = map.Map(m_LinesText.Get());
    m_ModeIcon = map.Map(m_ModeIcon.Get());
}

void ModeIntroDialog::OnShow(const ParamList& Parm)
{
    const GameMode* mode = Parm.empty() ? nullptr : std::any_cast<GameMode>(&Parm[0]);
    const Opening* opening = Parm.size() < 2 ? nullptr : std::any_cast<Opening>(&Parm[1]);
    if (mode == nullptr || !HasCard(*mode))
        platform::Log::Warning("ModeIntroDialog OnShow without a mode that has a card; showing Dynamic");
    m_GameMode = mode != nullptr && HasCard(*mode) ? *mode : GameMode::Dynamic;
    m_Opening = opening != nullptr ? *opening : Opening::OnEntry;
    if (platform::Text* title = m_TitleText.Get())
        title->SetText(fmt::format("{} mode", GameModeName(m_GameMode)));
    if (platform::Text* lines = m_LinesText.Get())
        lines->SetText(JoinedLines(m_GameMode));
    if (platform::Image* icon = m_ModeIcon.Get())
        icon->sprite = platform::Sprite::IconCode(ModeDataItem::ModeGlyph(m_GameMode), Look::IconSize);
    // Only a card the player asked for can be put away without playing.
    if (ButtonTouchEffect* close = m_CloseBtn.Get())
        ExtensionMethod::SafeSetActive(close->gameObject(), m_Opening == Opening::FromSettings);
}

void ModeIntroDialog::Start()
{
    if (ButtonTouchEffect* button = m_PlayBtn.Get())
        button->AddListener([this] { OnClickPlay(); });
    if (ButtonTouchEffect* button = m_CloseBtn.Get())
        button->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

void ModeIntroDialog::OnClickPlay()
{
    if (m_Opening == Opening::FromSettings) {
        UIManager::Instance().CloseUI(SettingDialog::Name);
        SceneController::Instance().LoadScene(SceneOf(m_GameMode));
    }
    UIManager::Instance().CloseUI(this);
}

platform::GameObject* ModeIntroDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<ModeIntroDialog>(Name, parent, {Look::CardWidth, Look::CardHeight});
    platform::GameObject* card = DialogBuilder::CardOf(*window);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(card);
    window->m_ModeIcon = DialogBuilder::AddIcon(card, "ModeIcon", ModeDataItem::ModeGlyph(GameMode::Dynamic), Look::IconSize,
                                                {0.0f, Look::IconY}, Theme::Accent::Flat);
    platform::Text* title = DialogBuilder::AddTitle(card, "", Look::TitleY);
    title->gameObject()->SetName("TitleText");
    window->m_TitleText = title;
    platform::Text* lines = DialogBuilder::AddText(card, "LinesText", "", Window::BodyFont, Look::LineSize, Window::Body,
                                                   {0.0f, Look::LinesY}, Look::LinesBox);
    lines->lineSpacing = 1.15f;
    window->m_LinesText = lines;
    window->m_PlayBtn = DialogBuilder::AddActionButton(card, "PlayBtn", "Play", Theme::Glyph::PlayArrow, Look::PlayY, true);
    return window->gameObject();
}

} // namespace pairwell
