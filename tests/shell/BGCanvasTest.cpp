/*
 * Checks the background layer that outlives scene changes: its sky hue, moon icon, clouds, stars
 * and the energy it gathers over time. The base fixture builds one layer, and the tests drive it
 * through Show, DOScore, DOEnterAni and EnterScene, then step frames and read the hue or the
 * object tree. A score maps to a hue as score / 10000, with the upper half of the range turned
 * negative, so hues run from -0.5 to 0.5 and meet at the edge. The screenshot fixture adds an
 * offscreen renderer to the same set-up and compares pixels instead.
 */
#include "board/GameIcon.h"
#include "data/GameDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shell/BGCanvas.h"
#include "shell/HomeLayout.h"
#include "shell/Theme.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::Bitmap;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::SceneManager;
using platform::Vector2;

class BGCanvasTest : public testsupport::PlatformFixture {
protected:
    // Gives each test a fresh layer. m_Layer is a plain pointer that frees nothing, and it must
    // not be used once a test has destroyed the layer's object.
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_Layer = BGCanvas::Build();
    }

    // Loads a scene by name and runs until it is the active one.
    static void Enter(const std::string& scene)
    {
        SceneManager::Register(scene, [](platform::Scene&) {});
        SceneManager::LoadScene(scene);
        // The load need not finish at once, so up to ten frames are run for it. The assertion
        // after the loop turns a load that never completes into a failure instead of a hang.
        for (int i = 0; i < 10 && SceneManager::activeSceneName() != scene; ++i)
            RunFrames(1);
        ASSERT_EQ(SceneManager::activeSceneName(), scene);
    }

    // The hue after each of `frames` frames.
    std::vector<float> HueByFrame(int frames)
    {
        std::vector<float> hues;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            // Read after the frame, so element 0 is the hue after one frame and frame f sits at
            // index f - 1.
            hues.push_back(m_Layer->Hue());
        }
        return hues;
    }

    RectTransform* IconRect() const { return m_Layer->m_GameIconRect.Get(); }

    BGCanvas* m_Layer = nullptr;
};

TEST_F(BGCanvasTest, WhenCreatedItIsTheInstanceWithCloudsAndIconHiddenAndAHueOfItsOwn)
{
    EXPECT_EQ(BGCanvas::Instance(), m_Layer);
    EXPECT_FALSE(m_Layer->m_CloudObj->activeSelf());
    EXPECT_FALSE(m_Layer->m_GameIcon->gameObject()->activeSelf());
    platform::Image* sky = m_Layer->m_BGImage.Get();
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(m_Layer->m_BGMaterial, nullptr);
    // The image must draw with this very material object, or hue changes written to it would never
    // reach the sky.
    EXPECT_EQ(sky->sharedMaterial(), m_Layer->m_BGMaterial);
    EXPECT_TRUE(m_Layer->m_BGMaterial->HasProperty(BGCanvas::HueProperty));

    // A second layer's hue is its own.
    BGCanvas* other = BGCanvas::Build();
    // Tints only the second layer. The first staying at 0 shows that the two don't share a
    // material.
    other->Show(0.3f);
    EXPECT_FLOAT_EQ(m_Layer->Hue(), 0.0f);
    EXPECT_NE(other->m_BGMaterial, m_Layer->m_BGMaterial);
}

TEST_F(BGCanvasTest, SurvivesSceneLoadsAndClearsTheInstanceWhenDestroyed)
{
    Enter("Home");
    Enter("Game");
    EXPECT_EQ(BGCanvas::Instance(), m_Layer);
    GameObject::Destroy(m_Layer->gameObject());
    // A frame passes before the check, so the destruction need not be immediate.
    RunFrames(1);
    EXPECT_EQ(BGCanvas::Instance(), nullptr);
}

TEST_F(BGCanvasTest, ShowSetsTheHueAtOnce)
{
    m_Layer->Show(-0.25f);
    // No frame is run in between: Show has to write the material itself, not start an animation.
    EXPECT_FLOAT_EQ(m_Layer->m_BGMaterial->GetFloat("_Hue"), -0.25f);
}

