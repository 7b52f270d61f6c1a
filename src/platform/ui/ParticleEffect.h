#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <random>
#include <vector>

namespace pairwell::platform {

// Sparks thrown from the element's centre: a burst when played and, while emitting, a steady
// rate, for `duration` seconds once or again and again (loop). Each particle flies with
// gravity, shrinks from sizeStart to sizeEnd and blends from color to colorEnd over its life.
// Runs on game time; takes no pointer input.
class ParticleEffect : public ComponentBase<ParticleEffect, Graphic> {
public:
    ParticleEffect();
    ParticleEffect(const ParticleEffect&) = default;

    bool loop = false;
    bool playOnAwake = false;
    float duration = 1.0f;
    int burstCount = 20;
    float ratePerSecond = 0.0f;
    float lifetime = 0.8f;
    float speedMin = 200.0f, speedMax = 400.0f; // layout units a second
    float angleMin = 0.0f, angleMax = 360.0f;   // degrees, counter-clockwise from the right
    Vector2 gravity{0.0f, -600.0f};
    float sizeStart = 24.0f, sizeEnd = 0.0f;
    Color colorEnd = Color(1, 1, 1, 0);
    Sprite::Ptr sprite = Sprite::Circle(32);
    unsigned seed = 1;

    void Play();
    // Stops emitting; with clear the live particles vanish too.
    void Stop(bool clear = false);
    bool isPlaying() const { return m_Emitting || !m_Particles.empty(); }
    bool isEmitting() const { return m_Emitting; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }

    void Draw(const UiDrawContext& context) const override;
    bool Contains(Vector2) const override { return false; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0;
    };
    void Emit(int count);

    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
    bool m_Emitting = false;
    float m_Elapsed = 0;
    float m_RateCarry = 0;
};

} // namespace pairwell::platform
