/*
 * Finds layout faults in a dumped tree of the interface, taken either from a separate offscreen
 * run of the program or from the current process. Collector flattens the tree into items numbered
 * in drawing order and drops what a full-screen layer hides. Checker then tests the remaining
 * items singly and in pairs, and turns what it finds into lines of text. An empty report means
 * that a screen was obtained and no fault was found in it.
 */
#include "support/LayoutCheck.h"

#include "platform/ui/UiSystem.h"
#include "shell/ScreenAdapter.h"
#include "support/ChildProcess.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string_view>

namespace pairwell::testsupport {

namespace {

using platform::RectF;
using Node = UiDump::Node;

constexpr std::string_view BoardName = "ShowRect";
// The trailing space is part of the match: "Cell 3-4" passes the prefix test in Walk, while
// "CellBack" does not.
constexpr std::string_view CellPrefix = "Cell ";

// Describe uses these values as indexes into its table of words, so both lists must keep the same
// order.
enum class Kind { Text, Button, Cell, Board, Bar, Decoration, Pointer };

// The numbers first and last span a node's subtree in drawing order, so ancestry can be tested
// without the tree. Walk creates an item with last equal to first and fills in the real end once
// the children are done.
struct Item {
    Kind kind;
    std::string name; // parent/name, enough to find it in the dump
    RectF rect;
    int first = 0; // this node's place in drawing order
    int last = 0;  // the place of its last descendant
    bool inBar = false;
    int popover = -1; // the place of the popover it is part of, which hides what was drawn before it
    RectF whole;      // all of it, where a scrolled list shows only part of it

    // Drawn over the other by a popover, which hides what lies below.
    bool Covers(const Item& other) const { return popover >= 0 && other.first < popover; }

    // With first 3 and last 7, the items numbered 4 to 7 are inside this one; the item itself is
    // not.
    bool Contains(const Item& other) const { return first < other.first && other.first <= last; }
    bool Related(const Item& other) const { return Contains(other) || other.Contains(*this); }
};

std::string Describe(const Item& item)
{
    static constexpr const char* Kinds[] = {"text", "button", "cell", "board", "bar", "decoration", "pointer"};
    return fmt::format("{} {} [{:.0f}, {:.0f}, {:.0f} x {:.0f}]", Kinds[static_cast<int>(item.kind)], item.name,
                       item.rect.x, item.rect.y, item.rect.w, item.rect.h);
}

// The shared area must exceed the tolerance in both directions, so items that merely touch, or
// share a long but very thin strip, do not overlap.
bool Overlap(const RectF& a, const RectF& b, float tolerance)
{
    const RectF both = RectF::Intersect(a, b);
    return both.w > tolerance && both.h > tolerance;
}

bool Inside(const RectF& inner, const RectF& outer, float tolerance)
{
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.xMax() <= outer.xMax() + tolerance && inner.yMax() <= outer.yMax() + tolerance;
}

bool Covers(const RectF& rect, const RectF& screen, float tolerance)
{
    return Inside(screen, rect, tolerance);
}

// Walks the dump in drawing order and sorts out what the checks look at.
class Collector {
public:
    Collector(const Node& screen, const LayoutCheck::Rules& rules) : m_Screen(screen.rect), m_Rules(rules) {}

