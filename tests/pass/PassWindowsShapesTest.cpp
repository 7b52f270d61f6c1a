// The season pass windows on every phone shape, once open: the panel with its list, its bubble
// over a slot and its claim popup, and the offer, season-start and thanks dialogs. Nothing of
// them is cut at an edge, no text lies on another, and every button takes a finger.

#include "PassWindowFixture.h"

#include "pass/TenPassSaleDialog.h"
#include "pass/TenPassStartDialog.h"
#include "pass/TenPassSuccessDialog.h"
#include "support/LayoutCheck.h"
#include "support/UiDumpReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pairwell {
namespace {

using namespace passtest;
using testsupport::LayoutCheck;
using testsupport::UiDumpReader;

class PassWindowsShapesTest : public PassWindowTest, public ::testing::WithParamInterface<LayoutCheck::Shape> {
protected:
    void SetUp() override
    {
        PassWindowTest::SetUp();
        m_Screen = LayoutCheck::InstallScreen(GetParam(), Manager().canvas()->gameObject());
    }
    void TearDown() override
    {
        PassWindowTest::TearDown();
        m_Screen.reset();
    }

    // The faults of the screen once what opened has finished moving.
    static std::string FaultsAfterOpening(int frames = 60)
    {
        RunFrames(frames);
        return LayoutCheck::ReportOnScreen();
    }

    std::unique_ptr<NullRenderer> m_Screen;
};

TEST_P(PassWindowsShapesTest, EveryPassWindowFitsTheScreen)
{
    AtLevel(4);
    for (const char* name : {TenPassPanel::Name, TenPassSaleDialog::Name, TenPassStartDialog::Name,
                             TenPassSuccessDialog::Name}) {
        UIBase* window = Manager().ShowUI(name);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(FaultsAfterOpening(), "") << name << " at " << GetParam().name;
        window->ShowType = PanelShowType::None;
        Manager().CloseUI(name);
        RunFrames(2);
    }
}

// The bubble opens beside the slot it explains, whichever column and row that is.
TEST_P(PassWindowsShapesTest, TheBubbleOverASlotFitsTheScreen)
{
    AtLevel(0);
    TenPassPanel* panel = OpenPanel();
    Settle();
    struct Case {
        int row;
        bool isPass;
    };
    for (const Case& c : {Case{1, false}, Case{1, true}, Case{3, false}, Case{3, true}}) {
        TenPassItem* slot = Slot(panel, c.row, c.isPass);
        ASSERT_NE(slot, nullptr);
        slot->OnClick();
        RunFrames(20);
        ASSERT_TRUE(panel->m_ShowReward->IsShown());
        SCOPED_TRACE(fmt::format("row {} {} at {}", c.row, c.isPass ? "pass" : "free", GetParam().name));
        EXPECT_EQ(LayoutCheck::ReportOnScreen(), "");
        // Its card stands on the slot, whose picture stays in sight, and inside the screen.
        const UiDump::Node screen = UiDump::Collect();
        const UiDump::Node* bubble = UiDumpReader::Find(*UiDumpReader::Find(screen, "TenPassShowReward"), "Rect");
        const UiDump::Node* row = UiDumpReader::Find(screen, fmt::format("PassInfoItem {}", c.row));
        ASSERT_TRUE(bubble != nullptr && row != nullptr);
        const UiDump::Node* item = UiDumpReader::Find(*row, c.isPass ? "PassItem" : "FreeItem");
        ASSERT_NE(item, nullptr);
        EXPECT_LE(bubble->rect.yMax(), item->rect.y + 1.0f) << "the bubble covers its slot";
        EXPECT_TRUE(bubble->rect.x >= screen.rect.x && bubble->rect.xMax() <= screen.rect.xMax() &&
                    bubble->rect.y >= screen.rect.y)
            << "the bubble leaves the screen";
        slot->OnClick();
        RunFrames(20);
    }
}

TEST_P(PassWindowsShapesTest, TheClaimPopupFitsTheScreenWithOneOrTwoColumns)
{
    TenPassPanel* panel = OpenPanel();
    Settle();
    TenPassShowGetReward* popup = panel->m_ShowGetReward.Get();
    const std::vector<RewardInfo> lists[] = {
        {{RewardType::Hint, 1, 0}},
        {{RewardType::Undo, 1, 0}, {RewardType::Swap, 1, 0}, {RewardType::Hint, 2, 0}},
        {{RewardType::Undo, 2, 0}, {RewardType::Shuffle, 1, 0}, {RewardType::Swap, 3, 0}, {RewardType::Hint, 3, 0}},
    };
    for (const auto& items : lists) {
        popup->Show(items, [] {});
        EXPECT_EQ(FaultsAfterOpening(30), "") << items.size() << " kinds at " << GetParam().name;
        popup->OnCollect();
        RunFrames(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PassWindowsShapesTest, ::testing::ValuesIn(LayoutCheck::PhoneShapes()), LayoutCheck::ShapeName{});

} // namespace
} // namespace pairwell
