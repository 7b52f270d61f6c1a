#include "PassWindowFixture.h"

#include "app/UiDump.h"
#include "platform/render/SdlRenderer.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/core.h>

namespace pairwell {
namespace {

using namespace passtest;

struct ScreenSize {
    int width, height;
};

// The season pass drawn on an offscreen screen, at phone and at full size; points are read at
// the places the UI dump gives, as a player would look at them.
class TenPassScreenshotTest : public PassWindowTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        PassWindowTest::SetUp();
        m_Screen = SdlRenderer::CreateOffscreen(GetParam().width, GetParam().height);
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        UiSystem::SetClearColor(Theme::Sky::Bottom);
    }
    void TearDown() override
    {
        UiSystem::SetClearColor(Color::Black());
        PassWindowTest::TearDown();
        m_Screen.reset();
    }

    void Capture(const std::string& name)
    {
        m_Frame = m_Screen->ReadPixels();
        m_Ui = UiDump::Collect();
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / fmt::format("{}_{}x{}.png", name, GetParam().width, GetParam().height)).string());
    }

    static const UiDump::Node* FindIn(const UiDump::Node& node, const std::string& name)
    {
        if (node.name == name)
            return &node;
        for (const UiDump::Node& child : node.children)
            if (const UiDump::Node* found = FindIn(child, name))
                return found;
        return nullptr;
    }

    // The object at a path of names, each found below the one before.
    platform::RectF RectOf(std::initializer_list<const char*> path) const
    {
        const UiDump::Node* node = &m_Ui;
        for (const char* name : path) {
            node = FindIn(*node, name);
            if (node == nullptr) {
                ADD_FAILURE() << name << " is not on screen";
                return {};
            }
        }
        return node->rect;
    }

    // The colour at a share (fx, fy) of a rectangle given in reference units.
    Color At(const platform::RectF& r, float fx, float fy) const
    {
        const float scale = static_cast<float>(GetParam().width) / 1080.0f;
        return m_Frame.Get(static_cast<int>((r.x + r.w * fx) * scale), static_cast<int>((r.y + r.h * fy) * scale));
    }

    int WhitePixels(const platform::RectF& r, float least = 0.9f) const
    {
        int count = 0;
        for (float fy = 0.05f; fy < 1.0f; fy += 0.05f)
            for (float fx = 0.02f; fx < 1.0f; fx += 0.02f) {
                const Color c = At(r, fx, fy);
                count += c.r > least && c.g > least && c.b > least ? 1 : 0;
            }
        return count;
    }

    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

    static void ExpectNear(Color actual, Color expected, const char* what)
    {
        constexpr float Tolerance = 12.0f / 255.0f;
        EXPECT_NEAR(actual.r, expected.r, Tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, Tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, Tolerance) << what;
    }

    std::unique_ptr<SdlRenderer> m_Screen;
    Bitmap m_Frame;
    UiDump::Node m_Ui;
};

TEST_P(TenPassScreenshotTest, ThePanelShowsTheSeasonTheTracksAndWhatCanBeClaimed)
{
    AtLevel(1, 2400);
    OpenPanel();
    RunFrames(40);
    Capture("pass_panel");

    EXPECT_GT(WhitePixels(RectOf({"TenPassPanel", "SeasonText"})), 20) << "the season in white";
    ExpectNear(At(RectOf({"PassInfoItem 0", "FreeItem"}), 0.06f, 0.5f), Theme::Pass::FreeSlot, "a claimable free slot");
    ExpectNear(At(RectOf({"PassInfoItem 0", "FreeItem", "RemindMark"}), 0.5f, 0.2f), Theme::Pass::Badge,
               "its red badge");
    EXPECT_LT(Brightness(At(RectOf({"PassInfoItem 2", "FreeItem"}), 0.06f, 0.5f)), Brightness(Theme::Pass::FreeSlot) - 0.03f)
        << "a locked slot is darker";
    EXPECT_GT(WhitePixels(RectOf({"PassInfoItem 2", "FreeItem", "LockObj"}), 0.7f), 3) << "and shows its lock";
    const Color reached = At(RectOf({"PassInfoItem 1", "StarImage"}), 0.5f, 0.3f);
    EXPECT_GT(reached.r, 0.85f);
    EXPECT_LT(reached.b, 0.6f) << "a reached level's star is gold";
    const Color ahead = At(RectOf({"PassInfoItem 3", "StarImage"}), 0.5f, 0.3f);
    EXPECT_LT(ahead.r, 0.6f) << "a level ahead is not";
    ExpectNear(At(RectOf({"PassTrack", "GetPassBtn"}), 0.5f, 0.2f), Theme::Accent::Flat, "get pass is the accent action");
    EXPECT_LT(Brightness(At(RectOf({"TenPassPanel"}), 0.5f, 0.01f)), Brightness(Theme::Sky::Bottom) - 0.05f)
        << "the screen around the card is dimmed";
}

TEST_P(TenPassScreenshotTest, AClaimShowsThePopupWithItsPropsOverTheDimmedPanel)
{
    AtLevel(0);
    TenPassPanel* panel = OpenPanel();
    RunFrames(40);
    Slot(panel, 0, false)->OnClick();
    RunFrames(25);
    Capture("pass_claim");

    ExpectNear(At(RectOf({"TenPassShowGetReward", "Rect"}), 0.5f, 0.04f), Theme::Window::Card, "the popup's card");
    EXPECT_GT(WhitePixels(RectOf({"TenPassShowGetReward", "RewardObj", "Text"})), 10) << "+1 Hint in white";
    ExpectNear(At(RectOf({"TenPassShowGetReward", "GetBtn"}), 0.5f, 0.1f), Theme::Accent::Flat, "collect");
    EXPECT_LT(Brightness(At(RectOf({"TenPassPanel", "SeasonText"}), 0.02f, 0.5f)), Brightness(Theme::Window::Card))
        << "the panel behind is dimmed";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TenPassScreenshotTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace pairwell