// The background hue of a score whose hue is h (0 <= h <= 0.5, or negative past 5000).
int ScoreOfHue(float hue)
{
    // Undoes the wrap, then scales: 0.05 gives 500, and -0.1 becomes 0.9 and gives 9000. Rounding
    // keeps a float just under a whole number from losing a point.
    return static_cast<int>(std::lround((hue < 0.0f ? hue + 1.0f : hue) * 10000.0f));
}

// From 0.45 to 0.05 the hue does not run backwards. It climbs 0.05 to the edge at 0.5, goes on
// from -0.5 and climbs another 0.55, a turn of 0.6 in all. Each leg is eased on its own and gets
// time in proportion to its length.
TEST_F(BGCanvasTest, ScoreBehindTheHueWrapsThroughTheEdgeTakingTheTimeSharesOfTheDistances)
{
    const int score = ScoreOfHue(0.05f);
    ASSERT_FLOAT_EQ(GameDefine::GetScoreBGColor(score), 0.05f);
    const auto ease = [](float t) { return platform::Easing::Evaluate(platform::TweenManager::DefaultEase(), t); };
    for (const float time : {0.6f, 6.0f}) {
        SCOPED_TRACE(time);
        m_Layer->Show(0.45f);
        m_Layer->DOScore(score, time);
        const int frames = static_cast<int>(std::lround(time * 60.0f));
        // Two frames more than the animation needs, to show that the hue rests on its target
        // afterwards.
        const std::vector<float> hues = HueByFrame(frames + 2);
        // 0.05 of the 0.6 turn lies before the edge, 0.55 after it.
        const float toEdge = time * 0.05f / 0.6f;
        // For 0.6 s the edge comes at 0.05 s, frame 3 of 36; for 6 s it comes at 0.5 s, frame 30
        // of 360.
        const int edgeFrame = static_cast<int>(std::lround(toEdge * 60.0f));
        for (int f = 1; f <= frames; ++f) {
            const float t = static_cast<float>(f) / 60.0f;
            const float hue = hues[static_cast<std::size_t>(f - 1)];
            // Before the edge the first leg's formula holds, after it the second's. On the edge
            // frame itself the hue may read 0.5 or -0.5, the same colour, so only its size is
            // compared. At the last frame the second leg gives -0.5 + 0.55 = 0.05.
            if (f < edgeFrame)
                EXPECT_NEAR(hue, 0.45f + 0.05f * ease(t / toEdge), 2e-3f) << f;
            else if (f > edgeFrame)
                EXPECT_NEAR(hue, -0.5f + 0.55f * ease((t - toEdge) / (time - toEdge)), 2e-3f) << f;
            else
                EXPECT_NEAR(std::abs(hue), 0.5f, 2e-3f) << "at the edge " << f;
        }
        EXPECT_FLOAT_EQ(hues.back(), 0.05f);
        EXPECT_FLOAT_EQ(hues[static_cast<std::size_t>(frames - 1)], 0.05f);
    }
}

TEST_F(BGCanvasTest, ScoreAheadOfTheHueGoesStraightThere)
{
    m_Layer->Show(0.1f);
    m_Layer->DOScore(3000, 0.6f);
    // 0.6 s is 36 frames, so 40 cover the whole run from 0.1 to 0.3 and a short rest. The hue must
    // never step back on the way.
    const std::vector<float> hues = HueByFrame(40);
    for (std::size_t i = 1; i < hues.size(); ++i)
        EXPECT_GE(hues[i], hues[i - 1]) << i;
    EXPECT_GT(hues.front(), 0.1f);
    EXPECT_FLOAT_EQ(hues.back(), 0.3f);
}

