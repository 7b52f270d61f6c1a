// The settings window, the statistics carousel and the mode cards on every phone shape, as a
// player would see them: nothing cut off, no text over another, every target large enough.

#include "platform/device/Device.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "shell/ModeDataDialog.h"
#include "shell/ModeIntroDialog.h"
#include "shell/SettingDialog.h"
#include "shell/SettingsFixture.h"
#include "shell/Theme.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using Node = UiDump::Node;
using settingstest::SettingsTest;

struct Shape {
    int width;
    int height;
};

// The list runs from the squat 900x1200 (3:4) to the tall 1080x2400 (9:20), and 540x960 repeats
// the 9:16 of 1080x1920 at half its size, which catches sizes that do not scale.
const Shape Shapes[] = {{1080, 1920}, {1080, 2160}, {1080, 2340}, {1080, 2400}, {900, 1200}, {1200, 1920}, {540, 960}};

struct Opening {
    const char* window;
    UIBase::ParamList parameters;
    const char* file;
};

// The last field goes into the screenshot's name and the failure trace, so it must differ between
// entries; two alike would overwrite each other's picture.
const Opening Openings[] = {
    {SettingDialog::Name, {}, "settings"},
    {ModeDataDialog::Name, {}, "statistics"},
    {ModeIntroDialog::Name, {GameMode::Dynamic, ModeIntroDialog::Opening::OnEntry}, "card_dynamic"},
    {ModeIntroDialog::Name, {GameMode::Survival, ModeIntroDialog::Opening::FromSettings}, "card_survival"},
};

// Layout arithmetic in floats leaves a hair off exact sizes.
constexpr float Rounding = 0.01f;

bool Inside(const platform::RectF& outer, const platform::RectF& inner)
{
    constexpr float Slack = 0.5f;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.xMax() <= outer.xMax() + Slack &&
           inner.yMax() <= outer.yMax() + Slack;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x 10
// and another starting at x 10 give 10 < 10, which is false.
bool Overlap(const platform::RectF& a, const platform::RectF& b)
{
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Walks the tree depth first, parents before children. The flag is set for the direct children of
// a PageParent node, and returning at once drops their whole subtrees. The vectors keep pointers
// into the tree handed in, so that tree must outlive them.
void Collect(const Node& node, std::vector<const Node*>& texts, std::vector<const Node*>& targets, bool inPages)
{
    // The neighbouring pages of the carousel are clipped by its view on purpose.
    if (inPages)
        return;
    if (node.text && !node.text->empty())
        texts.push_back(&node);
    if (node.interactable)
        targets.push_back(&node);
    for (const Node& child : node.children)
        Collect(child, texts, targets, node.name == "PageParent");
}

class ShellWindowsShapesTest : public SettingsTest {
protected:
    void UseScreen(const Shape& shape)
    {
        // Two renderers of one size are made per shape: the SDL one draws the picture to be saved,
        // the null one serves the frames nobody looks at. With different sizes the window would be
        // laid out anew at the swap.
        m_Screen = platform::SdlRenderer::CreateOffscreen(shape.width, shape.height);
        ASSERT_NE(m_Screen, nullptr);
        m_Null = std::make_unique<platform::NullRenderer>(platform::Vector2{static_cast<float>(shape.width),
                                                                           static_cast<float>(shape.height)});
        platform::Device::SetScreenSize(shape.width, shape.height);
    }
    // The window's opening animation runs unseen; its last frame is drawn for real.
    void ShowAndDraw(const Opening& opening)
    {
        // The null renderer has to be in place before ShowUI, and the real one takes over only
        // after the thirty frames of animation. The single frame that follows is the one Save
        // writes out.
        platform::UiSystem::Install(m_Null.get());
        UIManager::Instance().ShowUI(opening.window, opening.parameters);
        RunFrames(30);
        platform::UiSystem::Install(m_Screen.get());
        RunFrames(1);
    }
    void TearDown() override
    {
        // UiSystem was handed a raw pointer to the renderer, so the renderer is kept until the
        // base has torn down its part.
        SettingsTest::TearDown();
        platform::Device::Reset();
        m_Screen.reset();
    }
    void Save(const std::string& name) const
    {
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        // Creating the folder is harmless when it already exists, so each call can do it.
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / name).string());
    }

    std::unique_ptr<platform::SdlRenderer> m_Screen;
    std::unique_ptr<platform::NullRenderer> m_Null;
};

TEST_F(ShellWindowsShapesTest, EveryWindowFitsEveryShapeWithItsTextsApartAndItsTargetsLarge)
{
    for (const Shape& shape : Shapes) {
        UseScreen(shape);
        for (const Opening& opening : Openings) {
            // The trace is added to every failure within this round, also those raised in the
            // helpers, and tells which window on which shape was wrong.
            SCOPED_TRACE(fmt::format("{} at {}x{}", opening.file, shape.width, shape.height));
            ShowAndDraw(opening);
            Save(fmt::format("shell_{}_{}x{}.png", opening.file, shape.width, shape.height));
            // The dump is taken after the drawn frame, so the rectangles checked below belong to
            // the picture just saved.
            const auto screen = UiDump::Collect();
            const auto window = Find(screen, opening.window);
            // A failed ASSERT ends the whole test, so the windows and shapes after this one are
            // then not checked.
            ASSERT_TRUE(window.has_value());
            const auto layer = Find(screen, "UICanvas");
            ASSERT_TRUE(layer.has_value());
            const auto card = Find(*window, "Content");
            ASSERT_TRUE(card.has_value());
            // The card is measured against the canvas and the texts against the card, so a text
            // can fail even where it is still on the screen.
            EXPECT_TRUE(Inside(layer->rect, card->rect)) << "the card is cut off";
            std::vector<const Node*> texts;
            std::vector<const Node*> targets;
            // The walk starts at the card, so nothing outside it counts as a text or a target
            // here.
            Collect(*card, texts, targets, false);
            for (const Node* text : texts)
                EXPECT_TRUE(Inside(card->rect, text->rect)) << text->name << " leaves the card";
            // Starting j at i + 1 compares each pair once and no text with itself: three texts
            // give the pairs 0-1, 0-2 and 1-2.
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(Overlap(texts[i]->rect, texts[j]->rect))
                        << texts[i]->name << " \"" << *texts[i]->text << "\" over " << texts[j]->name << " \""
                        << *texts[j]->text << "\"";
            for (const Node* target : targets) {
                // Nodes with these two names are exempt from the size rule, whatever their size.
                if (target->name == "Card" || target->name == "Face")
                    continue;
                // Both sides must reach the minimum; Rounding forgives a hundredth of a unit, so a
                // float result a hair below the exact size still passes.
                EXPECT_TRUE(target->rect.w >= Theme::Button::MinTarget - Rounding &&
                            target->rect.h >= Theme::Button::MinTarget - Rounding)
                    << target->name << " is a small target: " << target->rect.w << " x " << target->rect.h;
            }
            // Gone at once: the next window is the only one on screen.
            UIManager::Instance().GetUI(opening.window)->ShowType = PanelShowType::None;
            UIManager::Instance().CloseUI(opening.window);
            // One frame is enough because the window closes without an animation.
            RunFrames(1);
        }
    }
}

} // namespace
} // namespace pairwell
