#include "FlowWindowFixture.h"

#include "flow/FirstGameCompleteUI.h"
#include "flow/GameCompleteUI.h"
#include "flow/PauseDialog.h"
#include "flow/SurvivalFailureUI.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "rules/History.h"
#include "rules/SurvivalHistory.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/core.h>

namespace pairwell {
namespace {

using namespace flowtest;

struct ScreenSize {
    int width, height;
};

// The windows drawn on an offscreen screen over the night sky, at phone and full size.
class GameWindowsScreenshotTest : public FlowWindowTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        m_Screen = SdlRenderer::CreateOffscreen(GetParam().width, GetParam().height);
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        UiSystem::SetClearColor(Theme::Sky::Bottom);
        AddSky();
    }
    void TearDown() override
    {
        UiSystem::SetClearColor(Color::Black());
        FlowWindowTest::TearDown();
        m_Screen.reset();
    }

    // Frames of animation that need not be drawn: the screen is swapped out meanwhile.
    void RunUnseen(int frames)
    {
        NullRenderer unseen{{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
        UiSystem::Install(&unseen);
        RunFrames(frames);
        UiSystem::Install(m_Screen.get());
        RunFrames(1);
    }

    // Pixels a layout unit.
    float Scale() const { return static_cast<float>(GetParam().width) / 1080.0f; }

    // The colour at a point given in layout units from the screen's centre, y up.
    Color At(float x, float y) const
    {
        const int px = static_cast<int>(GetParam().width / 2.0f + x * Scale());
        const int py = static_cast<int>(GetParam().height / 2.0f - y * Scale());
        return m_Frame.Get(px, py);
    }

    // White pixels of text in a box of layout units around a point.
    int WhitePixels(float x, float y, float width, float height) const
    {
        int count = 0;
        for (float dy = -height / 2; dy < height / 2; dy += 1.0f / Scale())
            for (float dx = -width / 2; dx < width / 2; dx += 1.0f / Scale()) {
                const Color c = At(x + dx, y + dy);
                if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f)
                    ++count;
            }
        return count;
    }

    void Capture(const std::string& name)
    {
        m_Frame = m_Screen->ReadPixels();
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / fmt::format("{}_{}x{}.png", name, GetParam().width, GetParam().height)).string());
    }

    static void ExpectNear(Color actual, Color expected, const char* what)
    {
        constexpr float Tolerance = 10.0f / 255.0f;
        EXPECT_NEAR(actual.r, expected.r, Tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, Tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, Tolerance) << what;
    }

    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

    // The dimmed sky away from the card is darker than the sky itself.
    void ExpectDimmedAround(float x, float y) const
    {
        EXPECT_LT(Brightness(At(x, y)), Brightness(Theme::Sky::Bottom) - 0.05f) << "dimmed sky";
    }

    GameObject* PanelLayer() const { return Manager().canvas()->gameObject(); }

    std::unique_ptr<SdlRenderer> m_Screen;
    Bitmap m_Frame;

private:
    // The sky gradient on a layer below the windows.
    void AddSky()
    {
        GameObject* layer = GameObject::Create<RectTransform>("Sky");
        auto* canvas = layer->AddComponent<Canvas>();
        canvas->sortingOrder = Theme::Order::Background;
        auto* scaler = layer->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080.0f, 1920.0f};
        GameObject* fill = GameObject::Create<RectTransform>("Gradient", layer);
        auto* rect = static_cast<RectTransform*>(fill->transform());
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        fill->AddComponent<Image>()->sprite = Sprite::Gradient(Theme::Sky::Top, Theme::Sky::Bottom);
    }
};

