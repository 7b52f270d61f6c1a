#include "GameSceneFixture.h"

#include "flow/SurvivalGameController.h"
#include "platform/render/SdlRenderer.h"
#include "rules/History.h"
#include "rules/LineData.h"
#include "shell/Random.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <span>

namespace pairwell {
namespace {

using namespace scenetest;

// Window size in pixels. Both sizes used below are 9:16, which lets one scale, taken from the
// width, serve for the height too.
struct ScreenSize {
    int width, height;
};

// Each game scene mid-game on an offscreen phone screen, at phone and full size, checked by
// what a player would see where the UI dump says things are.
class GameScenesScreenshotTest : public GameSceneTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        // The base sets up the window layer and scenes first; seeding after it and before any
        // Enter gives each test's boards the same starting point.
        GameSceneTest::SetUp();
        // The same random boards every run, so a picture is the same picture.
        Random::Seed(1);
        m_Renderer = SdlRenderer::CreateOffscreen(GetParam().width, GetParam().height);
        ASSERT_NE(m_Renderer, nullptr);
        // The UI system gets a plain pointer while m_Renderer keeps ownership, so the renderer
        // must outlive the scene.
        UiSystem::Install(m_Renderer.get());
    }
    void TearDown() override
    {
        // The base goes first, while the renderer that the UI system points to still exists.
        GameSceneTest::TearDown();
        m_Renderer.reset();
    }

    // A game with a pair cleared and its animations over.
    void PlayOnePair(pairwell::Scene scene)
    {
        Enter(scene);
        // TapOnePair returns nothing when the board has no pair, so a size other than two ends the
        // helper here.
        ASSERT_EQ(TapOnePair().size(), 2u);
        LetAnimationsEnd();
    }

    void Capture(pairwell::Scene scene, const std::string& moment = "")
    {
        // Runs a frame so that the pixels read next show the current state. It does not renew the
        // dump; Tap, LetAnimationsEnd or Refresh must have done that.
        RunFrames(1);
        m_Frame = m_Renderer->ReadPixels();
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        // The moment keeps several pictures of one scene apart: "mid" at 540 by 960 ends the file
        // name in _mid_540x960.png, and no moment adds nothing.
        const std::string tag = moment.empty() ? std::string() : "_" + moment;
        m_Renderer->SaveScreenshot((folder / fmt::format("scene_{}{}_{}x{}.png", SceneName(scene), tag, GetParam().width,
                                                         GetParam().height))
                                       .string());
    }

    // Pixels of a rectangle (reference units) that pass the test.
    template <typename Test>
    int Count(const platform::RectF& r, Test test) const
    {
        // Edges are scaled and cut to whole pixels, with the far edge left out. At half scale a
        // rectangle at x 100, 60 wide, covers pixel columns 50 to 79.
        const float scale = Scale();
        int count = 0;
        for (int py = static_cast<int>(r.y * scale); py < static_cast<int>((r.y + r.h) * scale); ++py)
            for (int px = static_cast<int>(r.x * scale); px < static_cast<int>((r.x + r.w) * scale); ++px)
                if (test(m_Frame.Get(px, py)))
                    ++count;
        return count;
    }
    template <typename Test>
    int Count(const std::string& name, Test test) const
    {
        return Count(Node(name).rect, test);
    }

    // A share of the rectangle's pixels, so the thresholds hold at every screen size.
    float Share(const platform::RectF& r, int pixels) const
    {
        // A 200 by 100 rectangle has 5000 pixels at half scale, so 200 passing pixels give 0.04;
        // at full size it takes 800 of 20000 for the same share. The rectangle must have an area,
        // since it is the divisor.
        return static_cast<float>(pixels) / (r.w * r.h * Scale() * Scale());
    }
    float Share(const std::string& name, int pixels) const { return Share(Node(name).rect, pixels); }

