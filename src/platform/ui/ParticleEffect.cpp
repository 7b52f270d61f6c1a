/*
 * Simulates particles around the element's local origin and draws each as a textured square. Play
 * restarts the clock and the random sequence and throws the burst; Update then emits at the steady
 * rate, moves the particles and drops the expired ones. Ending emission leaves live particles to
 * finish their flight unless they are cleared.
 */
#include "platform/ui/ParticleEffect.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace pairwell::platform {

ParticleEffect::ParticleEffect()
{
    raycastTarget = false;
}

void ParticleEffect::Start()
{
    if (playOnAwake)
        Play();
}

void ParticleEffect::Play()
{
    // Reseeding makes each Play repeat the same random sequence for a given seed. Particles still
    // alive from an earlier run stay.
    m_Random.seed(seed);
    m_Emitting = true;
    m_Elapsed = 0;
    m_RateCarry = 0;
    Emit(burstCount);
}

void ParticleEffect::Stop(bool clear)
{
    m_Emitting = false;
    if (clear)
        m_Particles.clear();
}

void ParticleEffect::Emit(int count)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        const float angle = (angleMin + (angleMax - angleMin) * unit(m_Random)) * 3.14159265f / 180.0f;
        const float speed = speedMin + (speedMax - speedMin) * unit(m_Random);
        m_Particles.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
    }
}

void ParticleEffect::Update()
{
    const float dt = Time::deltaTime();
    if (m_Emitting) {
        m_Elapsed += dt;
        m_RateCarry += ratePerSecond * dt;
        // Emits whole particles and carries the fraction over: 30 a second at 0.02 s a frame gives
        // 0.6, then 1.2, so none and then one, with 0.2 kept.
        const int n = static_cast<int>(m_RateCarry);
        m_RateCarry -= static_cast<float>(n);
        Emit(n);
        if (m_Elapsed >= duration) {
            if (loop) {
                // Keeps the overshoot so that loops hold their pace: 1.03 s against a duration of
                // 1 starts the next round at 0.03.
                m_Elapsed -= duration;
                Emit(burstCount);
            } else {
                m_Emitting = false;
            }
        }
    }
    for (Particle& p : m_Particles) {
        p.age += dt;
        // Velocity changes before position, so gravity acts within the same frame. Particles
        // emitted in this update also move and age by the full frame.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleEffect::Draw(const UiDrawContext& context) const
{
    if (!sprite || m_Particles.empty())
        return;
    // One texture, requested at the larger of the two end sizes, serves the particles at each
    // stage of their life.
    const int px = std::max(1, static_cast<int>(std::lround(std::max(sizeStart, sizeEnd) * context.pxPerUnit)));
    const Texture* texture = context.renderer->SpriteTexture(*sprite, px, px, context.pxPerUnit);
    const Color base = drawnColor();
    for (const Particle& p : m_Particles) {
        const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        const float size = sizeStart + (sizeEnd - sizeStart) * t;
        if (size <= 0)
            continue;
        const Color c = Color::Lerp(base, Color(base.r * colorEnd.r, base.g * colorEnd.g, base.b * colorEnd.b, colorEnd.a), t);
        context.DrawRect(texture, {p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size}, c);
    }
}

} // namespace pairwell::platform
