#include "board/GameIcon.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRasterizer.h"
#include "platform/render/Sprite.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "shell/Theme.h"

#include <array>
#include <cmath>

namespace pairwell {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Darker seas on the disc, as (centre x, centre y, radius) shares of the picture.
constexpr std::array<std::array<float, 3>, 5> Maria = {{
    {0.36f, 0.34f, 0.13f},
    {0.58f, 0.30f, 0.09f},
    {0.62f, 0.56f, 0.15f},
    {0.38f, 0.66f, 0.08f},
    {0.47f, 0.47f, 0.06f},
}};

// Blends the mare colour into the disc where the soft spot covers it; alpha stays the disc's.
void PaintMare(Bitmap& disc, const std::array<float, 3>& mare)
{
    const int size = disc.width;
    const int d = static_cast<int>(std::lround(mare[2] * 2.0f * static_cast<float>(size)));
    const Bitmap spot = platform::ShapeRasterizer::Glow(d, d, 0.6f);
    const int left = static_cast<int>(std::lround(mare[0] * static_cast<float>(size))) - d / 2;
    const int top = static_cast<int>(std::lround(mare[1] * static_cast<float>(size))) - d / 2;
    const Color tone = Theme::Moon::Mare;
    for (int y = 0; y < spot.height; ++y) {
        for (int x = 0; x < spot.width; ++x) {
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || py < 0 || px >= size || py >= size)
                continue;
            const float k = static_cast<float>(spot.At(x, y)[3]) / 255.0f;
            auto* p = disc.At(px, py);
            p[0] = Bitmap::ToByte(Lerp(static_cast<float>(p[0]) / 255.0f, tone.r, k));
            p[1] = Bitmap::ToByte(Lerp(static_cast<float>(p[1]) / 255.0f, tone.g, k));
            p[2] = Bitmap::ToByte(Lerp(static_cast<float>(p[2]) / 255.0f, tone.b, k));
        }
    }
}

// The full moon in its own colours, drawn once; the phase material shades it per frame.
platform::Sprite::Ptr MoonPicture()
{
    static const platform::Sprite::Ptr picture = [] {
        const int size = Theme::Moon::PicturePixels;
        Bitmap disc = platform::ShapeRasterizer::Ellipse(size, size);
        const Color lit = Theme::Moon::Lit;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                auto* p = disc.At(x, y);
                p[0] = Bitmap::ToByte(lit.r);
                p[1] = Bitmap::ToByte(lit.g);
                p[2] = Bitmap::ToByte(lit.b);
            }
        }
        for (const auto& mare : Maria)
            PaintMare(disc, mare);
        return platform::Sprite::Picture(std::move(disc), "GameIcon/Moon");
    }();
    return picture;
}

RectTransform* AddRect(const char* name, GameObject* parent, Vector2 size)
{
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

Image* AddImage(RectTransform* rect, platform::Sprite::Ptr sprite, Color color)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

platform::ParticleEffect* AddSparkles(GameObject* parent)
{
    auto* rect = AddRect("Stars", parent, {Theme::Moon::HomeSize, Theme::Moon::HomeSize});
    auto* effect = rect->gameObject()->AddComponent<platform::ParticleEffect>();
    effect->raycastTarget = false;
    effect->loop = true;
    effect->duration = 4.0f;
    effect->burstCount = 0;
    effect->ratePerSecond = 1.5f;
    effect->lifetime = 2.5f;
    effect->speedMin = 15.0f;
    effect->speedMax = 45.0f;
    effect->gravity = {0.0f, 0.0f};
    effect->sizeStart = 12.0f;
    effect->sizeEnd = 0.0f;
    effect->color = Theme::Moon::Sparkle;
    effect->colorEnd = Theme::Moon::Sparkle.WithAlpha(0.0f);
    effect->sprite = platform::Sprite::Glow(0.8f, {32, 32});
    return effect;
}

} // namespace

GameIcon::GameIcon(const GameIcon& other)
    : ComponentBase<GameIcon>(other), m_MoonImage(other.m_MoonImage), m_MoonCenterRect(other.m_MoonCenterRect),
      m_StarEffect(other.m_StarEffect), m_LightObj(other.m_LightObj), m_Cycle(other.m_Cycle)
{
}