    // All three channels must be high, so the blended edges of a glyph mostly fall out and the
    // white shares asked for below can be small.
    static bool IsWhite(Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
    float WhiteShare(const platform::RectF& r) const { return Share(r, Count(r, IsWhite)); }
    float WhiteShare(const std::string& name) const { return WhiteShare(Node(name).rect); }

    // Bright, saturated pixels: a digit in its colour.
    float ColouredShare(const std::string& name) const
    {
        // The brightest channel must pass 0.6 and lead the darkest by more than 0.25. A colour of
        // 0.9, 0.5, 0.4 counts; white has no spread and dark sky is not bright enough.
        return Share(name, Count(name, [](Color c) {
                         const float top = std::max({c.r, c.g, c.b});
                         return top > 0.6f && top - std::min({c.r, c.g, c.b}) > 0.25f;
                     }));
    }

    // The orange to pink of the one main action.
    static bool IsAccent(Color c) { return c.r > 0.85f && c.g > 0.25f && c.g < 0.65f && c.b > 0.15f && c.b < 0.65f; }
    float AccentShare(const platform::RectF& r) const { return Share(r, Count(r, IsAccent)); }

    static bool Near(Color a, Color b, float within)
    {
        // Each channel must be within the limit on its own, so one that is far off cannot be
        // evened out by the others. Alpha is not compared.
        return std::abs(a.r - b.r) < within && std::abs(a.g - b.g) < within && std::abs(a.b - b.b) < within;
    }

    // The object of that name inside the named one (names repeat across buttons and panels).
    const UiDump::Node& Within(const std::string& outer, const std::string& name) const
    {
        // Depth first from the outer object, which can itself match; the first hit wins. A plain
        // Node("Name") would return the first such label on the whole screen.
        const UiDump::Node* node = FindNode(Node(outer), name);
        if (node == nullptr) {
            ADD_FAILURE() << name << " is not inside " << outer;
            static const UiDump::Node none;
            return none;
        }
        return *node;
    }

    // 540 pixels across give 0.5, and 1080 give 1.
    float Scale() const { return static_cast<float>(GetParam().width) / 1080.0f; }
    Color PixelAt(platform::Vector2 reference) const
    {
        return m_Frame.Get(static_cast<int>(reference.x * Scale()), static_cast<int>(reference.y * Scale()));
    }
    // The tile of a cell, clear of its digit.
    Color TileOf(const platform::RectF& cell) const { return PixelAt({cell.x + 12.0f, cell.y + cell.h / 2.0f}); }

    // The mean colour of a rectangle: one star or glyph edge does not move it.
    Color Mean(const platform::RectF& r) const
    {
        Color sum(0.0f, 0.0f, 0.0f, 0.0f);
        // Count serves here as the walk over the pixels: the test adds each colour to the sum and
        // returns true, so the result is the number of pixels added.
        const int pixels = Count(r, [&sum](Color c) {
            sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, 0.0f);
            return true;
        });
        // A rectangle that covers no pixel gives black instead of a division by zero.
        const float n = static_cast<float>(std::max(pixels, 1));
        return {sum.r / n, sum.g / n, sum.b / n, 1.0f};
    }

    // The cells of the board on screen, each with its dumped rectangle and shown digit.
    std::vector<const UiDump::Node*> Cells() const
    {
        // The pointers lead into m_Screen, so use them before the next Refresh, which replaces the
        // dump.
        std::vector<const UiDump::Node*> cells;
        CollectCells(Node(GameSceneBuilder::BoardName), cells);
        return cells;
    }
    static void CollectCells(const UiDump::Node& node, std::vector<const UiDump::Node*>& cells)
    {
        // True only for names that start with "Cell ". The walk stops at a cell and does not look
        // among its children.
        if (node.name.rfind("Cell ", 0) == 0) {
            cells.push_back(&node);
            return;
        }
        for (const UiDump::Node& child : node.children)
            CollectCells(child, cells);
    }
    static std::string DigitOf(const UiDump::Node& cell)
    {
        const UiDump::Node* text = FindNode(cell, "Text");
        return text != nullptr && text->text ? *text->text : std::string();
    }

    // Whether the record holds a number, open or cleared, at the place a dumped cell shows.
    bool HoldsNumber(const UiDump::Node& cell) const
    {
        CellPos pos{};
        // Reverses CellName: "Cell 3-1" gives x 3 and y 1. A name without both numbers counts as
        // holding none.
        if (std::sscanf(cell.name.c_str(), "Cell %d-%d", &pos.x, &pos.y) != 2)
            return false;
        const CellData* data = game->m_History->CellAt(pos);
        // A place the record has no cell for counts as empty, like a cell without a value.
        return data != nullptr && data->HasValue();
    }

