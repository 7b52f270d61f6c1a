// The consent window on every phone shape, as home opens it for a player who must choose.

#include "analytics/GDPRDialog.h"

#include "analytics/GDPRConsent.h"
#include "board/OffscreenScreen.h"
#include "platform/device/Device.h"
#include "platform/resources/Resources.h"
#include "shell/HomeFixture.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace pairwell {
namespace {

using platform::RectF;
using UiNode = UiDump::Node;

struct Shape {
    int width;
    int height;
};

class GDPRDialogTest : public hometest::HomeTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        m_Screen = std::make_unique<boardtest::OffscreenScreen>(GetParam().width, GetParam().height);
        ASSERT_TRUE(m_Screen->IsOpen());
        platform::Device::SetScreenSize(GetParam().width, GetParam().height);
        platform::Resources::Register(GDPRDialog::Name, [](platform::GameObject* parent) { return GDPRDialog::Build(parent); });
        // The check said this player must choose.
        PlayerPrefsUtil::SetInt(GameDefine::GDPRUnknowStateKey, 0);
        PlayerPrefsUtil::SetInt(GDPRConsent::ChoiceNeededKey, 1);
        Launch();
        RunFrames(40);
    }
    void TearDown() override
    {
        if (GDPRConsent::CheckInstance())
            GDPRConsent::Instance().Destroy();
        if (UIManager::CheckInstance())
            UIManager::Instance().Destroy();
        HomeTest::TearDown();
        platform::Resources::Unregister(GDPRDialog::Name);
        m_Screen.reset();
    }

    UiNode Part(const std::string& name) const
    {
        const auto window = Find(GDPRDialog::Name);
        EXPECT_TRUE(window.has_value());
        const auto node = window ? Find(*window, name) : std::nullopt;
        EXPECT_TRUE(node.has_value()) << name;
        return node.value_or(UiNode{});
    }
    static bool Inside(const RectF& inner, const RectF& outer)
    {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
               inner.y + inner.h <= outer.y + outer.h + 0.5f;
    }
    static bool Apart(const RectF& a, const RectF& b)
    {
        return a.y + a.h <= b.y + 0.5f || b.y + b.h <= a.y + 0.5f || a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f;
    }
    std::string ShotName(const char* moment) const
    {
        return fmt::format("gdpr_dialog_{}_{}x{}.png", moment, GetParam().width, GetParam().height);
    }

    std::unique_ptr<boardtest::OffscreenScreen> m_Screen;
};

TEST_P(GDPRDialogTest, TheCardHoldsItsTextTheCheckBoxAndTheConfirmButtonOnScreenApart)
{
    const UiNode screen = UiDump::Collect();
    const UiNode card = Part("Card");
    const UiNode title = Part("Title");
    const UiNode message = Part("Message");
    const UiNode box = Part("ChangeConsentButton");
    const UiNode confirm = Part("ConfirmButton");
    EXPECT_TRUE(Inside(card.rect, screen.rect));
    for (const UiNode* part : {&title, &message, &box, &confirm})
        EXPECT_TRUE(Inside(part->rect, card.rect)) << part->name;
    EXPECT_TRUE(Apart(title.rect, message.rect));
    EXPECT_TRUE(Apart(message.rect, box.rect));
    EXPECT_TRUE(Apart(box.rect, confirm.rect));
    EXPECT_LT(message.rect.y, box.rect.y);
    EXPECT_LT(box.rect.y, confirm.rect.y);
    for (const UiNode* target : {&box, &confirm}) {
        EXPECT_TRUE(target->interactable) << target->name;
        EXPECT_GE(target->rect.h, 120.0f) << target->name;
    }
    m_Screen->Save(ShotName("open"));
}

// Using the window needs one shape only.
using GDPRDialogUseTest = GDPRDialogTest;

TEST_P(GDPRDialogUseTest, TheBoxStartsEmptyTogglesAndItsStateIsTheChoice)
{
    const auto window = Find(GDPRDialog::Name);
    ASSERT_TRUE(window.has_value());
    EXPECT_FALSE(Find(*window, "FillObj").has_value()) << "nobody consents before choosing";
    Tap("ChangeConsentButton");
    EXPECT_TRUE(Find("FillObj").has_value());
    m_Screen->Save(ShotName("checked"));
    RunFrames(30);
    Tap("ChangeConsentButton");
    EXPECT_FALSE(Find("FillObj").has_value());
    RunFrames(30);
    Tap("ChangeConsentButton");
    RunFrames(30);
    Tap("ConfirmButton");
    RunFrames(40);
    EXPECT_FALSE(Find(GDPRDialog::Name).has_value());
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::GdprKey, -1), 1);
}

TEST_P(GDPRDialogUseTest, TheBackKeyDoesNotDismissTheChoice)
{
    platform::PointerInput::Back();
    RunFrames(40);
    EXPECT_TRUE(Find(GDPRDialog::Name).has_value());
}

TEST_P(GDPRDialogTest, TheConfirmButtonIsDrawnInTheAccentOverTheDimmedHome)
{
    RunFrames(1);
    const UiNode confirm = Part("ConfirmButton");
    // The dump's units are the reference screen's, its origin where the screen's top left is.
    const RectF screen = UiDump::Collect().rect;
    const float scale = static_cast<float>(GetParam().width) / screen.w;
    const auto frame = m_Screen->Frame();
    const platform::Color centre = frame.Get(static_cast<int>((confirm.rect.x - screen.x + 40.0f) * scale),
                                             static_cast<int>((confirm.rect.y - screen.y + confirm.rect.h / 2.0f) * scale));
    // The accent is a warm gradient: strong red, far more red than blue.
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_GT(centre.r - centre.b, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GDPRDialogTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 1920}, Shape{1080, 2160}, Shape{1080, 2340},
                                           Shape{1080, 2400}, Shape{900, 1200}, Shape{1200, 1920}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });
INSTANTIATE_TEST_SUITE_P(Phone, GDPRDialogUseTest, ::testing::Values(Shape{540, 960}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
