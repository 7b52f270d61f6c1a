// The built program played as a player would, one run per step on one data folder: each run
// starts the program afresh (so every step also proves the game comes back as it was left),
// plays a script written from what the previous run's dumps showed, and ends with dumps and
// screenshots that the next step reads its targets from.

#include "app/UiDump.h"
#include "data/GameDefine.h"
#include "data/GameMode.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "rules/History.h"
#include "rules/SurvivalHistory.h"
#include "support/ChildProcess.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pairwell;
using testsupport::ChildProcess;
using testsupport::PngImage;
using testsupport::UiDumpReader;
using Node = UiDump::Node;
namespace fs = std::filesystem;

// Home takes a mode entry once the scene controller lets go of its first load, 0.5 s after
// home has appeared.
constexpr int HomeReady = 40;
// A game scene loads, lays out its board and shows the saved game.
constexpr int SceneReady = 40;
// A window's opening or closing animation.
constexpr int WindowMoves = 40;
// The points fly to the score and the score counts up to them.
constexpr int PointsLand = 110;
// Cell and row animations of a move.
constexpr int MoveEnds = 60;
constexpr int Moment = 15;
// The hinted pair lights up a moment after the tap.
constexpr int HintShows = 40;

constexpr float ReferenceWidth = 1080.0f;

// ---- The script of one run ------------------------------------------------------------------

class RunScript {
public:
    RunScript& Wait(int frames)
    {
        m_Text += fmt::format("wait {}\n", frames);
        return *this;
    }
    RunScript& Tap(const Node& target)
    {
        const platform::Vector2 at = target.rect.center();
        m_Text += fmt::format("tap {} {}\n", at.x, at.y);
        return *this;
    }
    RunScript& Back()
    {
        m_Text += "back\n";
        return *this;
    }
    // A dump and a screenshot of the next frame; the run hands them back in this order.
    RunScript& Look()
    {
        m_Text += fmt::format("dump {0}{1}.json\nscreenshot {0}{1}.png\nwait 1\n", FolderMark, m_Looks);
        ++m_Looks;
        return *this;
    }
    int Looks() const { return m_Looks; }
    // Looks are written into the run's folder as look0.json, look0.png, ...
    std::string Text(const fs::path& folder) const
    {
        std::string text = m_Text + "quit\n";
        const std::string prefix = (folder / "look").string();
        for (std::size_t at = text.find(FolderMark); at != std::string::npos; at = text.find(FolderMark, at))
            text.replace(at, std::string_view(FolderMark).size(), prefix);
        return text;
    }

private:
    static constexpr const char* FolderMark = "@look";
    std::string m_Text;
    int m_Looks = 0;
};

// What one Look saw.
struct Screen {
    Node ui;
    PngImage shot;
};

// ---- Reading a screen -----------------------------------------------------------------------

const Node* Find(const Node& root, std::string_view name)
{
    return UiDumpReader::Find(root, name);
}

std::string TextOf(const Node& root, std::string_view name)
{
    const Node* node = Find(root, name);
    return node != nullptr ? UiDumpReader::ShownText(*node).value_or("") : "<" + std::string(name) + " not shown>";
}

