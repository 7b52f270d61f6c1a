#include "WindowFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/MessagePanel.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace windowtest;

class MessagePanelTest : public WindowTest {
protected:
    MessagePanel& Strip() { return *Manager().messagePanel(); }
    float Height() { return Strip().m_Content->anchoredPosition().y; }
    bool Visible() { return Strip().gameObject()->activeSelf(); }
};

TEST_F(MessagePanelTest, AMessageSlidesDownStaysAndSlidesBackThenHides)
{
    Manager().ShowMessage("Please check the network");
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Strip().m_MessageText->text(), "Please check the network");
    EXPECT_FLOAT_EQ(Height(), MessagePanel::HiddenY);

    RunFrames(12); // 0.2 s down
    EXPECT_NEAR(Height(), MessagePanel::ShownY, 1e-3f);
    RunFrames(138); // 2.3 s down
    EXPECT_NEAR(Height(), MessagePanel::ShownY, 1e-3f);
    RunFrames(1);
    EXPECT_GT(Height(), MessagePanel::ShownY);
    RunFrames(17); // 0.3 s up
    EXPECT_NEAR(Height(), MessagePanel::HiddenY, 1e-3f);
    RunFrames(5);
    EXPECT_TRUE(Visible()) << "0.1 s more before it hides";
    RunFrames(1);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Strip().m_Sequence, nullptr);
}

TEST_F(MessagePanelTest, ASecondMessageReplacesTheFirstAndStaysTheFullTime)
{
    Manager().ShowMessage("Sorry, a video isn't available at this time.");
    RunFrames(60);
    Manager().ShowMessage("Can't use Hint prop.");
    EXPECT_EQ(Strip().m_MessageText->text(), "Can't use Hint prop.");
    EXPECT_FLOAT_EQ(Height(), MessagePanel::HiddenY) << "from the top again";

    RunFrames(12 + 138);
    EXPECT_NEAR(Height(), MessagePanel::ShownY, 1e-3f) << "2.3 s from the second message";
    RunFrames(18 + 5);
    EXPECT_TRUE(Visible());
    RunFrames(1);
    EXPECT_FALSE(Visible());
}

TEST_F(MessagePanelTest, TheStripIsNoWindow)
{
    Manager().ShowMessage("Please check the network");
    RunFrames(12);
    EXPECT_TRUE(Manager().openWindows().empty());
    EXPECT_EQ(Manager().GetUI(UIManager::MessagePanelName), nullptr);
    EXPECT_EQ(Manager().GetLastOpenUI(), nullptr);
    EXPECT_EQ(m_Shown, 0);
    EXPECT_EQ(PlayCount("dialog_show"), 0);
}

TEST_F(MessagePanelTest, TheStripShowsOverWindowsOpenedAfterIt)
{
    RegisterWindow("SettingDialog");
    Show("SettingDialog");
    Manager().ShowMessage("Please check the network");
    GameObject* layer = Manager().canvas()->gameObject();
    EXPECT_EQ(layer->GetChild(layer->childCount() - 1), Strip().gameObject());
}

TEST_F(MessagePanelTest, HideDuringTheSlideLeavesItHiddenUntilTheNextMessage)
{
    Manager().ShowMessage("Please check the network");
    RunFrames(6);
    Strip().Hide();
    EXPECT_FALSE(Visible());
    Manager().ShowMessage("Please check the network");
    EXPECT_TRUE(Visible());
    RunFrames(12);
    EXPECT_NEAR(Height(), MessagePanel::ShownY, 1e-3f);
}

} // namespace
} // namespace pairwell