    // Visits a node before its children, which is the drawing order. The board and view arguments
    // are null outside a board or a scrolled list; otherwise they point to rectangles that belong
    // to callers further up the recursion and stay valid until those calls return.
    void Walk(const Node& node, const std::string& parent, bool inBar, const RectF* board, const RectF* view, int popover)
    {
        // Leaving here skips the whole subtree, and none of its nodes takes a number.
        if (!node.visible || Listed(m_Rules.ignore, node.name))
            return;
        // Inside a scrolled list only the part within its view shows; a row scrolled away, none.
        RectF shown = node.rect;
        if (view != nullptr)
            shown = Overlap(node.rect, *view, m_Rules.tolerance) ? RectF::Intersect(node.rect, *view) : RectF{};
        // Nodes that yield no item take a number too, because popovers and full-screen layers are
        // compared by these places. The outermost popover wins: one nested in another keeps the
        // outer number.
        const int first = m_Next++;
        if (popover < 0 && Listed(m_Rules.popovers, node.name))
            popover = first;
        const std::string name = parent.empty() ? node.name : parent + "/" + node.name;
        // Remembers where this node's own item would go. An index is kept because the vector may
        // reallocate while the children add theirs.
        const std::size_t at = m_Items.size();
        const bool bar = inBar || node.name == m_Rules.bottomBar;
        // A pointer is recorded with its full rectangle, and its children are not visited, so its
        // parts cannot be reported separately.
        if (Listed(m_Rules.pointers, node.name)) {
            m_Items.push_back({Kind::Pointer, name, node.rect, first, first, false, -1, {}});
            return;
        }
        if (board != nullptr) {
            // Inside a board, cells that show text become items, cut to the board's rectangle. A
            // cell scrolled out of the board leaves an empty intersection and is left out.
            if (node.name.rfind(CellPrefix, 0) == 0 && UiDumpReader::ShownText(node)) {
                const RectF onBoard = RectF::Intersect(node.rect, *board);
                if (!onBoard.Empty())
                    m_Items.push_back({Kind::Cell, name, onBoard, first, first, false, -1, {}});
            }
        } else if (Listed(m_Rules.keepClear, node.name)) {
            m_Items.push_back({Kind::Decoration, name, shown, first, first, false, -1, {}});
            return;
        } else if (node.name == BoardName) {
            m_Items.push_back({Kind::Board, name, node.rect, first, first, false, -1, {}});
        } else if (node.name == m_Rules.bottomBar) {
            m_Items.push_back({Kind::Bar, name, node.rect, first, first, true, -1, {}});
        } else if (!node.rect.Empty() && (node.interactable || node.blocks) &&
                   Covers(node.rect, m_Screen, m_Rules.tolerance)) {
            // A dim or a message layer: everything drawn so far is behind it.
            m_FrontFrom = first;
        } else if (!shown.Empty() && (node.text || node.interactable)) {
            // A node that has text and also takes taps counts as text, so the minimum target size
            // is not applied to it.
            m_Items.push_back({node.text ? Kind::Text : Kind::Button, name, shown, first, first, bar, -1, {}});
        }
        // No child has been visited yet, so a longer list means that this node added an item.
        if (at < m_Items.size()) {
            m_Items[at].popover = popover;
            m_Items[at].whole = node.rect;
        }
        // Once inside a board, the same rectangle is handed down to all descendants.
        const RectF* inside = board != nullptr ? board : node.name == BoardName ? &node.rect : nullptr;
        // A list within a list passes on its own visible part, which is already cut to the outer
        // view, so the clipping narrows with depth.
        const RectF* within = Listed(m_Rules.views, node.name) ? &shown : view;
        for (const Node& child : node.children)
            Walk(child, name, bar, inside, within, popover);
        // If this node added no item, the entry at this index may belong to a descendant;
        // comparing the numbers keeps that entry's range from being overwritten. For a node
        // numbered 3 with four visited descendants, m_Next is 8 by now and last becomes 7.
        if (at < m_Items.size() && m_Items[at].first == first)
            m_Items[at].last = m_Next - 1;

    }

    // What is in front of the last full-screen layer.
    std::vector<Item> Front() const
    {
        std::vector<Item> front;
        // The comparison is strict, so everything numbered up to and including the layer is
        // dropped. With no such layer the limit is -1 and all items stay.
        for (const Item& item : m_Items)
            if (item.first > m_FrontFrom)
                front.push_back(item);
        return front;
    }

private:
    static bool Listed(const std::vector<std::string>& names, const std::string& name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    RectF m_Screen;
    // Held by reference, so the rules must outlive the collector.
    const LayoutCheck::Rules& m_Rules;
    std::vector<Item> m_Items;
    int m_Next = 0;
    // Each full-screen layer met later overwrites this, so the last one in drawing order decides.
    int m_FrontFrom = -1;
};

// These kinds must stay on the screen and may not overlap one another, apart from the exceptions
// in CheckPair.
bool Checked(Kind kind)
{
    return kind == Kind::Text || kind == Kind::Button || kind == Kind::Cell;
}

class Checker {
public:
    Checker(const RectF& screen, const LayoutCheck::Rules& rules, std::vector<Item> items)
        : m_Screen(screen), m_Rules(rules), m_Items(std::move(items))
    {
    }

    // Takes each pair once. The list of faults is moved out at the end, so a checker serves for
    // one run.
    std::vector<std::string> Run()
    {
        for (const Item& item : m_Items)
            CheckOne(item);
        for (std::size_t i = 0; i < m_Items.size(); ++i)
            for (std::size_t j = i + 1; j < m_Items.size(); ++j)
                CheckPair(m_Items[i], m_Items[j]);
        return std::move(m_Faults);
    }

private:
    void Fault(std::string line) { m_Faults.push_back(std::move(line)); }