// A shown number; -1 for any other text, so a wrong screen fails its check instead of the run.
int Number(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The round button of a prop, the part that takes the tap.
const Node& PropButton(const Node& root, std::string_view prop)
{
    static const Node none;
    const Node* holder = Find(root, prop);
    const Node* button = holder != nullptr ? Find(*holder, "Btn") : nullptr;
    EXPECT_NE(button, nullptr) << prop << " is not on screen";
    return button != nullptr ? *button : none;
}

// The count on a prop's badge.
int PropCount(const Node& root, std::string_view prop)
{
    const Node* holder = Find(root, prop);
    return holder != nullptr ? Number(TextOf(*holder, "Count")) : -1;
}

const Node& Target(const Node& root, std::string_view name)
{
    static const Node none;
    const Node* node = Find(root, name);
    EXPECT_NE(node, nullptr) << name << " is not on screen";
    EXPECT_TRUE(node == nullptr || node->interactable) << name << " takes no tap";
    return node != nullptr ? *node : none;
}

// Names of everything that would take a tap, to tell that a key press changed nothing.
std::multiset<std::string> Tappable(const Node& root)
{
    std::multiset<std::string> names;
    for (const Node* node : UiDumpReader::FindAll(root, [](const Node& n) { return n.interactable; }))
        names.insert(node->name);
    return names;
}

// The windows open over the scene.
std::vector<std::string> Windows(const Node& root)
{
    std::vector<std::string> names;
    if (const Node* layer = Find(root, "UICanvas"))
        for (const Node& window : layer->children)
            names.push_back(window.name);
    return names;
}

struct ShownCell {
    CellPos pos;
    std::string text;
    bool faint = false; // the look of a cleared number
    bool gold = false;  // the look of a hinted cell
    Node node;

    int Value() const { return Number(text); }
};

// Bright digit strokes tell an open number; a cleared one is drawn faint, and the hinted pair
// sits on a warm gold tile. Only the middle of the cell counts, where the digit stands: the
// moon may hang over the top edge of the first row.
void ClassifyLook(const PngImage& shot, ShownCell& cell)
{
    const float scale = static_cast<float>(shot.Width()) / ReferenceWidth;
    const platform::RectF& r = cell.node.rect;
    int bright = 0;
    int warm = 0;
    int total = 0;
    for (int i = 5; i < 16; ++i)
        for (int j = 5; j < 16; ++j) {
            const PngImage::Rgb p = shot.At(static_cast<int>((r.x + r.w * static_cast<float>(i) / 20.0f) * scale),
                                            static_cast<int>((r.y + r.h * static_cast<float>(j) / 20.0f) * scale));
            bright += std::max({p.r, p.g, p.b}) > 170 ? 1 : 0;
            warm += p.r > 110 && p.r > p.b + 50 && p.g > p.b + 20 ? 1 : 0;
            ++total;
        }
    cell.gold = warm * 2 > total;
    cell.faint = !cell.gold && bright * 40 < total;
}

bool Inside(const platform::RectF& area, platform::Vector2 point)
{
    return point.x > area.x && point.x < area.x + area.w && point.y > area.y && point.y < area.y + area.h;
}

std::optional<CellPos> CellPosOf(const std::string& name)
{
    int x = 0;
    int y = 0;
    if (std::sscanf(name.c_str(), "Cell %d-%d", &x, &y) != 2)
        return std::nullopt;
    return CellPos{x, y};
}

// The cells with a number that are inside the board's window, by position.
std::map<CellPos, ShownCell> ShownBoard(const Screen& screen)
{
    std::map<CellPos, ShownCell> board;
    const Node* window = Find(screen.ui, "ShowRect");
    if (window == nullptr)
        return board;
    const auto isCell = [](const Node& n) { return n.name.rfind("Cell ", 0) == 0; };
    for (const Node* node : UiDumpReader::FindAll(*window, isCell)) {
        const auto pos = CellPosOf(node->name);
        const std::string text = UiDumpReader::ShownText(*node).value_or("");
        if (!pos || text.empty() || !Inside(window->rect, node->rect.center()))
            continue;
        ShownCell cell{*pos, text, false, false, *node};
        ClassifyLook(screen.shot, cell);
        board[*pos] = cell;
    }
    return board;
}

std::vector<ShownCell> OpenCells(const Screen& screen)
{
    std::vector<ShownCell> open;
    for (const auto& [pos, cell] : ShownBoard(screen))
        if (!cell.faint)
            open.push_back(cell);
    return open;
}

std::vector<int> OpenValues(const Screen& screen)
{
    std::vector<int> values;
    for (const ShownCell& cell : OpenCells(screen))
        values.push_back(cell.Value());
    return values;
}

std::string PairsLeftText(int pairs)
{
    return pairs >= 6 ? "5+" : std::to_string(pairs);
}

// ---- The playthrough ------------------------------------------------------------------------

class Playthrough : public ::testing::Test {
protected:
    Playthrough() : m_Folder("pairwell_playthrough"), m_Data(m_Folder / "data")
    {
        fs::create_directories(m_Data);
        // A player who has finished the first-game tutorial starts at home.
        WithPrefs([] { PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true); });
    }

    // The game as built beside the tests.
    static fs::path Program() { return fs::path(PAIRWELL_BINARY_DIR) / "pairwell"; }

    template <typename Action>
    void WithPrefs(Action action)
    {
        platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePrefsStore>(m_Data));
        action();
        platform::PlayerPrefs::Uninstall();
    }

    // Runs the program on the script; every Look comes back, and the run must end well and
    // log no error.
    std::vector<Screen> Run(const std::string& step, const RunScript& script)
    {
        const fs::path folder = m_Folder / step;
        fs::create_directories(folder);
        std::ofstream(folder / "script.txt") << script.Text(folder);
        const std::vector<std::string> arguments = {"--offscreen", "--seed", "20261224", "--data-dir", m_Data.string(),
                                                    "--script", (folder / "script.txt").string()};
        const ChildProcess::Result run =
            ChildProcess::Run(Program(), arguments, folder / "output.txt", std::chrono::seconds(300));
        EXPECT_TRUE(run.ExitedWith(0)) << step << ": exit " << run.exitCode << ", signal " << run.signal
                                       << (run.timedOut ? ", timed out" : "") << "\n" << run.output;
        for (const char* fault : {"[error]", "runtime error", "Sanitizer"})
            EXPECT_EQ(run.output.find(fault), std::string::npos) << step << " logged " << fault << ":\n" << run.output;
        return ReadLooks(folder, script.Looks());
    }

    static std::vector<Screen> ReadLooks(const fs::path& folder, int count)
    {
        std::vector<Screen> looks;
        for (int i = 0; i < count; ++i) {
            std::string error;
            auto ui = UiDumpReader::Read(folder / fmt::format("look{}.json", i), &error);
            auto shot = PngImage::Load(folder / fmt::format("look{}.png", i));
            EXPECT_TRUE(ui && shot) << folder << " look " << i << ": " << error;
            if (!ui || !shot)
                return {};
            looks.push_back({std::move(*ui), std::move(*shot)});
        }
        return looks;
    }

    // The saved game of a mode, read back through the game's own reader.
    std::unique_ptr<HistoryBase> Saved(GameMode mode)
    {
        std::string text;
        WithPrefs([&] { text = PlayerPrefsUtil::GetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, mode)); });
        EXPECT_FALSE(text.empty()) << "no saved game of " << GameModeName(mode);
        std::unique_ptr<HistoryBase> record;
        if (mode == GameMode::Survival)
            record = std::make_unique<SurvivalHistory>(text);
        else
            record = std::make_unique<History>(text);
        EXPECT_TRUE(record->IsReadable()) << text;
        return record;
    }

    // A run that starts the program and enters a mode from home.
    RunScript EnterMode(const char* entry) const
    {
        RunScript script;
        script.Wait(HomeReady).Tap(Target(m_Home, entry)).Wait(SceneReady).Look();
        return script;
    }

    Node m_Home;  // home as first seen, for its entries
    Node m_Pause; // the pause window as first seen, for its buttons
    test::TempFolder m_Folder;
    fs::path m_Data;
};