    // A place of the growing boards without a number is sky; a number stands on its tile.
    void ExpectSkyWhereNoNumberIs() const
    {
        int sky = 0;
        // Cells that reach below this line are skipped, because there the bar would be measured
        // instead of the board.
        const float barTop = Node("BottomUI").rect.y;
        for (const UiDump::Node* cell : Cells()) {
            const platform::RectF r = cell->rect;
            if (r.yMax() > barTop)
                continue; // under the bar
            // The sky is sampled in a strip at the left screen edge, at the cell's own height, so
            // the comparison needs no fixed sky colour and follows any change from top to bottom.
            const Color beside = Mean({0.0f, r.y, 16.0f, r.h});
            if (HoldsNumber(*cell)) {
                EXPECT_GT(Brightness(TileOf(r)), Brightness(beside) + 0.03f) << cell->name << " stands on its tile";
                continue;
            }
            EXPECT_TRUE(Near(Mean(r), beside, 0.04f)) << cell->name << " below the numbers is sky";
            ++sky;
        }
        // Without this the loop would pass on a board with no empty place in view. More than 9
        // asks for at least ten.
        EXPECT_GT(sky, 9) << "at least a row of empty places in view";
    }

    // A result panel as the player sees it: its card, its one accent action and the game's score.
    void ExpectResultCard(const std::string& panel, const std::string& mainAction) const
    {
        const platform::RectF card = Within(panel, "Card").rect;
        // Probes 24 units in from the left edge at half height, well away from the rounded
        // corners.
        EXPECT_TRUE(Near(PixelAt({card.x + 24.0f, card.center().y}), Theme::Window::Card, 0.08f)) << "the rounded card";
        EXPECT_GT(AccentShare(Within(panel, mainAction).rect), 0.4f) << mainAction << " is the accent action";
        // Looked up inside the panel because the game's own display has a ScoreText too.
        const UiDump::Node& score = Within(panel, "ScoreText");
        EXPECT_EQ(score.text, std::to_string(game->m_History->m_Score));
        // The game must have scored before its panel shows, so callers clear at least one pair
        // first.
        EXPECT_NE(score.text, "0");
        EXPECT_GT(WhiteShare(score.rect), 0.04f) << "the score in large white digits";
    }

    // A few pairs cleared, their points counted into the score, then a Hint on the board.
    void PlayMidGame(pairwell::Scene scene)
    {
        Enter(scene);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(TapOnePair().size(), 2u) << "pair " << i;
            LetAnimationsEnd();
        }
        Refresh();
    }

    void ShowHint()
    {
        Tap("HintPropBtn");
        RunFrames(FramesPerSecond / 2);
        Refresh();
    }

    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

    std::unique_ptr<SdlRenderer> m_Renderer;
    // Filled by Capture alone. After a change of scene it still holds the earlier picture until
    // the next Capture.
    Bitmap m_Frame;
};

TEST_P(GameScenesScreenshotTest, EachSceneShowsScoreTimePairsBadgeBoardAndTheBarOnTheNightSky)
{
    // Set before any scene is entered; the gold badge checked below belongs to an owner of the
    // pass.
    PlayerDataModule::Instance().SetTenPassIsGetPass(true);
    for (pairwell::Scene scene : {pairwell::Scene::Game, pairwell::Scene::DynamicGame, pairwell::Scene::SurvivalGame}) {
        SCOPED_TRACE(std::string(SceneName(scene)));
        PlayOnePair(scene);
        Capture(scene);

        EXPECT_GT(WhiteShare("ScoreText"), 0.04f) << "the score in large white digits";
        EXPECT_GT(WhiteShare("TimeText"), 0.03f) << "the play time";
        EXPECT_GT(WhiteShare("HintTipsText"), 0.01f) << "the pairs left";
        for (const char* button : {"PauseBtn", "StoreBtn", "AddBtn"})
            EXPECT_GT(WhiteShare(button), 0.015f) << button << " shows its white icon";
        for (const char* prop : {"UndoPropBtn", "ShufflePropBtn", "SwapPropBtn", "HintPropBtn"})
            EXPECT_GT(WhiteShare(prop), 0.01f) << prop << " shows its icon and name";

        const Color gold = Theme::Hud::MultiplierPill;
        const int badge = Count("ScoreSpeedObj", [gold](Color c) {
            return std::abs(c.r - gold.r) < 0.08f && std::abs(c.g - gold.g) < 0.08f && std::abs(c.b - gold.b) < 0.08f;
        });
        EXPECT_GT(Share("ScoreSpeedObj", badge), 0.4f) << "the pass owner's gold point bonus badge";

        // An open cell shows its digit in colour on a tile brighter than the sky around.
        const std::vector<CellPos> pair = PairingCells();
        // These two cells are still open and nothing has moved since Capture, so the picture shows
        // the first one's digit.
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_GT(ColouredShare(CellName(pair[0])), 0.03f) << "a digit in its colour";
        const Color tile = TileOf(Node(CellName(pair[0])).rect);
        EXPECT_GT(Brightness(tile), Brightness(Theme::Sky::Top)) << "the tile lifts the cell off the sky";

        // The sky shows at the top corners, above everything.
        const Color corner = m_Frame.Get(GetParam().width / 2, 2);
        // The sample is taken at the middle of the top edge, two pixels down.
        EXPECT_LT(Brightness(corner), 0.35f) << "a night sky";
        EXPECT_GT(corner.b, corner.r) << "deep blue-violet";
    }
}

