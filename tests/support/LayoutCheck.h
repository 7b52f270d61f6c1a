#pragma once

#include "app/UiDump.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::testsupport {

// What a player of any phone shape would call a broken screen, read from a UI dump: a text, a
// button or a number cut at the screen's edge; two of them on top of each other; a text over
// the board; a button too small for a finger; a board whose view runs under the bottom bar; a
// decoration of the sky (the moon) over any of them.
//
//   // headless, in a test's own process, once the window has opened:
//   EXPECT_EQ(LayoutCheck::ReportOnScreen(), "");
//
//   // or through the built program, offscreen:
//   for (const auto& shape : LayoutCheck::PhoneShapes()) {
//       const auto run = LayoutCheck::Run({"Home", shape, dir / shape.name, "wait 90\n"});
//       EXPECT_EQ(LayoutCheck::Report(run), "") << shape.name;
//   }
//
// Only what is in front counts: a full-screen layer that stops the pointer (a window's dim, the
// message layer of a tutorial) covers everything drawn before it, so a window is checked on
// its own; what a transparent group hides ("visible": false) is not on screen. The board is
// the object named "ShowRect"; its cells ("Cell x-y") are checked where its view shows them.
class LayoutCheck {
public:
    using Node = UiDump::Node;

    struct Shape {
        const char* name;
        int width;
        int height;
    };
    // The portrait shapes every screen is laid out for: 9:16, 9:18, 9:19.5, 9:20, 3:4, 10:16.
    static const std::vector<Shape>& PhoneShapes();
    // Names parameterised tests by shape: "1080x1920".
    struct ShapeName {
        template <typename ParamInfo>
        std::string operator()(const ParamInfo& info) const
        {
            return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
        }
    };
    // A headless screen of the shape, installed; a layer made before it (a window layer) is
    // fitted to it. Keep it until the test ends.
    static std::unique_ptr<platform::NullRenderer> InstallScreen(const Shape& shape,
                                                                 platform::GameObject* layer = nullptr);

    struct Rules {
        // Objects left out with everything below them, for overlaps that are meant.
        std::vector<std::string> ignore;
        // Decorations that nothing checked may touch (the moon at rest; it swings less than 30
        // units either way).
        std::vector<std::string> keepClear = {"GameIcon"};
        // Pointers that rest on cells but must never cover a text or a button (the hand).
        std::vector<std::string> pointers = {"GuideHand"};
        // Popovers drawn over what they explain (a slot's bubble): their opaque card hides what
        // lies below it, so their own texts and buttons may lie over what was drawn before.
        std::vector<std::string> popovers = {"TenPassShowReward"};
        // Scrolled lists: what lies inside one shows only within it (its mask), so it is checked
        // where the list shows it.
        std::vector<std::string> views = {"ScrollView", "PageView"};
        // The board's view must end above the top of this object, when it is shown.
        std::string bottomBar = "BottomUI";
        float minTarget = 120.0f;
        // Room the bar's buttons and names keep above the screen's lower edge (a gesture bar).
        float gestureMargin = 40.0f;
        // Overlaps and cuts smaller than this are rounding, not faults.
        float tolerance = 1.0f;
    };

    // One line per fault; none when the screen is laid out well.
    static std::vector<std::string> Faults(const Node& screen, const Rules& rules);
    static std::vector<std::string> Faults(const Node& screen) { return Faults(screen, Rules{}); }

    // A run of the built program, offscreen: it opens `scene` at the shape's size on a fresh data
    // folder inside `folder` (or the one given), plays `script` (script commands, one a line),
    // then dumps the screen (layout.json) and takes a screenshot (layout.png) into `folder`.
    struct RunSpec {
        std::string scene;
        Shape shape;
        std::filesystem::path folder;
        std::string script;
        std::optional<std::filesystem::path> dataDir = std::nullopt;
        int seed = 1;
    };
    struct Outcome {
        std::optional<Node> screen; // none when the run failed
        std::string error;          // why it failed, with the program's output
        std::filesystem::path screenshot;
    };
    static Outcome Run(const RunSpec& request);
    // A script line tapping the middle of the first object of that name on a dumped screen (to
    // open a window in the next run), or "" when it is not there.
    static std::string TapOn(const Node& screen, std::string_view name);

    // The faults of a run as one text, "" when there are none (a failed run is a fault too).
    static std::string Report(const Outcome& run, const Rules& rules);
    static std::string Report(const Outcome& run) { return Report(run, Rules{}); }
    // The faults of what this process shows now (UiDump::Collect), for headless scenes and
    // windows: install a renderer of the shape first and fit layers made before it
    // (ScreenAdapter::Fit).
    static std::string ReportOnScreen(const Rules& rules);
    static std::string ReportOnScreen() { return ReportOnScreen(Rules{}); }
};

} // namespace pairwell::testsupport
