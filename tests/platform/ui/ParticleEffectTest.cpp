/*
 * Plays a 12-particle burst through simulated frames and checks how many particles are alive and
 * drawn at chosen moments. Make builds the effect without starting it, so each test decides when
 * to play, stop or freeze it.
 */
#include "UiTestScene.h"

#include "platform/ui/ParticleEffect.h"

namespace pairwell::uitest {
namespace {

class ParticleEffectTest : public UiTest {
protected:
    ParticleEffect* Make()
    {
        GameObject* canvas = MakeCanvas("Canvas");
        RectTransform* rt = MakeRect("Sparks", canvas, {0, 0}, {10, 10});
        auto* fx = rt->gameObject()->AddComponent<ParticleEffect>();
        fx->burstCount = 12;
        // Particles live for half the duration, which leaves an empty gap before a looping effect
        // bursts again.
        fx->lifetime = 0.5f;
        fx->duration = 1.0f;
        return fx;
    }
};

TEST_F(ParticleEffectTest, PlaysOnceAndDiesOut)
{
    ParticleEffect* fx = Make();
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    RunFrames(1);
    EXPECT_EQ(fx->particleCount(), 12);
    EXPECT_EQ(renderer.quadsThisFrame(), 12);
    RunFrames(30); // past the particles' life
    EXPECT_EQ(fx->particleCount(), 0);
    RunFrames(40); // past the duration: no second burst
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleEffectTest, LoopBurstsEveryDurationUntilStopped)
{
    ParticleEffect* fx = Make();
    fx->loop = true;
    fx->Play();
    // At 60 frames a second this is just past 1 s: the first burst died at 0.5 s, so the 12
    // counted are new.
    RunFrames(61);
    EXPECT_EQ(fx->particleCount(), 12); // the second burst
    fx->Stop();
    RunFrames(61);
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    // Passing true removes the living particles at once, with no frame needed.
    fx->Stop(true);
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(ParticleEffectTest, FrozenTimeFreezesParticles)
{
    ParticleEffect* fx = Make();
    fx->Play();
    Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_EQ(fx->particleCount(), 12);
    // The scale is set through a static call, not on this effect, so it is put back before the
    // test ends.
    Time::SetTimeScale(1);
}

} // namespace
} // namespace pairwell::uitest