TEST_P(GameScenesScreenshotTest, MidGameEachSceneShowsTheAccentAddTheScoreOnTopAndTheHintPairOverADimmedBar)
{
    for (pairwell::Scene scene : {pairwell::Scene::Game, pairwell::Scene::DynamicGame, pairwell::Scene::SurvivalGame}) {
        SCOPED_TRACE(std::string(SceneName(scene)));
        PlayMidGame(scene);
        Capture(scene, "mid");

        EXPECT_EQ(Node("ScoreText").text, std::to_string(game->m_History->m_Score));
        EXPECT_NE(Node("ScoreText").text, "0");
        EXPECT_GT(WhiteShare("ScoreText"), 0.04f) << "the score's digits in white";

        EXPECT_GT(AccentShare(Node("AddBtn").rect), 0.45f) << "Add is the large accent disc";
        const UiDump::Node& addName = Within("AddSlot", "Name");
        EXPECT_EQ(addName.text, "Add");
        EXPECT_GT(WhiteShare(addName.rect), 0.03f) << "its name in white";
        for (const char* prop : {"UndoPropBtn", "ShufflePropBtn", "SwapPropBtn", "HintPropBtn"})
            EXPECT_NEAR(addName.rect.center().y, Within(prop, "Name").rect.center().y, 1.0f)
                << "Add's name stands on the line of " << prop << "'s";

        // The pills sit in the top row between pause and shop.
        const platform::RectF pause = Node("PauseBtn").rect;
        const platform::RectF shop = Node("StoreBtn").rect;
        for (const char* pill : {"TimeText", "HintTipsText"}) {
            const platform::RectF value = Node(pill).rect;
            EXPECT_NEAR(value.center().y, pause.center().y, 10.0f) << pill;
            EXPECT_GT(value.x, pause.xMax()) << pill;
            EXPECT_LT(value.xMax(), shop.x) << pill;
        }

        const platform::RectF badge = Within("UndoPropBtn", "RedPoint").rect;
        const Color red = Theme::Button::Badge;
        EXPECT_GT(Share(badge, Count(badge, [red](Color c) { return Near(c, red, 0.1f); })), 0.3f)
            << "Undo, usable now, shows its red count badge";

        // While the Hint pair is shown, its mask covers the bar: the buttons look covered.
        const float litAdd = AccentShare(Node("AddBtn").rect);
        ShowHint();
        Capture(scene, "hint");
        int hinted = 0;
        for (const UiDump::Node* cell : Cells())
            hinted += Near(TileOf(cell->rect), Theme::Cell::HintTile, 0.12f) ? 1 : 0;
        EXPECT_EQ(hinted, 2) << "the Hint pair on its warm gold tiles";
        EXPECT_LT(AccentShare(Node("AddBtn").rect), litAdd / 2.0f) << "Add dimmed under the Hint mask";
        EXPECT_LT(Share(badge, Count(badge, [red](Color c) { return Near(c, red, 0.1f); })), 0.1f)
            << "Undo's badge dimmed under the Hint mask";
    }
}

// An armed Swap covers the other buttons of the bar with its mask: they look covered, so the
// player sees why they do not answer; Swap itself, which takes the swap back, stays bright.
TEST_P(GameScenesScreenshotTest, AnArmedSwapDimsTheButtonsItsMaskCoversButNotSwap)
{
    PlayOnePair(pairwell::Scene::Game);
    Capture(pairwell::Scene::Game, "swap_before");
    const float shuffle = WhiteShare("ShufflePropBtn");
    const float swap = WhiteShare("SwapPropBtn");
    ASSERT_GT(shuffle, 0.01f);
    Tap("SwapPropBtn");
    RunFrames(FramesPerSecond / 2);
    Refresh();
    Capture(pairwell::Scene::Game, "swap_armed");
    EXPECT_LT(WhiteShare("ShufflePropBtn"), shuffle / 3.0f) << "Shuffle under the mask";
    EXPECT_GT(WhiteShare("SwapPropBtn"), swap / 2.0f) << "Swap above it";
}