    void CheckOne(const Item& item)
    {
        const float tolerance = m_Rules.tolerance;
        if ((Checked(item.kind) || item.kind == Kind::Board) && !Inside(item.rect, m_Screen, tolerance))
            Fault(Describe(item) + " leaves the screen");
        // A button partly scrolled out of its list is as large as ever.
        if (item.kind == Kind::Button && (item.whole.w < m_Rules.minTarget - tolerance ||
                                          item.whole.h < m_Rules.minTarget - tolerance))
            Fault(fmt::format("{} is smaller than a {:.0f}-unit target", Describe(item), m_Rules.minTarget));
        // Applies to what lies in the bottom bar, not to the bar itself. On a screen ending at
        // 1920, an item ending at 1900 leaves 20 units, which is a fault for a margin of 48 with a
        // tolerance of 1.
        if (item.inBar && Checked(item.kind) && m_Screen.yMax() - item.rect.yMax() < m_Rules.gestureMargin - tolerance)
            Fault(fmt::format("{} is within {:.0f} units of the screen's lower edge", Describe(item),
                              m_Rules.gestureMargin));
    }

    void CheckPair(const Item& a, const Item& b)
    {
        // A parent and its content overlap by design, and what a popover hides cannot be seen, so
        // neither counts.
        if (a.Related(b) || a.Covers(b) || b.Covers(a) || !Overlap(a.rect, b.rect, m_Rules.tolerance))
            return;
        const Kind ka = a.kind;
        const Kind kb = b.kind;
        // Cells of the board are not checked against each other.
        if (ka == Kind::Cell && kb == Kind::Cell)
            return;
        if (Checked(ka) && Checked(kb)) {
            if (!WithinButton(a, b) && !WithinButton(b, a))
                Fault(Describe(a) + " overlaps " + Describe(b));
            return;
        }
        const bool board = ka == Kind::Board || kb == Kind::Board;
        // When neither item is a board these two names mean nothing; the branches that use them
        // test board first.
        const Item& board_ = ka == Kind::Board ? a : b;
        const Item& other = ka == Kind::Board ? b : a;
        if (board && (other.kind == Kind::Text || other.kind == Kind::Button || other.kind == Kind::Decoration))
            Fault(Describe(other) + " lies over " + Describe(board_));
        else if (board && other.kind == Kind::Bar && board_.rect.yMax() > other.rect.y + m_Rules.tolerance)
            Fault(Describe(board_) + " runs under " + Describe(other));
        else if ((ka == Kind::Decoration && Checked(kb)) || (kb == Kind::Decoration && Checked(ka)))
            Fault(Describe(a) + " overlaps " + Describe(b));
        else if (ka == Kind::Pointer && (kb == Kind::Text || kb == Kind::Button))
            Fault(Describe(a) + " covers " + Describe(b));
        else if (kb == Kind::Pointer && (ka == Kind::Text || ka == Kind::Button))
            Fault(Describe(b) + " covers " + Describe(a));
    }

    // A label or a small button lying wholly on a larger button (a card that takes the finger)
    // belongs to it, even where the tree keeps them side by side.
    bool WithinButton(const Item& inner, const Item& button) const
    {
        // Cells are excluded, so a button lying over a cell is still reported. The caller tries
        // both orders, since either item may be the larger one.
        return button.kind == Kind::Button && inner.kind != Kind::Cell && Inside(inner.rect, button.rect, m_Rules.tolerance);
    }