// ---- What a game screen must show -----------------------------------------------------------

// The board, the score and the pairs left are the saved game's.
void ExpectScreenShowsRecord(const Screen& screen, HistoryBase& record)
{
    const std::map<CellPos, ShownCell> board = ShownBoard(screen);
    std::size_t numbers = 0;
    for (const LineData& line : record.m_LineList)
        for (const CellData& cell : line.m_CellDataArray) {
            if (!cell.HasValue())
                continue;
            ++numbers;
            const auto shown = board.find(cell.m_Pos);
            if (shown == board.end()) {
                EXPECT_FALSE(cell.IsOpen()) << "open cell " << cell.m_Pos.x << "-" << cell.m_Pos.y << " is not shown";
                continue;
            }
            EXPECT_EQ(shown->second.Value(), cell.m_Value) << shown->second.node.name;
            EXPECT_EQ(shown->second.faint, cell.m_IsFind) << shown->second.node.name << " cleared mark";
        }
    EXPECT_LE(board.size(), numbers) << "the screen shows numbers the saved game does not have";
    EXPECT_EQ(TextOf(screen.ui, "ScoreText"), std::to_string(record.m_Score));
    EXPECT_EQ(TextOf(screen.ui, "HintTipsText"), PairsLeftText(record.GetCanHintNum()));
}

