// Every game window and result panel laid out on every phone shape: once open, nothing of it is
// cut at an edge, no text lies on another or on a button, and every button takes a finger.

#include "FlowWindowFixture.h"

#include "app/UiDump.h"
#include "flow/CantUseHintDialog.h"
#include "flow/ClassicModeDialog.h"
#include "flow/ConfirmNewGameDialog.h"
#include "flow/FirstGameCompleteUI.h"
#include "flow/GameCompleteUI.h"
#include "flow/PauseDialog.h"
#include "flow/SurvivalFailureUI.h"
#include "platform/render/NullRenderer.h"
#include "rules/History.h"
#include "rules/SurvivalHistory.h"
#include "shell/ScreenAdapter.h"
#include "support/LayoutCheck.h"
#include "support/UiDumpReader.h"
#include "flow/DialogBuilder.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace pairwell {
namespace {

using namespace flowtest;
using testsupport::LayoutCheck;

class GameWindowsShapesTest : public FlowWindowTest, public ::testing::WithParamInterface<LayoutCheck::Shape> {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        const LayoutCheck::Shape shape = GetParam();
        m_Screen = std::make_unique<NullRenderer>(
            platform::Vector2{static_cast<float>(shape.width), static_cast<float>(shape.height)});
        UiSystem::Install(m_Screen.get());
        ScreenAdapter::Fit(PanelLayer());
    }
    void TearDown() override
    {
        FlowWindowTest::TearDown();
        m_Screen.reset();
    }

    static GameObject* PanelLayer() { return Manager().canvas()->gameObject(); }

    // The faults of the screen once what opened has finished moving.
    static std::string FaultsAfterOpening(int frames = 200)
    {
        RunFrames(frames);
        return LayoutCheck::ReportOnScreen();
    }

    std::unique_ptr<NullRenderer> m_Screen;
};

TEST_P(GameWindowsShapesTest, EveryDialogFitsTheScreen)
{
    const std::pair<const char*, UIBase::ParamList> dialogs[] = {
        {PauseDialog::Name, {GameMode::Classic}},
        {ConfirmNewGameDialog::Name, {GameMode::Classic}},
        {ClassicModeDialog::Name, {}},
        {CantUseHintDialog::Name, {}},
    };
    for (const auto& [name, parameters] : dialogs) {
        UIBase* window = Manager().ShowUI(name, parameters);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(FaultsAfterOpening(60), "") << name << " at " << GetParam().name;
        window->Close();
        RunFrames(60);
    }
}

TEST_P(GameWindowsShapesTest, TheCompletionPanelFitsTheScreen)
{
    auto* panel = GameCompleteUI::Build(PanelLayer())->GetComponent<GameCompleteUI>();
    History history(3, false);
    history.m_Score = 248000;
    history.m_UseTime = 7540;
    RunFrames(1);
    panel->Init(GameMode::Classic);
    panel->Show(history);
    EXPECT_EQ(FaultsAfterOpening(), "");
}

TEST_P(GameWindowsShapesTest, TheLossPanelFitsTheScreen)
{
    auto* panel = SurvivalFailureUI::Build(PanelLayer())->GetComponent<SurvivalFailureUI>();
    SurvivalHistory history;
    history.m_Score = 88000;
    history.m_UseTime = 7500;
    RunFrames(1);
    panel->Show(history);
    EXPECT_EQ(FaultsAfterOpening(), "");
}

TEST_P(GameWindowsShapesTest, TheFirstGameGiftFitsTheScreen)
{
    auto* panel = FirstGameCompleteUI::Build(PanelLayer())->GetComponent<FirstGameCompleteUI>();
    RunFrames(1);
    panel->Show();
    EXPECT_EQ(FaultsAfterOpening(), "");
}

// A card taller than a tablet's screen: it shrinks to fit with its buttons still a finger
// wide, and its dim still covers the whole screen (the checker only takes it for a window over
// a full-screen dim).
TEST_P(GameWindowsShapesTest, ACardTallerThanTheScreenShrinksWithItsWindow)
{
    constexpr platform::Vector2 Card{880.0f, 1740.0f};
    auto* window = DialogBuilder::MakeWindow<ProbeWindow>("TallDialog", PanelLayer(), Card, PanelShowType::None);
    GameObject* card = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(card, "A long list", Card.y / 2.0f - 100.0f);
    DialogBuilder::AddActionButton(card, "OkBtn", "OK", Theme::Glyph::PlayArrow, -Card.y / 2.0f + 120.0f, true);
    DialogBuilder::AddCloseButton(card);
    EXPECT_EQ(FaultsAfterOpening(2), "");
    const UiDump::Node screen = UiDump::Collect();
    const UiDump::Node* dim = testsupport::UiDumpReader::Find(screen, "Dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_NEAR(dim->rect.h, screen.rect.h, 1.0f) << "the dim still covers the screen";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameWindowsShapesTest, ::testing::ValuesIn(LayoutCheck::PhoneShapes()),
                         [](const ::testing::TestParamInfo<LayoutCheck::Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace pairwell
