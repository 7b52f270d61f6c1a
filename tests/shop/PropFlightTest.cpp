#include "ShopWindowFixture.h"

#include "board/PropButton.h"
#include "platform/ui/Text.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shop/RewardPropDialog.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

// The game's prop buttons under the windows: what a window sends flying lands in them.
class PropFlightTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        for (PropType type : {PropType::Undo, PropType::Hint}) {
            PropButton* button = PropButton::Build(Manager().canvas()->gameObject(), type, {0.0f, -700.0f});
            button->AddListener(type, GameMode::Classic, [] { return true; }, [] {});
            m_Buttons.push_back(button);
        }
        RunFrames(1);
    }
    std::string CountOn(std::size_t button) const { return m_Buttons[button]->m_CountText->text(); }
    // Flying icons under the button now.
    int Flying(std::size_t button) const
    {
        int count = 0;
        const auto* parent = m_Buttons[button]->m_FlyParent;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->name().rfind("FlyProp", 0) == 0 && parent->GetChild(i)->gameObject()->activeSelf())
                ++count;
        return count;
    }

    std::vector<PropButton*> m_Buttons;
};

TEST_F(PropFlightTest, AVideoRewardFliesIntoItsButtonAndTheCountFollowsWhenTheyLand)
{
    const int before = Props(PropType::Hint);
    PlayerDataModule::Instance().AddProp(PropType::Hint, 3, ResourceType::Reward, AnalyticPropCart::VideoReward, false);
    EXPECT_EQ(CountOn(1), std::to_string(before)) << "the button waits for the flight";
    GameObject* window = Open(RewardPropDialog::Name, {PropType::Hint, 3});
    Click(window, "ClaimBtn");
    RunFrames(20); // closed
    EXPECT_EQ(Flying(1), 3);
    EXPECT_EQ(Flying(0), 0) << "Undo won nothing";
    RunFrames(60);
    EXPECT_EQ(CountOn(1), std::to_string(before + 3));
    EXPECT_EQ(Flying(1), 0);
}

TEST_F(PropFlightTest, ABoughtPackFliesEachPropIntoItsOwnButton)
{
    const int undo = Props(PropType::Undo);
    const int hint = Props(PropType::Hint);
    PlayerDataModule& profile = PlayerDataModule::Instance();
    profile.AddProp(PropType::Undo, 12, ResourceType::IAP, AnalyticPropCart::IAP, false);
    profile.AddProp(PropType::Hint, 2, ResourceType::IAP, AnalyticPropCart::IAP, false);
    GameObject* window = Open(PurchaseSuccessDialog::Name, {Product("tp_pack", SaleType::None, 12, 0, 0, 2)});
    Click(window, "ClaimBtn");
    RunFrames(20);
    EXPECT_EQ(Flying(0), PropButton::MaxFlyingProps);
    EXPECT_EQ(Flying(1), 2);
    RunFrames(120);
    EXPECT_EQ(CountOn(0), std::to_string(undo + 12));
    EXPECT_EQ(CountOn(1), std::to_string(hint + 2));
}

} // namespace
} // namespace pairwell