TEST_P(GameWindowsScreenshotTest, TheCompletionPanelIsACardWithTheScoreAndOneAccentAction)
{
    GameObject* root = GameCompleteUI::Build(PanelLayer());
    auto* panel = root->GetComponent<GameCompleteUI>();
    History history(3, false);
    history.m_Score = 2480;
    history.m_UseTime = 754;
    PlayerDataModule::Instance().SetHighestScore(GameMode::Classic, 2480);
    PlayerDataModule::Instance().SetFastestTime(GameMode::Classic, 754);
    RunFrames(1);
    panel->Init(GameMode::Classic);
    panel->Show(history);
    RunUnseen(60);
    Capture("game_complete");

    ExpectNear(At(-380.0f, -560.0f), Theme::Window::Card, "card near its bottom");
    ExpectNear(At(-300.0f, -330.0f), Theme::Accent::Flat, "new game is the accent action");
    ExpectNear(At(-300.0f, -506.0f), Theme::GameWindow::Secondary, "home is a secondary action");
    ExpectNear(At(-28.0f, -192.0f), Theme::GameWindow::BadgeFill, "the new-best-time badge");
    EXPECT_GT(WhitePixels(0.0f, 190.0f, 500.0f, 150.0f), 300) << "the score in large white digits";
    ExpectDimmedAround(-500.0f, -900.0f);
}

TEST_P(GameWindowsScreenshotTest, TheLossPanelOffersTheReviveAsItsMainAction)
{
    GameObject* root = SurvivalFailureUI::Build(PanelLayer());
    SurvivalHistory history;
    history.m_Score = 880;
    history.m_UseTime = 75;
    RunFrames(1);
    root->GetComponent<SurvivalFailureUI>()->Show(history);
    RunFrames(2);
    Capture("survival_failure");

    ExpectNear(At(-300.0f, -110.0f), Theme::Accent::Flat, "revive is the accent action");
    ExpectNear(At(-300.0f, -286.0f), Theme::GameWindow::Secondary, "new game is secondary here");
    ExpectNear(At(-300.0f, -462.0f), Theme::GameWindow::Secondary, "home");
    EXPECT_GT(WhitePixels(0.0f, 190.0f, 400.0f, 150.0f), 200) << "the score";
    ExpectDimmedAround(0.0f, 800.0f);
}

TEST_P(GameWindowsScreenshotTest, ThePauseWindowHasResumeAsItsAccentAndAClose)
{
    Manager().ShowUI(PauseDialog::Name, {GameMode::Classic});
    RunUnseen(40); // the show animation is over
    Capture("pause");

    // The actions stand 140 units higher than the card's middle, over the free-props offer.
    ExpectNear(At(-300.0f, 160.0f), Theme::Accent::Flat, "resume");
    ExpectNear(At(-300.0f, -16.0f), Theme::GameWindow::Secondary, "restart");
    ExpectNear(At(-420.0f, -430.0f), Theme::Window::Card, "the card");
    ExpectNear(At(440.0f - 80.0f - 45.0f, 610.0f - 80.0f), Theme::GameWindow::Secondary, "the round close button");
    ExpectNear(At(240.0f, -405.0f), Theme::GameWindow::Secondary, "the free-props button");
    ExpectDimmedAround(0.0f, 800.0f);
}

TEST_P(GameWindowsScreenshotTest, TheOpenedGiftShowsTheFourPropsAndTheTapLabel)
{
    GameObject* root = FirstGameCompleteUI::Build(PanelLayer());
    RunFrames(1);
    root->GetComponent<FirstGameCompleteUI>()->Show();
    RunUnseen(180); // the gift is open and the label has grown
    Capture("first_game_gift");

    // The props row stands 280 units above the gift's centre, which is 100 below the screen's.
    const float propsY = FirstGameCompleteUI::PropsEndY - 100.0f;
    const float pitch = Theme::GameWindow::GiftPropSize + Theme::GameWindow::GiftPropGap;
    for (int i = 0; i < 4; ++i)
        ExpectNear(At((-1.5f + static_cast<float>(i)) * pitch - 45.0f, propsY), Theme::Button::Fill, "a prop badge");
    EXPECT_GT(WhitePixels(0.0f, -620.0f, 600.0f, 90.0f), 300) << "the tap label";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameWindowsScreenshotTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