TEST_F(BGCanvasTest, AScoreOfTheSameHueLeavesTheSkyAlone)
{
    // Not a full turn of the colour wheel for nothing.
    m_Layer->Show(0.2f);
    // 2000 / 10000 is the 0.2 already shown. Each frame is checked, since a full turn would also
    // end on 0.2.
    m_Layer->DOScore(2000, 0.6f);
    for (const float hue : HueByFrame(40))
        EXPECT_FLOAT_EQ(hue, 0.2f);
}

TEST_F(BGCanvasTest, EnterAnimationMovesToTheScoresHueAndReplacesARunningOne)
{
    // Heads for 0.4 over 5 s and is interrupted after six frames, a tenth of a second.
    m_Layer->DOScore(4000, 5.0f);
    RunFrames(6);
    const float before = m_Layer->Hue();
    m_Layer->DOEnterAni(2500, 0.5f);
    // 0.5 s is 30 frames, so index 29 is the first that must hold the target exactly, and index 10
    // is still on the way.
    const std::vector<float> hues = HueByFrame(31);
    EXPECT_GT(hues[10], before);
    EXPECT_LT(hues[10], 0.25f);
    EXPECT_FLOAT_EQ(hues[29], 0.25f);
    EXPECT_FLOAT_EQ(hues.back(), 0.25f);
    // 300 frames are 5 s, enough for the first animation to have reached 0.4 had it still been
    // alive.
    RunFrames(300);
    EXPECT_FLOAT_EQ(m_Layer->Hue(), 0.25f) << "the score animation was stopped";
}

TEST_F(BGCanvasTest, HueAnimationCarriesItsIdentifier)
{
    m_Layer->DOScore(3000, 0.6f);
    RunFrames(2);
    // Kill returns how many tweens it stopped. A target ahead of the hue needs a single leg, hence
    // exactly one.
    EXPECT_EQ(platform::TweenManager::Kill(BGCanvas::HueAniId), 1);
    const float stopped = m_Layer->Hue();
    // Longer than the 34 frames the animation had left, so a tween that survived would show.
    RunFrames(40);
    EXPECT_FLOAT_EQ(m_Layer->Hue(), stopped);
}

struct SceneCase {
    const char* scene;
    bool isHome;
    Vector2 anchor;
    Vector2 position;
};

TEST_F(BGCanvasTest, EnterScenePlacesTheIconAndShowsCloudsAndLightOnlyAtHome)
{
    // Home's moon crowns its column; in every other scene it hangs left of the score.
    const HomeLayout::Column home = HomeLayout::ColumnFor(1920.0f);
    // The spot's y is a distance down from the top, while anchored positions grow upwards, hence
    // the sign change.
    const Vector2 game{Theme::Moon::GameSpot.x, -Theme::Moon::GameSpot.y};
    const SceneCase cases[] = {
        {"Home", true, {0.5f, 1.0f}, {0.0f, -home.moonDrop}},
        {"Game", false, {0.5f, 1.0f}, game},
        {"DynamicGame", false, {0.5f, 1.0f}, game},
        {"SurvivalGame", false, {0.5f, 1.0f}, game},
        {"Guide", false, {0.5f, 1.0f}, game},
        {"FirstGame", false, {0.5f, 1.0f}, game},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        // A hue other than 0 set beforehand tells the two cases apart: home resets it to 0, the
        // other scenes leave 0.3 as it was.
        m_Layer->Show(0.3f);
        m_Layer->EnterScene(c.isHome);
        GameIcon* icon = m_Layer->m_GameIcon.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_EQ(icon->m_LightObj->activeSelf(), c.isHome);
        EXPECT_EQ(m_Layer->m_CloudObj->activeSelf(), c.isHome);
        // Equal minimum and maximum anchors pin the icon to one point, the middle of the top edge,
        // so it does not stretch with the screen.
        EXPECT_EQ(IconRect()->anchorMin(), c.anchor);
        EXPECT_EQ(IconRect()->anchorMax(), c.anchor);
        EXPECT_EQ(IconRect()->anchoredPosition(), c.position);
        EXPECT_FLOAT_EQ(m_Layer->Hue(), c.isHome ? 0.0f : 0.3f);
    }
}