// The program started again shows the game as the last run left it.
void ExpectSameGame(const Screen& restored, const Screen& left)
{
    std::map<CellPos, std::pair<std::string, bool>> before;
    std::map<CellPos, std::pair<std::string, bool>> after;
    for (const auto& [pos, cell] : ShownBoard(left))
        before[pos] = {cell.text, cell.faint};
    for (const auto& [pos, cell] : ShownBoard(restored))
        after[pos] = {cell.text, cell.faint};
    EXPECT_EQ(after, before) << "the board is not restored";
    for (const char* text : {"ScoreText", "HintTipsText"})
        EXPECT_EQ(TextOf(restored.ui, text), TextOf(left.ui, text)) << text;
    for (const char* prop : {"UndoPropBtn", "ShufflePropBtn", "SwapPropBtn", "HintPropBtn"})
        EXPECT_EQ(PropCount(restored.ui, prop), PropCount(left.ui, prop)) << prop;
}

// A key press or a closed window left the scene as it was.
void ExpectUnchanged(const Screen& after, const Screen& before)
{
    EXPECT_EQ(Tappable(after.ui), Tappable(before.ui));
    EXPECT_EQ(Windows(after.ui), Windows(before.ui));
    EXPECT_EQ(OpenValues(after), OpenValues(before));
}

// Two open cells on screen that pair: equal or summing to ten, and linked by the rules.
std::pair<ShownCell, ShownCell> PairOnScreen(const Screen& screen, HistoryBase& record)
{
    const std::vector<ShownCell> open = OpenCells(screen);
    for (std::size_t i = 0; i < open.size(); ++i)
        for (std::size_t j = i + 1; j < open.size(); ++j) {
            const int a = open[i].Value();
            const int b = open[j].Value();
            if ((a == b || a + b == 10) && record.CheckIsNear(record.CellAt(open[i].pos), record.CellAt(open[j].pos)))
                return {open[i], open[j]};
        }
    ADD_FAILURE() << "no pair on screen";
    return {};
}

bool Faint(const Screen& screen, CellPos pos)
{
    const auto board = ShownBoard(screen);
    const auto cell = board.find(pos);
    return cell != board.end() && cell->second.faint;
}

void ExpectGameScene(const Screen& screen, const char* scene)
{
    EXPECT_NE(Find(screen.ui, scene), nullptr) << scene << " is not shown";
    EXPECT_EQ(Find(screen.ui, "HomeCanvas"), nullptr);
    for (const char* button : {"PauseBtn", "StoreBtn"})
        Target(screen.ui, button);
}

void ExpectHome(const Screen& screen)
{
    EXPECT_NE(Find(screen.ui, "HomeCanvas"), nullptr);
    EXPECT_EQ(Find(screen.ui, "GameCanvas"), nullptr);
    const std::pair<const char*, const char*> entries[] = {
        {"ClassicMode", "Classic"}, {"DynamicMode", "Dynamic"}, {"SurvivalMode", "Survival"}};
    for (const auto& [entry, title] : entries) {
        const Node& node = Target(screen.ui, entry);
        EXPECT_EQ(TextOf(node, "Name"), title);
    }
}

std::string TotalOn(const Screen& home, const char* entry)
{
    const Node* node = Find(home.ui, entry);
    return node != nullptr ? TextOf(*node, "Total") : "";
}

// ---- The walk -------------------------------------------------------------------------------

// One mode as the walk meets it.
struct ModeCase {
    const char* step;
    const char* entry; // on home
    const char* scene;
    GameMode mode;
};

constexpr ModeCase Classic{"classic", "ClassicMode", "Game", GameMode::Classic};
constexpr ModeCase Dynamic{"dynamic", "DynamicMode", "DynamicGame", GameMode::Dynamic};
constexpr ModeCase Survival{"survival", "SurvivalMode", "SurvivalGame", GameMode::Survival};

