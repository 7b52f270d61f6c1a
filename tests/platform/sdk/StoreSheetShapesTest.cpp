// The store's purchase sheet on every phone shape: its card, name, price and buttons all on
// screen, apart, and a finger wide; the card itself answers no tap.

#include "platform/sdk/StoreSheet.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UiSystem.h"
#include "support/LayoutCheck.h"
#include "support/PlatformFixture.h"
#include "support/UiDumpReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace pairwell::platform {
namespace {

using testsupport::LayoutCheck;

class StoreSheetShapesTest : public testsupport::PlatformFixture, public ::testing::WithParamInterface<LayoutCheck::Shape> {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_Screen = LayoutCheck::InstallScreen(GetParam());
    }
    void TearDown() override
    {
        PlatformFixture::TearDown();
        UiSystem::Uninstall();
        m_Screen.reset();
    }

    std::unique_ptr<NullRenderer> m_Screen;
};

TEST_P(StoreSheetShapesTest, TheSheetFitsTheScreenWithShortAndLongNames)
{
    for (const char* title : {"Remove Ads", "Season Pass: rewards on every level and double daily bonus"}) {
        StoreSheet* sheet = StoreSheet::Open(title, "$4.99", [](bool) {});
        RunFrames(30);
        EXPECT_EQ(LayoutCheck::ReportOnScreen(), "") << title << " at " << GetParam().name;
        sheet->Dismiss();
        RunFrames(2);
    }
}

// A tap on the card, beside its buttons, neither buys nor goes through to the dim, which cancels.
TEST_P(StoreSheetShapesTest, ATapOnTheCardBesideItsButtonsAnswersNothing)
{
    std::optional<bool> answer;
    StoreSheet::Open("Remove Ads", "$4.99", [&answer](bool buy) { answer = buy; });
    RunFrames(2);
    const UiDump::Node screen = UiDump::Collect();
    const UiDump::Node* card = testsupport::UiDumpReader::Find(screen, "Card");
    ASSERT_NE(card, nullptr);
    const Vector2 at = PointerInput::ReferenceToWindow({card->rect.x + 60.0f, card->rect.y + 120.0f});
    PointerInput::Down(at);
    RunFrames(1);
    PointerInput::Up(at);
    RunFrames(2);
    EXPECT_FALSE(answer.has_value());
    ASSERT_NE(testsupport::UiDumpReader::Find(UiDump::Collect(), "StoreSheet"), nullptr) << "the sheet is still open";
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoreSheetShapesTest, ::testing::ValuesIn(LayoutCheck::PhoneShapes()), LayoutCheck::ShapeName{});

} // namespace
} // namespace pairwell::platform