// Over a board no star may show through a translucent tile: they gather above it. Home shows
// them where they were, but for those behind its translucent mode entries.
TEST_F(BGCanvasTest, OverABoardTheStarsShineOnlyAboveItAndHomeGetsThemBack)
{
    // Collects the active stars in child order. That steady order is what lets the last loop
    // compare stars by index.
    const auto starsOf = [this] {
        std::vector<RectTransform*> shining;
        GameObject* stars = m_Layer->m_StarsObj.Get();
        for (int i = 0; stars != nullptr && i < stars->transform()->childCount(); ++i) {
            GameObject* star = stars->transform()->GetChild(i)->gameObject();
            if (star->activeSelf())
                shining.push_back(RectTransform::Of(star->transform()));
        }
        return shining;
    };
    Enter("Home");
    m_Layer->EnterScene(true);
    const std::vector<RectTransform*> all = starsOf();
    EXPECT_GT(all.size(), static_cast<std::size_t>(Theme::Sky::StarCount) / 2);
    EXPECT_LT(all.size(), static_cast<std::size_t>(Theme::Sky::StarCount)) << "none behind the mode entries";
    const HomeLayout::Column column = HomeLayout::ColumnFor(1920.0f);
    for (RectTransform* star : all) {
        // Anchor y is 1 at the top, so this is the distance down in layout units: an anchor of
        // 0.75 lies 480 units below the top of 1920.
        const float drop = (1.0f - star->anchorMin().y) * 1920.0f;
        const bool inColumn = std::abs(star->anchorMin().x - 0.5f) * 1080.0f < Theme::Home::ModeSize.x / 2.0f;
        // A star is behind the entries only when it is inside their box both across and down.
        // Being in the column above or below them is allowed.
        EXPECT_FALSE(inColumn && std::abs(drop - column.modesDrop) < HomeLayout::ModesHeight() / 2.0f)
            << "a star behind the mode entries";
    }
    // Copied as values, because the pointers in the list would later give whatever anchors the
    // stars have by then.
    std::vector<Vector2> homeAnchors;
    for (RectTransform* star : all)
        homeAnchors.push_back(star->anchorMin());
    const float lowest = std::min_element(all.begin(), all.end(), [](auto* a, auto* b) {
                             return a->anchorMin().y < b->anchorMin().y;
                         })[0]->anchorMin().y;
    EXPECT_LT(lowest, 0.5f) << "home's stars fill the sky";

    Enter("Game");
    m_Layer->EnterScene(false);
    const std::vector<RectTransform*> above = starsOf();
    EXPECT_GE(above.size(), 5u) << "a few stars still twinkle";
    // The band is measured down from the top edge, so its lower limit as an anchor is 1 less its
    // share of 1920. The 0.001 allows for rounding.
    for (RectTransform* star : above)
        EXPECT_GE(star->anchorMin().y, 1.0f - Theme::Sky::GameStarBand / 1920.0f - 0.001f);

    Enter("Home");
    m_Layer->EnterScene(true);
    const std::vector<RectTransform*> back = starsOf();
    // Sizes must match before the loop indexes both lists.
    ASSERT_EQ(back.size(), homeAnchors.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i]->anchorMin(), homeAnchors[i]) << "star " << i << " is back in its place";
}

TEST_F(BGCanvasTest, HomeStopsATintStillRunningFromTheGame)
{
    Enter("Game");
    m_Layer->DOScore(3000, 0.6f);
    // Only 5 of the 36 frames have run when home is entered. The 60 frames after that would carry
    // a surviving tween to 0.3, so ending at 0 shows it was stopped and not just overwritten once.
    RunFrames(5);
    Enter("Home");
    m_Layer->EnterScene(true);
    RunFrames(60);
    EXPECT_FLOAT_EQ(m_Layer->Hue(), 0.0f);
}