    RectF m_Screen;
    const LayoutCheck::Rules& m_Rules;
    std::vector<Item> m_Items;
    std::vector<std::string> m_Faults;
};

// A file that cannot be opened reads as empty text.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

const std::vector<LayoutCheck::Shape>& LayoutCheck::PhoneShapes()
{
    static const std::vector<Shape> shapes = {
        {"9:16", 1080, 1920}, {"9:18", 1080, 2160}, {"9:19.5", 1080, 2340},
        {"9:20", 1080, 2400}, {"3:4", 900, 1200},   {"10:16", 1200, 1920},
    };
    return shapes;
}

// The interface system receives a bare pointer while the caller gets the ownership, so the result
// must be kept for as long as that screen is in use. Without a layer the fitting step is skipped.
std::unique_ptr<platform::NullRenderer> LayoutCheck::InstallScreen(const Shape& shape, platform::GameObject* layer)
{
    auto screen = std::make_unique<platform::NullRenderer>(
        platform::Vector2{static_cast<float>(shape.width), static_cast<float>(shape.height)});
    platform::UiSystem::Install(screen.get());
    if (layer != nullptr)
        ScreenAdapter::Fit(layer);
    return screen;
}

// One collector walks all the layers, so the numbering runs on across them and a full-screen node
// in a later layer hides the earlier layers. The root serves as the screen's bounds and is not an
// item itself.
std::vector<std::string> LayoutCheck::Faults(const Node& screen, const Rules& rules)
{
    Collector collector(screen, rules);
    for (const Node& layer : screen.children)
        collector.Walk(layer, "", false, nullptr, nullptr, -1);
    return Checker(screen.rect, rules, collector.Front()).Run();
}

// Plays the request's script in a separate process, then loads the dump which that process wrote.
// On failure, screen stays empty and error says why, with the program's output attached.
LayoutCheck::Outcome LayoutCheck::Run(const RunSpec& request)
{
    namespace fs = std::filesystem;
    Outcome outcome;
    fs::create_directories(request.folder);
    const fs::path data = request.dataDir.value_or(request.folder / "data");
    fs::create_directories(data);
    const fs::path dump = request.folder / "layout.json";
    outcome.screenshot = request.folder / "layout.png";
    {
        // The inner block closes the script, and so flushes it, before the program is started.
        std::ofstream script(request.folder / "script.txt", std::ios::trunc);
        // A line break is added when the caller's script lacks a final one; otherwise its last
        // command would run into the dump command. The closing quit ends the program after both
        // files are requested.
        script << request.script << (request.script.empty() || request.script.back() == '\n' ? "" : "\n") << "dump "
               << dump.string() << "\nscreenshot " << outcome.screenshot.string() << "\nquit\n";
    }
    const std::vector<std::string> arguments = {"--offscreen",
                                                "--seed",
                                                std::to_string(request.seed),
                                                "--size",
                                                fmt::format("{}x{}", request.shape.width, request.shape.height),
                                                "--data-dir",
                                                data.string(),
                                                "--scene",
                                                request.scene,
                                                "--script",
                                                (request.folder / "script.txt").string()};
    const fs::path program = fs::path(PAIRWELL_BINARY_DIR) / "pairwell";
    const ChildProcess::Result run =
        ChildProcess::Run(program, arguments, request.folder / "output.txt", std::chrono::seconds(120));
    // Also catches a program that never started or was killed. A run stopped at the time limit
    // typically reads "exit -1, signal 9, timed out".
    if (!run.ExitedWith(0)) {
        outcome.error = fmt::format("{} at {} ({}x{}): exit {}, signal {}{}\n{}", request.scene, request.shape.name,
                                    request.shape.width, request.shape.height, run.exitCode, run.signal,
                                    run.timedOut ? ", timed out" : "", run.output);
        return outcome;
    }
    std::string error;
    outcome.screen = UiDumpReader::Read(dump, &error);
    if (!outcome.screen)
        outcome.error = fmt::format("{} at {}: no dump ({})\n{}", request.scene, request.shape.name, error,
                                    ReadAll(request.folder / "output.txt"));
    return outcome;
}

// Gives a script line ending in a line break, so several can be joined. A rectangle at 100, 200 of
// size 80 x 40 gives "tap 140 220". An unknown name gives empty text, which adds no command to a
// script.
std::string LayoutCheck::TapOn(const Node& screen, std::string_view name)
{
    const Node* target = UiDumpReader::Find(screen, name);
    if (target == nullptr)
        return "";
    const platform::Vector2 at = target->rect.center();
    return fmt::format("tap {:.0f} {:.0f}\n", at.x, at.y);
}

// Wraps the current process's own tree as a finished run, so both ways of obtaining a screen share
// one report.
std::string LayoutCheck::ReportOnScreen(const Rules& rules)
{
    return Report(Outcome{UiDump::Collect(), "", {}}, rules);
}

std::string LayoutCheck::Report(const Outcome& run, const Rules& rules)
{
    // A missing screen always yields some text, so it cannot pass for a layout without faults.
    if (!run.screen)
        return run.error.empty() ? "the run gave no screen" : run.error;
    std::string report;
    for (const std::string& fault : Faults(*run.screen, rules))
        report += fault + "\n";
    return report;
}

} // namespace pairwell::testsupport