class PlaythroughTest : public Playthrough {
protected:
    // Home, and the back key there changes nothing.
    void VisitHome()
    {
        RunScript script;
        script.Wait(HomeReady).Look().Back().Wait(Moment).Look();
        const auto looks = Run("home", script);
        ASSERT_EQ(looks.size(), 2u);
        ExpectHome(looks[0]);
        for (const ModeCase& c : {Classic, Dynamic, Survival})
            EXPECT_EQ(TotalOn(looks[0], c.entry), "Total : 0");
        EXPECT_TRUE(Windows(looks[0].ui).empty());
        ExpectUnchanged(looks[1], looks[0]);
        m_Home = looks[0].ui;
    }

    // A new game of the mode; the back key in it changes nothing. Dynamic and Survival first
    // show the card that explains them, which the back key puts away.
    Screen StartMode(const ModeCase& c)
    {
        RunScript script = EnterMode(c.entry);
        const bool explained = c.mode != GameMode::Classic;
        if (explained)
            script.Back().Wait(WindowMoves).Look();
        script.Back().Wait(Moment).Look();
        auto looks = Run(std::string(c.step) + "-new", script);
        if (looks.size() != (explained ? 3u : 2u))
            return {};
        if (explained) {
            EXPECT_EQ(Windows(looks[0].ui), std::vector<std::string>{"ModeIntroDialog"}) << "no card on the first entry";
            looks.erase(looks.begin());
            EXPECT_TRUE(Windows(looks[0].ui).empty()) << "the back key leaves the card open";
        }
        ExpectGameScene(looks[0], c.scene);
        EXPECT_EQ(TextOf(looks[0].ui, "ScoreText"), "0");
        for (const auto& [pos, cell] : ShownBoard(looks[0]))
            EXPECT_FALSE(cell.faint) << cell.node.name << " of a new game looks cleared";
        ExpectUnchanged(looks[1], looks[0]);
        ExpectScreenShowsRecord(looks[1], *Saved(c.mode));
        return std::move(looks[1]);
    }

    // Runs a step that enters the mode again; its first Look must show the game as it was left.
    std::vector<Screen> Resume(const ModeCase& c, const char* step, const Screen& left, const RunScript& script)
    {
        auto looks = Run(std::string(c.step) + "-" + step, script);
        if (!looks.empty()) {
            ExpectGameScene(looks[0], c.scene);
            ExpectSameGame(looks[0], left);
        }
        return looks;
    }

    static void TapPair(RunScript& script, const std::pair<ShownCell, ShownCell>& pair)
    {
        script.Tap(pair.first.node).Tap(pair.second.node);
    }

    // Through the pause window's Home button; whatever home opens then, the back key closes.
    void GoHome(RunScript& script, const Screen& game) const
    {
        script.Tap(Target(game.ui, "PauseBtn")).Wait(WindowMoves);
        script.Tap(PauseButton("HomeBtn")).Wait(SceneReady).Look().Back().Wait(WindowMoves).Look();
    }

    const Node& PauseButton(const char* name) const
    {
        const Node* window = Find(m_Pause, "PauseDialog");
        return Target(window != nullptr ? *window : m_Pause, name);
    }

    // Home after a game: its entry totals the points of the game, and nothing stays open.
    void ExpectHomeAfter(const Screen& home, const Screen& closed, const ModeCase& c, int score)
    {
        ExpectHome(home);
        EXPECT_EQ(TotalOn(home, c.entry), fmt::format("Total : {}", score));
        ExpectHome(closed);
        EXPECT_TRUE(Windows(closed.ui).empty()) << "the back key leaves a window open at home";
    }

public:
    // The steps of a game of Classic, each one run of the program on what the last one left.
    Screen ClassicPairAndUndo(const Screen& left);
    Screen ClassicHint(const Screen& left);
    Screen ClassicShuffle(const Screen& left);
    Screen ClassicSwapAndAdd(const Screen& left);
    Screen ClassicPause(const Screen& left);
    void ClassicResumeAndHome(const Screen& left);
    void PairAndHome(const ModeCase& c, const Screen& left);
};

void ExpectStandardOpening(const Screen& screen)
{
    const std::vector<int> opening = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7, 1, 8, 1, 9};
    EXPECT_EQ(OpenValues(screen), opening);
}