TEST_F(BGCanvasTest, EnterSceneDrawsWithTheNewScenesMainCamera)
{
    // Unlike the empty scenes of Enter, this one builds a camera while loading, so EnterScene is
    // called only after the load has had its frames.
    SceneManager::Register("Game", [](platform::Scene&) {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
    });
    SceneManager::LoadScene("Game");
    RunFrames(3);
    m_Layer->EnterScene(false);
    // Checked first, because two null pointers would compare equal and pass the next line.
    ASSERT_NE(platform::Camera::main(), nullptr);
    EXPECT_EQ(m_Layer->m_Canvas->worldCamera.Get(), platform::Camera::main());
}

TEST_F(BGCanvasTest, MonthEnergyIsTheWholeMoonCyclesLessTheEggsFound)
{
    EXPECT_EQ(m_Layer->GetMonthEnergy(), 0);
    // Using energy when there is none must not leave a debt: the first full cycle below still
    // yields 1.
    m_Layer->UseMonthEnergy();
    // One frame with a very long time step stands for the wait. A cycle is 1680 s, so this stops
    // one second short.
    platform::Engine::RunFrame(1679.0f);
    EXPECT_EQ(m_Layer->GetMonthEnergy(), 0) << "no egg within the first 28 minutes";
    platform::Engine::RunFrame(1.0f);
    EXPECT_EQ(m_Layer->GetMonthEnergy(), 1);
    m_Layer->UseMonthEnergy();
    EXPECT_EQ(m_Layer->GetMonthEnergy(), 0);
    m_Layer->UseMonthEnergy();
    EXPECT_EQ(m_Layer->GetMonthEnergy(), 0) << "never below nothing";
    platform::Engine::RunFrame(2.0f * 1680.0f);
    // 5040 s have passed in all, three whole cycles. One was used, and the two uses at zero count
    // for nothing, so 2 remain.
    EXPECT_EQ(m_Layer->GetMonthEnergy(), 2);
}

// The sky drawn by SDL's software renderer at 540 x 960.
class BGCanvasScreenshotTest : public BGCanvasTest {
protected:
    void SetUp() override
    {
        // Made before the base set-up, so that a failure here stops before a layer is built.
        m_Screen = platform::SdlRenderer::CreateOffscreen(540, 960);
        ASSERT_NE(m_Screen, nullptr);
        BGCanvasTest::SetUp();
        platform::UiSystem::Install(m_Screen.get());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. The UI system holds a raw pointer to the screen, which
        // therefore is freed last.
        platform::UiSystem::Uninstall();
        BGCanvasTest::TearDown();
        m_Screen.reset();
    }

    Bitmap Shoot(const std::string& name)
    {
        // Draws a frame first, so that changes made since the last one are in the picture.
        RunFrames(1);
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / name).string());
        return m_Screen->ReadPixels();
    }

    // The screen pixel is clear of every star.
    bool Clear(int x, int y) const
    {
        GameObject* stars = m_Layer->gameObject()->FindChild("Stars");
        for (int i = 0; i < stars->childCount(); ++i) {
            const auto* rect = static_cast<const RectTransform*>(stars->GetChild(i)->transform());
            const Vector2 anchor = rect->anchorMin();
            // A star's centre comes from its anchor, with y flipped because pixel rows count
            // downwards. Both distances must be under 12 pixels to rule the spot out: for pixel
            // (30, 520) a star at (40, 510) does, one at (45, 520) does not. Hidden stars count
            // too, which only makes the test stricter.
            if (std::abs(anchor.x * 540.0f - static_cast<float>(x)) < 12.0f &&
                std::abs((1.0f - anchor.y) * 960.0f - static_cast<float>(y)) < 12.0f)
                return false;
        }
        return true;
    }

    std::unique_ptr<platform::SdlRenderer> m_Screen;
};

void ExpectColor(Color actual, Color expected, const std::string& what)
{
    // Six steps of an 8-bit channel, about 0.024. Alpha is not compared.
    constexpr float Tolerance = 6.0f / 255.0f;
    EXPECT_NEAR(actual.r, expected.r, Tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, Tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, Tolerance) << what;
}

