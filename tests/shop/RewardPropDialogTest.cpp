/*
 * Opens the reward window with prop and count pairs, then checks the rows it shows and the prop
 * flights it starts. The flights are recorded by the fixture and begin only after the window has
 * closed, so each test runs frames before reading them.
 */
#include "ShopWindowFixture.h"

#include "shop/RewardPropDialog.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class RewardPropDialogTest : public ShopTest {};

TEST_F(RewardPropDialogTest, OnePairShowsOneRowAndFliesItOnceClosed)
{
    GameObject* window = Open(RewardPropDialog::Name, {PropType::Swap, 2});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "NumText"), "+2");
    EXPECT_FALSE(Find(window, "PropRow2")->activeSelf());
    Click(window, "ClaimBtn");
    // The click alone starts no flight; the 30 frames that follow give the window time to close
    // first.
    EXPECT_TRUE(m_Flights.empty());
    RunFrames(30);
    ASSERT_EQ(m_Flights.size(), 1u);
    EXPECT_EQ(m_Flights[0].propType, PropType::Swap);
    EXPECT_EQ(m_Flights[0].count, 2);
    EXPECT_EQ(m_Flights[0].from, Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(RewardPropDialogTest, TwoPairsShowBothRowsAndFlyBothInOrder)
{
    GameObject* window = Open(RewardPropDialog::Name, {PropType::Shuffle, 1, PropType::Hint, 2});
    EXPECT_TRUE(Find(window, "PropRow2")->activeSelf());
    EXPECT_EQ(TextOf(window, "NumText"), "+1");
    EXPECT_EQ(TextOf(window, "NumText2"), "+2");
    Click(window, "CloseBtn");
    RunFrames(30);
    ASSERT_EQ(m_Flights.size(), 2u);
    EXPECT_EQ(m_Flights[0].propType, PropType::Shuffle);
    EXPECT_EQ(m_Flights[1].propType, PropType::Hint);
    EXPECT_EQ(m_Flights[1].count, 2);
}

TEST_F(RewardPropDialogTest, ParametersWithoutAPropAndCountCloseTheWindow)
{
    testsupport::LogCapture log;
    // No parameters, a prop without its count, and a string where a PropType belongs. Each must
    // close the window without a flight. The log check after the loop needs just one warning from
    // the three.
    const UIBase::ParamList bad[] = {{}, {PropType::Hint}, {std::string("Hint"), 2}};
    for (const UIBase::ParamList& parameters : bad) {
        Manager().ShowUI(RewardPropDialog::Name, parameters);
        RunFrames(30);
        EXPECT_FALSE(IsOpen(RewardPropDialog::Name));
    }
    EXPECT_TRUE(m_Flights.empty());
    EXPECT_TRUE(log.Contains("RewardPropDialog", LogLevel::Warning));
}

} // namespace
} // namespace pairwell