// A pair cleared, taken back by Undo (which keeps the points), and cleared again.
Screen PlaythroughTest::ClassicPairAndUndo(const Screen& left)
{
    const auto pair = PairOnScreen(left, *Saved(GameMode::Classic));
    RunScript script = EnterMode(Classic.entry);
    TapPair(script, pair);
    script.Wait(PointsLand).Look().Tap(PropButton(left.ui, "UndoPropBtn")).Wait(MoveEnds).Look();
    TapPair(script, pair);
    script.Wait(PointsLand).Look();
    auto looks = Resume(Classic, "pair-undo", left, script);
    if (looks.size() != 4u)
        return {};
    const Screen& cleared = looks[1];
    const Screen& undone = looks[2];
    const Screen& again = looks[3];
    EXPECT_TRUE(Faint(cleared, pair.first.pos) && Faint(cleared, pair.second.pos)) << "the tapped pair is not cleared";
    const int points = Number(TextOf(cleared.ui, "ScoreText"));
    EXPECT_GT(points, 0);
    EXPECT_TRUE(PropButton(cleared.ui, "UndoPropBtn").interactable) << "a cleared pair cannot be taken back";

    EXPECT_EQ(OpenValues(undone), OpenValues(left)) << "Undo does not bring the pair back";
    EXPECT_EQ(TextOf(undone.ui, "ScoreText"), std::to_string(points)) << "Undo must keep the points";
    EXPECT_EQ(PropCount(undone.ui, "UndoPropBtn"), PropCount(left.ui, "UndoPropBtn") - 1);

    EXPECT_TRUE(Faint(again, pair.first.pos) && Faint(again, pair.second.pos));
    EXPECT_GT(Number(TextOf(again.ui, "ScoreText")), points) << "points only grow";
    auto saved = Saved(GameMode::Classic);
    EXPECT_EQ(saved->m_StepList.size(), 1u) << "Undo takes its move off the saved moves";
    ExpectScreenShowsRecord(again, *saved);
    return std::move(looks[3]);
}

// Hint lights up a pair the rules would clear, and costs one hint.
Screen PlaythroughTest::ClassicHint(const Screen& left)
{
    RunScript script = EnterMode(Classic.entry);
    script.Tap(PropButton(left.ui, "HintPropBtn")).Wait(HintShows).Look();
    auto looks = Resume(Classic, "hint", left, script);
    if (looks.size() != 2u)
        return {};
    const Screen& hinted = looks[1];
    std::vector<ShownCell> gold;
    for (const auto& [pos, cell] : ShownBoard(hinted))
        if (cell.gold)
            gold.push_back(cell);
    auto saved = Saved(GameMode::Classic);
    if (gold.size() != 2u) {
        ADD_FAILURE() << gold.size() << " cells look hinted";
        return {};
    }
    const int a = gold[0].Value();
    const int b = gold[1].Value();
    EXPECT_TRUE(a == b || a + b == 10) << gold[0].node.name << " and " << gold[1].node.name;
    EXPECT_TRUE(saved->CheckIsNear(saved->CellAt(gold[0].pos), saved->CellAt(gold[1].pos)));
    EXPECT_EQ(PropCount(hinted.ui, "HintPropBtn"), PropCount(left.ui, "HintPropBtn") - 1);
    ExpectScreenShowsRecord(hinted, *saved);
    return std::move(looks[1]);
}

// The numbers on the board with their cleared marks, by place and as a heap.
struct BoardNumbers {
    std::vector<CellPos> places;
    std::vector<std::pair<int, bool>> numbers;
};

BoardNumbers NumbersOf(const Screen& screen)
{
    BoardNumbers board;
    for (const auto& [pos, cell] : ShownBoard(screen)) {
        board.places.push_back(pos);
        board.numbers.emplace_back(cell.Value(), cell.faint);
    }
    return board;
}

