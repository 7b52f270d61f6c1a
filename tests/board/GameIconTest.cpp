#include "board/GameIcon.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pairwell {
namespace {

using platform::GameObject;

class GameIconTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        GameObject* layer = GameObject::Create<platform::RectTransform>("Layer");
        layer->AddComponent<platform::Canvas>();
        m_Icon = GameIcon::Build(layer);
    }

    // Lets `seconds` pass: one long frame, then an ordinary one.
    static void RunFor(float seconds)
    {
        platform::Engine::RunFrame(seconds - platform::Time::FixedFrame);
        RunFrames(1);
    }

    float Range() const { return m_Icon->m_MoonImage->material()->GetFloat(GameIcon::RangeProperty); }
    float MoonAngle() const { return m_Icon->m_MoonImage->transform()->localEulerAngles().z; }
    float CenterAngle() const { return m_Icon->m_MoonCenterRect->localEulerAngles().z; }

    GameIcon* m_Icon = nullptr;
};

TEST_F(GameIconTest, FirstFrameSetsTheCycleGivesTheMoonItsOwnMaterialAndPlaysTheSparkles)
{
    const auto shared = m_Icon->m_MoonImage->sharedMaterial();
    m_Icon->m_Cycle = 10.0f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(m_Icon->m_Cycle, 1680.0f);
    EXPECT_NE(m_Icon->m_MoonImage->sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->GetFloat(GameIcon::RangeProperty), 0.0f) << "the template's material is untouched";
    EXPECT_TRUE(m_Icon->m_StarEffect->isEmitting());
}

struct PoseCase {
    float t;
    float centerAngle;
    float moonAngle;
    float range;
};

TEST_F(GameIconTest, MoonFollowsTheCycleFromCrescentToFullAndBack)
{
    // p = ((t + 240) mod 1680) / 1680; centre lerp(21, -21, p); q = lerp(-1, 1, p).
    const PoseCase cases[] = {
        {1.0f / 60.0f, 15.0f, 5.0f, 2.0f * 240.0f / 1680.0f}, // the first frame: a young crescent
        {180.0f, 10.5f, 20.0f - 10.5f, 0.5f},                // p = 0.25
        {600.0f, 0.0f, 20.0f, 1.0f},                         // full: q = 0
        {1020.0f, -10.5f, -20.0f + 10.5f, -0.5f},            // p = 0.75, waning
        {1440.0f, 21.0f, 20.0f - 21.0f, 0.0f},               // new moon again
        {1680.0f + 600.0f, 0.0f, 20.0f, 1.0f},               // the next cycle
    };
    RunFrames(1);
    float now = 1.0f / 60.0f;
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.t);
        if (c.t > now)
            RunFor(c.t - now);
        now = c.t;
        EXPECT_NEAR(CenterAngle(), c.centerAngle, 0.01f);
        EXPECT_NEAR(MoonAngle(), c.moonAngle, 0.01f);
        EXPECT_NEAR(Range(), c.range, 1e-3f);
    }
}

TEST_F(GameIconTest, MonthCycleCountsWholeCyclesSinceTheAppStarted)
{
    struct Case {
        float t;
        int cycles;
    };
    const Case cases[] = {{0.0f, 0}, {1679.5f, 0}, {1680.0f, 1}, {3359.0f, 1}, {3360.0f, 2}, {10080.5f, 6}};
    float now = 0.0f;
    for (const Case& c : cases) {
        if (c.t > now)
            platform::Engine::RunFrame(c.t - now);
        now = c.t;
        EXPECT_EQ(m_Icon->GetMonthCycle(), c.cycles) << c.t;
    }
}

TEST_F(GameIconTest, PhasePictureIsReusedUntilThePhaseVisiblyChanges)
{
    platform::NullRenderer renderer;
    const auto texture = [&] {
        return renderer.SpriteTexture(*m_Icon->m_MoonImage->sprite, 150, 150, 0.5f, m_Icon->m_MoonImage->material());
    };
    RunFor(100.0f);
    const auto* first = texture();
    RunFor(0.5f);
    EXPECT_EQ(texture(), first) << "half a second later the moon looks the same";
    RunFor(30.0f);
    EXPECT_NE(texture(), first);
}

TEST_F(GameIconTest, HiddenAndShownAgainTheMoonStillFollowsTime)
{
    RunFrames(1);
    m_Icon->gameObject()->SetActive(false);
    RunFor(180.0f - 2.0f / 60.0f);
    m_Icon->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(Range(), 0.5f, 1e-3f) << "a quarter through the cycle at t = 180";
}

TEST_F(GameIconTest, LightCanBeSwitchedOffAndOn)
{
    m_Icon->SetLightActive(false);
    EXPECT_FALSE(m_Icon->m_LightObj->activeSelf());
    m_Icon->SetLightActive(true);
    EXPECT_TRUE(m_Icon->m_LightObj->activeSelf());
}

TEST_F(GameIconTest, ACycleOfNothingFallsBackToTheDesignLength)
{
    m_Icon->m_Cycle = 0.0f;
    platform::Engine::RunFrame(1700.0f);
    EXPECT_EQ(m_Icon->GetMonthCycle(), 1);
}

} // namespace
} // namespace pairwell