void GameIcon::OnCloned(const platform::CloneMap& map)
{
    m_MoonImage = map.Map(m_MoonImage.Get());
    m_MoonCenterRect = map.Map(m_MoonCenterRect.Get());
    m_StarEffect = map.Map(m_StarEffect.Get());
    m_LightObj = map.Map(m_LightObj.Get());
}

GameIcon* GameIcon::Build(GameObject* parent)
{
    const float size = Theme::Moon::HomeSize;
    auto* root = AddRect("GameIcon", parent, {size, size});
    auto* icon = root->gameObject()->AddComponent<GameIcon>();

    auto* light = AddRect("Light", root->gameObject(), Vector2{size, size} * Theme::Moon::GlowScale);
    AddImage(light, platform::Sprite::Glow(1.0f), Theme::Moon::Glow);
    icon->m_LightObj = light->gameObject();
    // The sparkles rise from behind the disc, like the rest of the sky.
    icon->m_StarEffect = AddSparkles(root->gameObject());

    // The centre sits below the moon, so turning it swings the moon along an arc.
    auto* center = AddRect("MoonCenter", root->gameObject(), {0.0f, 0.0f});
    center->SetAnchoredPosition({0.0f, -Theme::Moon::ArcRadius});
    icon->m_MoonCenterRect = center;

    auto* moonRect = AddRect("Moon", center->gameObject(), {size, size});
    moonRect->SetAnchoredPosition({0.0f, Theme::Moon::ArcRadius});
    Image* moon = AddImage(moonRect, MoonPicture(), Color::White());
    auto material = platform::Material::Create(platform::MaterialEffect::MoonPhase);
    material->SetFloat("_Shadow", Theme::Moon::ShadowBrightness);
    material->SetFloat("_ShadowAlpha", Theme::Moon::ShadowAlpha);
    moon->SetSharedMaterial(std::move(material));
    icon->m_MoonImage = moon;
    return icon;
}

void GameIcon::Start()
{
    m_Cycle = CycleSeconds;
    // Its own copy: the picture's shared material stays as it was made.
    if (Image* moon = m_MoonImage.Get())
        moon->material();
    if (auto* stars = m_StarEffect.Get())
        stars->Play();
    m_Following = StartTask(FollowTime());
    m_FollowStarted = true;
}

void GameIcon::OnEnable()
{
    // Hiding the icon stops its task; shown again, it picks the cycle up where time has got to.
    if (m_FollowStarted && !m_Following.IsRunning())
        m_Following = StartTask(FollowTime());
}

platform::Routine GameIcon::FollowTime()
{
    for (;;) {
        Follow(platform::Time::realtimeSinceStartup());
        co_await platform::Wait::EndOfFrame();
    }
}

GameIcon::Pose GameIcon::PoseAt(float t) const
{
    const float cycle = Cycle();
    const float p = std::fmod(t + CycleOffset, cycle) / cycle;
    Pose pose;
    pose.centerAngle = Lerp(m_StartAngle, m_EndAngle, p);
    const float q = Lerp(-1.0f, 1.0f, p);
    pose.moonAngle = (q <= 0.0f ? MoonTilt : -MoonTilt) - pose.centerAngle;
    pose.range = q <= 0.0f ? q + 1.0f : q - 1.0f;
    return pose;
}

void GameIcon::Follow(float t)
{
    const Pose pose = PoseAt(t);
    if (RectTransform* center = m_MoonCenterRect.Get())
        center->SetLocalEulerAngles({0.0f, 0.0f, pose.centerAngle});
    if (Image* moon = m_MoonImage.Get()) {
        moon->transform()->SetLocalEulerAngles({0.0f, 0.0f, pose.moonAngle});
        moon->material()->SetFloat(RangeProperty, pose.range);
    }
}

int GameIcon::GetMonthCycle() const
{
    return static_cast<int>(std::floor(platform::Time::realtimeSinceStartup() / Cycle()));
}

float GameIcon::Cycle() const
{
    // A cycle set to nothing would divide by zero; the design's length stands in.
    return m_Cycle > 0.0f ? m_Cycle : CycleSeconds;
}

void GameIcon::SetLightActive(bool active)
{
    if (GameObject* light = m_LightObj.Get())
        light->SetActive(active);
}

} // namespace pairwell