// A pair, then Shuffle: the numbers, cleared ones too, trade places among the places they had.
Screen PlaythroughTest::ClassicShuffle(const Screen& left)
{
    RunScript script = EnterMode(Classic.entry);
    TapPair(script, PairOnScreen(left, *Saved(GameMode::Classic)));
    script.Wait(PointsLand).Look().Tap(PropButton(left.ui, "ShufflePropBtn")).Wait(MoveEnds).Look();
    auto looks = Resume(Classic, "shuffle", left, script);
    if (looks.size() != 3u)
        return {};
    BoardNumbers before = NumbersOf(looks[1]);
    BoardNumbers after = NumbersOf(looks[2]);
    EXPECT_EQ(after.places, before.places);
    EXPECT_NE(after.numbers, before.numbers) << "Shuffle left every number in place";
    std::sort(before.numbers.begin(), before.numbers.end());
    std::sort(after.numbers.begin(), after.numbers.end());
    EXPECT_EQ(after.numbers, before.numbers) << "Shuffle changed the numbers themselves";
    EXPECT_EQ(PropCount(looks[2].ui, "ShufflePropBtn"), PropCount(left.ui, "ShufflePropBtn") - 1);
    ExpectScreenShowsRecord(looks[2], *Saved(GameMode::Classic));
    return std::move(looks[2]);
}

// Two open cells of different numbers.
std::pair<ShownCell, ShownCell> SwapOnScreen(const Screen& screen)
{
    const std::vector<ShownCell> open = OpenCells(screen);
    for (std::size_t i = 1; i < open.size(); ++i)
        if (open[i].Value() != open[0].Value())
            return {open[0], open[i]};
    ADD_FAILURE() << "no two different numbers on screen";
    return {};
}

// Swap armed, two cells exchanged; then Add writes the open numbers once more after the last.
Screen PlaythroughTest::ClassicSwapAndAdd(const Screen& left)
{
    const auto swap = SwapOnScreen(left);
    RunScript script = EnterMode(Classic.entry);
    script.Tap(PropButton(left.ui, "SwapPropBtn")).Wait(Moment).Look();
    TapPair(script, swap);
    script.Wait(MoveEnds).Look().Tap(Target(left.ui, "AddBtn")).Wait(MoveEnds).Look();
    auto looks = Resume(Classic, "swap-add", left, script);
    if (looks.size() != 4u)
        return {};
    EXPECT_NE(Find(looks[1].ui, "SwapUseImage"), nullptr) << "Swap does not show it is armed";

    const Screen& swapped = looks[2];
    auto board = ShownBoard(swapped);
    EXPECT_EQ(board[swap.first.pos].Value(), swap.second.Value());
    EXPECT_EQ(board[swap.second.pos].Value(), swap.first.Value());
    EXPECT_EQ(Find(swapped.ui, "SwapUseImage"), nullptr) << "Swap stays armed after its two cells";
    EXPECT_EQ(PropCount(swapped.ui, "SwapPropBtn"), PropCount(left.ui, "SwapPropBtn") - 1);

    const Screen& added = looks[3];
    std::vector<int> twice = OpenValues(swapped);
    const std::vector<int> once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(OpenValues(added), twice) << "Add writes every open number once more after the last";
    ExpectScreenShowsRecord(added, *Saved(GameMode::Classic));
    return std::move(looks[3]);
}

// The back key changes nothing in a game; the pause window opens from its button and the back
// key closes it again.
Screen PlaythroughTest::ClassicPause(const Screen& left)
{
    RunScript script = EnterMode(Classic.entry);
    script.Back().Wait(Moment).Look();
    script.Tap(Target(left.ui, "PauseBtn")).Wait(WindowMoves).Look().Back().Wait(WindowMoves).Look();
    auto looks = Resume(Classic, "pause", left, script);
    if (looks.size() != 4u)
        return {};
    ExpectUnchanged(looks[1], looks[0]);
    const Screen& paused = looks[2];
    EXPECT_EQ(Windows(paused.ui), std::vector<std::string>{"PauseDialog"});
    m_Pause = paused.ui;
    for (const char* button : {"ResumeBtn", "CloseBtn", "RestartBtn", "HomeBtn"})
        PauseButton(button);
    ExpectUnchanged(looks[3], looks[0]);
    ExpectScreenShowsRecord(looks[3], *Saved(GameMode::Classic));
    return std::move(looks[3]);
}

