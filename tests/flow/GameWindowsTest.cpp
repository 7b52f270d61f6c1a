#include "FlowWindowFixture.h"

#include "data/GameManager.h"
#include "flow/CantUseHintDialog.h"
#include "flow/ClassicModeDialog.h"
#include "flow/ConfirmNewGameDialog.h"
#include "flow/PauseDialog.h"
#include "platform/render/IconFont.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace flowtest;

class GameWindowsTest : public FlowWindowTest {
protected:
    static GameObject* Open(const std::string& name, const UIBase::ParamList& parameters = {})
    {
        UIBase* window = Manager().ShowUI(name, parameters);
        EXPECT_NE(window, nullptr) << name;
        RunFrames(1);
        return window != nullptr ? window->gameObject() : nullptr;
    }
};

TEST_F(GameWindowsTest, EveryWindowOpensByNameAsADialogTheBackKeyCloses)
{
    struct Case {
        const char* name;
        PanelShowType showType;
    };
    const Case cases[] = {{"PauseDialog", PanelShowType::Largen},         {"PauseWithoutAnimDialog", PanelShowType::None},
                          {"ConfirmNewGameDialog", PanelShowType::Largen}, {"ClassicModeDialog", PanelShowType::Largen},
                          {"CantUseHintDialog", PanelShowType::Largen}};
    // The app's manager turns the back key into closing the top window.
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (const Case& c : cases) {
        GameObject* window = Open(c.name, {GameMode::Classic});
        ASSERT_NE(window, nullptr);
        const UIBase* ui = window->GetComponent<UIBase>();
        EXPECT_EQ(ui->ShowType, c.showType) << c.name;
        EXPECT_EQ(ui->EscapeType, WindowEscapeType::Close) << c.name;
        EXPECT_EQ(ui->UiType, UIType::Dialog) << c.name;
        EXPECT_NE(ui->m_Content.Get(), nullptr) << c.name;
        RunFrames(30); // past the opening animation
        PointerInput::Back();
        RunFrames(30);
        EXPECT_FALSE(IsOpen(c.name)) << c.name << " stays open after the back key";
        if (IsOpen(c.name))
            Manager().CloseUI(c.name);
        RunFrames(30);
    }
}

TEST_F(GameWindowsTest, TheClassicChoiceStartsTheChosenOpeningAndCloses)
{
    struct Case {
        const char* button;
        bool random;
    };
    const Case cases[] = {{"NineteenBtn", false}, {"RandomBtn", true}};
    for (const Case& c : cases) {
        m_RandomStarts.clear();
        Click(Open(ClassicModeDialog::Name), c.button);
        EXPECT_EQ(m_RandomStarts, std::vector<bool>{c.random}) << c.button;
        EXPECT_FALSE(IsOpen(ClassicModeDialog::Name));
        RunFrames(30);
    }
}

TEST_F(GameWindowsTest, OkClosesTheNoHintNotice)
{
    Click(Open(CantUseHintDialog::Name), "OKBtn");
    EXPECT_FALSE(IsOpen(CantUseHintDialog::Name));
    RunFrames(30);
    EXPECT_EQ(m_AllClosed, 1);
}

TEST_F(GameWindowsTest, TheQuestionShowsTheModesPictureAtItsNaturalSize)
{
    for (GameMode mode : {GameMode::Classic, GameMode::Dynamic, GameMode::Survival}) {
        GameObject* window = Open(ConfirmNewGameDialog::Name, {mode});
        auto* confirm = window->GetComponent<ConfirmNewGameDialog>();
        const Sprite::Ptr& expected = confirm->m_ModeSprites[static_cast<std::size_t>(mode)];
        EXPECT_EQ(confirm->m_ModeImage->sprite, expected);
        EXPECT_EQ(confirm->m_ModeImage->rectTransform()->sizeDelta().x, expected->nativeSize().x);
        Manager().CloseUI(ConfirmNewGameDialog::Name);
        RunFrames(30);
    }
}

TEST_F(GameWindowsTest, ClosingTheQuestionAnyWayButYesStartsNothing)
{
    for (const char* button : {"CloseBtn", "CancelBtn"}) {
        Click(Open(ConfirmNewGameDialog::Name, {GameMode::Dynamic}), button);
        RunFrames(30);
        EXPECT_FALSE(IsOpen(ConfirmNewGameDialog::Name)) << button;
    }
    // The back key closes it while Yes is still on screen: that was a no.
    GameObject* window = Open(ConfirmNewGameDialog::Name, {GameMode::Dynamic});
    Manager().CloseUI(ConfirmNewGameDialog::Name);
    Click(window, "YesBtn");
    RunFrames(30);
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 0);
}

TEST_F(GameWindowsTest, AWindowShownWithoutAModeFallsBackToClassic)
{
    GameObject* window = Open(PauseDialog::Name);
    EXPECT_EQ(window->GetComponent<PauseDialog>()->m_GameMode, GameMode::Classic);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Dialog_Pause_Show param=Classic"});
}

TEST(GameWindowGlyphsTest, AreTheIconFontsOwnCodePoints)
{
    using Look = Theme::GameWindow;
    const std::pair<const char*, char32_t> glyphs[] = {
        {"check", Look::CheckGlyph},           {"ondemand_video", Look::VideoGlyph},
        {"emoji_events", Look::TrophyGlyph},   {"format_list_numbered", Look::ClassicGlyph},
        {"casino", Look::DynamicGlyph},        {"waves", Look::SurvivalGlyph},
        {"school", Look::GuideGlyph},
    };
    for (const auto& [name, code] : glyphs)
        EXPECT_EQ(platform::IconFont::CodePoint(name), code) << name;
}

} // namespace
} // namespace pairwell
