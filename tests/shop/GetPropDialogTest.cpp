/*
 * Checks the window that offers one kind of prop for watching a video. The prop comes in as a
 * parameter and fixes the count and picture; the video button then leads to a grant as soon as the
 * reward callback arrives, while the flight of the props waits until the window has closed. The
 * tests vary the order of reward, video end and window closing, because the grant has to happen
 * once in each order and the flight's starting point depends on whether the picture is still
 * there.
 */
#include "ShopWindowFixture.h"

#include "platform/ui/Image.h"
#include "shop/GetPropDialog.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class GetPropDialogTest : public ShopTest {
protected:
    GetPropDialog* Dialog() const { return dynamic_cast<GetPropDialog*>(Manager().GetUI(GetPropDialog::Name)); }
};

TEST_F(GetPropDialogTest, OffersTheVideoCountOfTheProp)
{
    struct Case {
        PropType propType;
        const char* text;
    };
    // The count depends on the prop: 3 for Undo and Hint, 2 for Swap, 1 for Shuffle.
    const Case cases[] = {{PropType::Undo, "+3"}, {PropType::Shuffle, "+1"}, {PropType::Swap, "+2"}, {PropType::Hint, "+3"}};
    for (const Case& c : cases) {
        GameObject* window = Open(GetPropDialog::Name, {c.propType});
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(window, "NumText"), c.text);
        const auto* image = Find(window, "PropImage")->GetComponent<Image>();
        // The sprite table is indexed by the value of the enum, so its entries must follow the
        // order of PropType.
        EXPECT_EQ(image->sprite, Dialog()->m_PropSprites[static_cast<std::size_t>(c.propType)]);
        EXPECT_EQ(TakeReports(), std::vector<std::string>{"Dialog_GetProp_Show"});
        Click(window, "CloseBtn");
        // Taking the reports also empties the list, so this batch holds the close click without
        // the earlier show report.
        EXPECT_EQ(TakeReports(), std::vector<std::string>{"Click_GetProp_Close"});
        RunFrames(30);
    }
    EXPECT_TRUE(m_Flights.empty());
}

TEST_F(GetPropDialogTest, WithoutAVideoTheMessageShowsAndTheWindowStays)
{
    GameObject* window = Open(GetPropDialog::Name, {PropType::Hint});
    Click(window, "VideoBtn");
    EXPECT_TRUE(MessageShown(RewardedVideo::NoVideoMessage));
    EXPECT_TRUE(IsOpen(GetPropDialog::Name));
    EXPECT_EQ(Gained(PropType::Hint), 0);
}

TEST_F(GetPropDialogTest, AWatchedVideoGrantsOnceAndThePropsFlyFromThePictureAfterClosing)
{
    VideoReady();
    GameObject* window = Open(GetPropDialog::Name, {PropType::Hint});
    // The position is read once the opening animation has ended; an earlier reading would not
    // match the flight's start.
    RunFrames(30);
    const Vector3 picture = Find(window, "PropImage")->transform()->position();
    Dialog()->ShowType = PanelShowType::None; // the picture stays where it is while closing
    TakeReports();
    Click(window, "VideoBtn");
    EXPECT_EQ(m_Ads->m_Calls.back(), "ShowRewardedVideo GetProp");
    Reward();
    // The second callback must not raise the gain above 3.
    Reward();
    EXPECT_EQ(Gained(PropType::Hint), 3);
    // The props are already the player's here, but the flight waits for the window to go.
    EXPECT_TRUE(m_Flights.empty());
    CloseVideo();
    EXPECT_FALSE(IsOpen(GetPropDialog::Name));
    // A single frame is enough because the closing animation was switched off above.
    RunFrames(1);
    ASSERT_EQ(m_Flights.size(), 1u);
    EXPECT_EQ(m_Flights[0].propType, PropType::Hint);
    EXPECT_EQ(m_Flights[0].count, 3);
    EXPECT_EQ(m_Flights[0].from, picture);
    const std::vector<std::string> reports = TakeReports();
    // Other reports may be in the list as well, so this one is counted instead of comparing the
    // whole list.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "aeo_rewarded_prop_success"), 1);
}

TEST_F(GetPropDialogTest, AVideoEndedWithoutItsRewardClosesTheWindowAndGrantsNothing)
{
    VideoReady();
    GameObject* window = Open(GetPropDialog::Name, {PropType::Swap});
    Click(window, "VideoBtn");
    // Ending the video without a reward closes this window, unlike the daily bonus window, which
    // stays open for its plain claim.
    CloseVideo();
    RunFrames(30);
    EXPECT_FALSE(IsOpen(GetPropDialog::Name));
    EXPECT_EQ(Gained(PropType::Swap), 0);
    EXPECT_TRUE(m_Flights.empty());
}

TEST_F(GetPropDialogTest, ARewardArrivingAfterTheWindowHasGoneStillPaysAndFliesFromAbove)
{
    VideoReady();
    GameObject* window = Open(GetPropDialog::Name, {PropType::Undo});
    Click(window, "VideoBtn");
    CloseVideo();
    RunFrames(30);
    // The reward comes after the window and its picture have gone. The grant is still due, and the
    // flight starts at once from the fixed point (0, 1, 0).
    Reward();
    EXPECT_EQ(Gained(PropType::Undo), 3);
    ASSERT_EQ(m_Flights.size(), 1u);
    EXPECT_EQ(m_Flights[0].from, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(m_Flights[0].count, 3);
}

TEST_F(GetPropDialogTest, ParametersWithoutAPropCloseTheWindowWithALogLine)
{
    testsupport::LogCapture log;
    // Three ways to name no prop: no parameter at all, a value of the wrong type, and a number
    // that belongs to no prop.
    const UIBase::ParamList bad[] = {{}, {std::string("Hint")}, {static_cast<std::int32_t>(9)}};
    for (const UIBase::ParamList& parameters : bad) {
        Manager().ShowUI(GetPropDialog::Name, parameters);
        RunFrames(2);
        EXPECT_FALSE(IsOpen(GetPropDialog::Name));
    }
    EXPECT_TRUE(log.Contains("GetPropDialog", LogLevel::Warning));
}

} // namespace
} // namespace pairwell