// Resume and the close button each close the pause window; Home leaves the game for home,
// which totals its points.
void PlaythroughTest::ClassicResumeAndHome(const Screen& left)
{
    RunScript script = EnterMode(Classic.entry);
    for (const char* button : {"ResumeBtn", "CloseBtn"})
        script.Tap(Target(left.ui, "PauseBtn")).Wait(WindowMoves).Tap(PauseButton(button)).Wait(WindowMoves).Look();
    GoHome(script, left);
    auto looks = Resume(Classic, "resume-home", left, script);
    if (looks.size() != 5u)
        return;
    ExpectUnchanged(looks[1], looks[0]);
    ExpectUnchanged(looks[2], looks[0]);
    auto saved = Saved(GameMode::Classic);
    ExpectScreenShowsRecord(looks[2], *saved);
    ExpectHomeAfter(looks[3], looks[4], Classic, saved->m_Score);
}

// Dynamic and Survival: a pair cleared, then home.
void PlaythroughTest::PairAndHome(const ModeCase& c, const Screen& left)
{
    RunScript script = EnterMode(c.entry);
    TapPair(script, PairOnScreen(left, *Saved(c.mode)));
    script.Wait(PointsLand).Look();
    GoHome(script, left);
    auto looks = Resume(c, "pair-home", left, script);
    if (looks.size() != 4u)
        return;
    const Screen& cleared = looks[1];
    EXPECT_EQ(OpenValues(cleared).size() + 2, OpenValues(left).size()) << "the pair is not cleared";
    auto saved = Saved(c.mode);
    EXPECT_GT(saved->m_Score, 0);
    ExpectScreenShowsRecord(cleared, *saved);
    ExpectHomeAfter(looks[2], looks[3], c, saved->m_Score);
}

TEST_F(PlaythroughTest, APlayerVisitsEveryScreenAndEachSavedGameIsWhatTheScreenShowed)
{
    ASSERT_TRUE(fs::exists(Program())) << Program() << " is not built";
    VisitHome();
    ASSERT_FALSE(HasFailure());

    Screen classic = StartMode(Classic);
    ExpectStandardOpening(classic);
    for (Screen (PlaythroughTest::*step)(const Screen&) :
         {&PlaythroughTest::ClassicPairAndUndo, &PlaythroughTest::ClassicHint, &PlaythroughTest::ClassicShuffle,
          &PlaythroughTest::ClassicSwapAndAdd, &PlaythroughTest::ClassicPause}) {
        ASSERT_FALSE(HasFailure());
        classic = (this->*step)(classic);
    }
    ASSERT_FALSE(HasFailure());
    ClassicResumeAndHome(classic);

    for (const ModeCase& c : {Dynamic, Survival}) {
        SCOPED_TRACE(c.step);
        ASSERT_FALSE(HasFailure());
        const Screen fresh = StartMode(c);
        ASSERT_FALSE(HasFailure());
        PairAndHome(c, fresh);
    }
}

TEST(UiDumpReaderTest, ADumpReadsBackAsTheTreeItWasWrittenFrom)
{
    Node root;
    root.name = "Screen";
    root.rect = {0, 0, 1080, 1920};
    Node button;
    button.name = "Pause \"Btn\"";
    button.rect = {36.5f, 60, 136, 136};
    button.interactable = true;
    button.text = "line\tone\n";
    root.children.push_back(button);
    root.children.push_back(Node{"Empty", {1, 2, 3, 4}, false, std::nullopt, {}});

    const auto read = UiDumpReader::Parse(UiDump::ToJson(root));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->children.size(), 2u);
    const Node& back = read->children[0];
    EXPECT_EQ(back.name, button.name);
    EXPECT_FLOAT_EQ(back.rect.x, 36.5f);
    EXPECT_TRUE(back.interactable);
    EXPECT_EQ(back.text, button.text);
    EXPECT_EQ(UiDumpReader::Find(*read, "Empty")->rect.h, 4.0f);
    EXPECT_FALSE(read->children[1].text);
}

TEST(UiDumpReaderTest, WhatIsNoDumpIsRefusedWithAReason)
{
    for (const char* text : {"", "[1, 2]", "{\"name\": \"A\"}", "{\"name\": \"A\", \"rect\": [1, 2, 3, \"4\"]}",
                             "{\"name\": \"A\", \"rect\": [1, 2, 3, 4], \"children\": [{\"rect\": [0, 0, 1, 1]}]}"}) {
        std::string error;
        EXPECT_FALSE(UiDumpReader::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