TEST_P(GameScenesScreenshotTest, AFreshClassicGameShowsDimmedDiscsAndSkyBelowItsRows)
{
    Enter(pairwell::Scene::Game);
    Capture(pairwell::Scene::Game, "fresh");

    const platform::RectF badge = Within("UndoPropBtn", "RedPoint").rect;
    const Color red = Theme::Button::Badge;
    const Color grey = Theme::Prop::BadgeDisabled;
    // The limit is wider here, 0.15, than the 0.1 used to prove red present, so even a faded red
    // would be caught. The grey check then shows that the badge is filled and not merely missing.
    EXPECT_LT(Share(badge, Count(badge, [red](Color c) { return Near(c, red, 0.15f); })), 0.02f)
        << "no red left on the badge of an Undo that cannot be used";
    EXPECT_GT(Share(badge, Count(badge, [grey](Color c) { return Near(c, grey, 0.1f); })), 0.3f)
        << "a filled grey badge, not a ring";

    // Add cannot be used before the first move: its disc stays, faded into the bar.
    const platform::RectF add = Node("AddBtn").rect;
    EXPECT_LT(AccentShare(add), 0.05f) << "not lit";
    // Three tenths of the width left of the centre lies inside the disc, whose edge is at five
    // tenths, and clear of the icon in the middle. On a disc 200 wide that is 60 units from the
    // centre.
    const Color face = PixelAt({add.center().x - add.w * 0.3f, add.center().y});
    EXPECT_GT(face.r, face.b + 0.1f) << "a faded accent disc, not a ring";

    ExpectSkyWhereNoNumberIs();
}

TEST_P(GameScenesScreenshotTest, ThePlacesOfAnUndoneAddGoBackToSky)
{
    Enter(pairwell::Scene::Game);
    // A move has to come first, because Add cannot be used on a fresh classic board.
    ASSERT_EQ(TapOnePair().size(), 2u);
    LetAnimationsEnd();
    const std::size_t rows = game->m_History->m_LineList.size();
    Tap("AddBtn");
    LetAnimationsEnd();
    // The Add must really have brought new rows, or the Undo would have no places to give back to
    // the sky.
    ASSERT_GT(game->m_History->m_LineList.size(), rows);
    Tap("UndoPropBtn");
    LetAnimationsEnd();
    Capture(pairwell::Scene::Game, "undone_add");
    ExpectSkyWhereNoNumberIs();
}

TEST_P(GameScenesScreenshotTest, AWonClassicGameShowsTheCompletionCardWithItsAccentButtonAndScore)
{
    std::vector<LineData> lines;
    const std::int32_t lastPair[] = {1, 9};
    lines.emplace_back(0, std::span<const std::int32_t>(lastPair));
    // Saved before Enter so that the scene goes on with this board. Its one row holds just 1 and
    // 9, so the single pair tapped below wins the game and also gives the score the card must
    // show.
    PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic),
                               History(std::move(lines)).ToSelfString(30));
    Enter(pairwell::Scene::Game);
    ASSERT_EQ(TapOnePair().size(), 2u);
    LetAnimationsEnd();
    Capture(pairwell::Scene::Game, "complete");

    ExpectResultCard("GameCompleteUI", "RestartBtn");
}

TEST_P(GameScenesScreenshotTest, AnAddThatDoesNotFitShowsTheLossCardWithTheAccentRevive)
{
    Enter(pairwell::Scene::SurvivalGame);
    // The pair gives the loss card a score other than 0, which ExpectResultCard asks for.
    ASSERT_EQ(TapOnePair().size(), 2u);
    LetAnimationsEnd();
    Tap("AddBtn");
    RunFrames(FramesPerSecond / 2);
    // RunFrames does not renew the dump, and the loss card came up after the one Tap took.
    Refresh();
    Capture(pairwell::Scene::SurvivalGame, "loss");

    ExpectResultCard("FailureUI", "ReviveVideoBtn");
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameScenesScreenshotTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // Names each run by its size, such as 540x960, so a failure tells
                             // which screen it happened on. GoogleTest allows only letters, digits
                             // and underscores here.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