TEST_F(BGCanvasScreenshotTest, SkyTurnsItsHueWithTheScore)
{
    Enter("Game");
    m_Layer->EnterScene(false);
    const Bitmap plain = Shoot("background_score_0.png");
    m_Layer->DOEnterAni(2500, 0.5f);
    // The 0.5 s animation takes 30 frames, so the hue has settled at 0.25 before the shot.
    RunFrames(40);
    const Bitmap tinted = Shoot("background_score_2500.png");

    // The expected colours come from applying the same hue effect directly to pixels of the
    // untinted shot, so no colour values are written down here.
    platform::Material quarterTurn(platform::MaterialEffect::HueShift);
    quarterTurn.SetFloat("_Hue", 0.25f);
    for (const int y : {520, 700, 940}) {
        // Stars would spoil the comparison, so the right side is used where one sits near the left
        // sample.
        const int x = Clear(30, y) ? 30 : 510;
        ASSERT_TRUE(Clear(x, y));
        const std::string where = std::to_string(x) + "," + std::to_string(y);
        // Untinted, the sky is the design's gradient: deep blue-violet, bluer at the top.
        const Color top = Theme::Sky::Top;
        const Color bottom = Theme::Sky::Bottom;
        const Color sky = plain.Get(x, y);
        // Smaller and larger are worked out here, so the check holds whichever end of the gradient
        // has more red.
        EXPECT_GE(sky.r, std::min(top.r, bottom.r) - 0.02f) << where;
        EXPECT_LE(sky.r, std::max(top.r, bottom.r) + 0.02f) << where;
        EXPECT_GT(sky.b, sky.r) << where;
        EXPECT_GT(sky.b, sky.g) << where;
        // Tinted, each pixel is the same pixel a quarter turn round the colour wheel.
        Bitmap expected(1, 1);
        expected.Set(0, 0, sky);
        quarterTurn.Apply(expected);
        ExpectColor(tinted.Get(x, y), expected.Get(0, 0), where);
    }
    EXPECT_GT(plain.Get(30, 940).r + plain.Get(30, 940).b, plain.Get(30, 520).r + plain.Get(30, 520).b)
        << "lighter towards the bottom";
}

TEST_F(BGCanvasScreenshotTest, HomeShowsTheMoonAndClouds)
{
    Enter("Home");
    m_Layer->EnterScene(true);
    const Bitmap home = Shoot("background_home.png");
    // A fresh start shows a young crescent lit on its left, near the icon's place on home
    // (0.778 of the height from the bottom; the swing moves it a little left).
    const int moonY = static_cast<int>(std::lround((1.0f - 0.778125f) * 960.0f));
    // The row works out as 0.221875 * 960 = 213. Column 200 falls on the lit left part, column 270
    // on the shadowed part.
    const Color lit = home.Get(200, moonY);
    EXPECT_GT(lit.r, 0.75f);
    EXPECT_GT(lit.g, 0.75f);
    const Color dark = home.Get(270, moonY);
    EXPECT_LT(dark.r + dark.g + dark.b, lit.r + lit.g + lit.b - 0.6f) << "the shadowed part";
    // The home picture is already held as its own bitmap, so changing scene now does not alter it.
    const Bitmap game = [&] {
        Enter("Game");
        m_Layer->EnterScene(false);
        return Shoot("background_game.png");
    }();
    // The cloud under the moon is gone in a game.
    ASSERT_TRUE(Clear(80, static_cast<int>(std::lround((1.0f - 0.71f) * 960.0f))));
    const int cloudY = static_cast<int>(std::lround((1.0f - 0.71f) * 960.0f));
    const Color withCloud = home.Get(80, cloudY);
    const Color without = game.Get(80, cloudY);
    // The sum of three channels need only rise by 0.03, under 8 steps of 255, so even a faint
    // cloud counts.
    EXPECT_GT(withCloud.r + withCloud.g + withCloud.b, without.r + without.g + without.b + 0.03f);
}

} // namespace
} // namespace pairwell
