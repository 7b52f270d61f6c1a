#include "shell/BGCanvas.h"

#include "board/GameIcon.h"
#include "data/GameDefine.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "shell/HomeLayout.h"
#include "shell/Theme.h"
#include "shell/ScreenAdapter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pairwell {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;

// Both spots hang from the top edge, where the scenes' own tops are laid out from.
constexpr Vector2 IconAnchor{0.5f, 1.0f};

RectTransform* AddRect(const char* name, GameObject* parent)
{
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

RectTransform* Stretch(RectTransform* rect)
{
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// A decoration at a fraction of the screen, never in the way of the pointer.
Image* AddSpot(const char* name, GameObject* parent, Vector2 anchor, Vector2 size, platform::Sprite::Ptr sprite,
               Color color)
{
    auto* rect = AddRect(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Same places on every run: the game's own random source is left to the game.
class StarPlacer {
public:
    float Next()
    {
        m_State = m_State * 1664525u + 1013904223u;
        return static_cast<float>(m_State >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t m_State = 0x5eed;
};

struct StarSpot {
    Vector2 anchor;
    float size;
    float delay;
};

// The stars of the sky, the same every run.
const std::vector<StarSpot>& StarSpots()
{
    static const std::vector<StarSpot> spots = [] {
        std::vector<StarSpot> made;
        StarPlacer place;
        for (int i = 0; i < Theme::Sky::StarCount; ++i) {
            StarSpot spot;
            spot.anchor = {place.Next(), place.Next()};
            spot.size = Theme::Sky::StarMinSize + (Theme::Sky::StarMaxSize - Theme::Sky::StarMinSize) * place.Next();
            spot.delay = place.Next() * Theme::Sky::StarTwinkleTime;
            made.push_back(spot);
        }
        return made;
    }();
    return spots;
}

GameObject* AddStars(GameObject* parent)
{
    auto* layer = Stretch(AddRect("Stars", parent));
    const auto dot = platform::Sprite::Circle(16);
    for (const StarSpot& spot : StarSpots()) {
        Image* star = AddSpot("Star", layer->gameObject(), spot.anchor, {spot.size, spot.size}, dot, Theme::Sky::Star);
        // Each star keeps its own beat, so the sky never blinks as one.
        platform::UiTweens::DOFade(star, Theme::Sky::StarMinAlpha, Theme::Sky::StarTwinkleTime * 0.5f)
            ->SetEase(platform::Ease::InOutSine)
            ->SetLoops(-1, platform::LoopType::Yoyo)
            ->SetDelay(spot.delay);
    }
    return layer->gameObject();
}

GameObject* AddClouds(GameObject* parent)
{
    auto* clouds = Stretch(AddRect("Clouds", parent));
    GameObject* layer = clouds->gameObject();
    const auto puff = platform::Sprite::Glow(1.0f);
    const Color tone = Theme::Sky::Cloud;
    AddSpot("CloudLeft", layer, {0.32f, 0.71f}, {820, 150}, puff, tone);
    AddSpot("CloudRight", layer, {0.78f, 0.675f}, {620, 120}, puff, tone.WithAlpha(tone.a * 0.8f));
    AddSpot("CloudBank", layer, {0.5f, 0.08f}, {1900, 520}, puff, tone.WithAlpha(tone.a * 1.4f));
    AddSpot("CloudBankLeft", layer, {0.1f, 0.16f}, {900, 300}, puff, tone);
    return layer;
}

} // namespace

BGCanvas::BGCanvas(const BGCanvas& other)
    : PersistentInstance<BGCanvas>(other), m_Canvas(other.m_Canvas), m_BGImage(other.m_BGImage),
      m_CloudObj(other.m_CloudObj), m_StarsObj(other.m_StarsObj), m_GameIconRect(other.m_GameIconRect), m_GameIcon(other.m_GameIcon)
{
}

void BGCanvas::OnCloned(const platform::CloneMap& map)
{
    m_Canvas = map.Map(m_Canvas.Get());
    m_BGImage = map.Map(m_BGImage.Get());
    m_CloudObj = map.Map(m_CloudObj.Get());
    m_StarsObj = map.Map(m_StarsObj.Get());
    m_GameIconRect = map.Map(m_GameIconRect.Get());
    m_GameIcon = map.Map(m_GameIcon.Get());
}

BGCanvas* BGCanvas::Build()
{
    GameObject* root = GameObject::Create<RectTransform>("BGCanvas");
    // Filled in while inactive, so the when-created step finds every part in place.
    root->SetActive(false);
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = Theme::Order::Background;
    root->AddComponent<platform::CanvasScaler>();
    ScreenAdapter::Fit(root);

    Image* sky = Stretch(AddRect("BGImage", root))->gameObject()->AddComponent<Image>();
    // Drawn at the screen's own size: the software renderer copies it fastest unscaled.
    sky->sprite = platform::Sprite::Gradient(Theme::Sky::Top, Theme::Sky::Bottom);
    sky->raycastTarget = false;
    sky->SetSharedMaterial(platform::Material::Create(platform::MaterialEffect::HueShift));

    GameObject* clouds = AddClouds(root);
    GameObject* stars = AddStars(root);
    GameIcon* icon = GameIcon::Build(root);

    auto* layer = root->AddComponent<BGCanvas>();
    layer->m_Canvas = canvas;
    layer->m_BGImage = sky;
    layer->m_CloudObj = clouds;
    layer->m_StarsObj = stars;
    layer->m_GameIcon = icon;
    layer->m_GameIconRect = static_cast<RectTransform*>(icon->transform());
    root->SetActive(true);
    return layer;
}

void BGCanvas::Awake()
{
    PersistentInstance<BGCanvas>::Awake();
    if (GameObject* clouds = m_CloudObj.Get())
        clouds->SetActive(false);
    if (GameIcon* icon = m_GameIcon.Get())
        icon->gameObject()->SetActive(false);
    if (Image* image = m_BGImage.Get()) {
        const auto& shared = image->sharedMaterial();
        m_BGMaterial = std::make_shared<platform::Material>(
            shared ? *shared : platform::Material(platform::MaterialEffect::HueShift));
        image->SetSharedMaterial(m_BGMaterial);
    }
}

void BGCanvas::EnterScene(bool isHome)
{
    if (platform::Canvas* canvas = m_Canvas.Get())
        canvas->worldCamera = platform::Camera::main();
    if (GameIcon* icon = m_GameIcon.Get()) {
        icon->SetLightActive(isHome);
        icon->gameObject()->SetActive(true);
    }
    if (GameObject* clouds = m_CloudObj.Get())
        clouds->SetActive(isHome);
    PlaceGameIcon(isHome);
    ShowStars(isHome);
    if (isHome) {
        // A tint still running from the last game would carry its score onto home.
        StopHueAni();
        Show(0.0f);
    }
}

void BGCanvas::PlaceGameIcon(bool isHome)
{
    RectTransform* rect = m_GameIconRect.Get();
    if (rect == nullptr)
        return;
    // Home's moon crowns the column of the title and the modes, as home lays it out.
    const HomeLayout::Column column = HomeLayout::ColumnFor(ScreenAdapter::LayerSize(gameObject()).y);
    const float size = isHome ? column.moonSize : Theme::Moon::GameSize;
    const Vector2 spot = isHome ? Vector2{0.0f, column.moonDrop} : Theme::Moon::GameSpot;
    const float scale = size / Theme::Moon::HomeSize;
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetAnchors(IconAnchor, IconAnchor);
    rect->SetAnchoredPosition({spot.x, -spot.y});
}

void BGCanvas::ShowStars(bool isHome)
{
    GameObject* stars = m_StarsObj.Get();
    if (stars == nullptr)
        return;
    // Over a board every other star gathers in the band above it, in the same order; at home
    // none stands behind the translucent mode entries.
    const Vector2 layer = ScreenAdapter::LayerSize(stars);
    const float band = Theme::Sky::GameStarBand / layer.y;
    const HomeLayout::Column column = HomeLayout::ColumnFor(layer.y);
    const float modesTop = column.modesDrop - HomeLayout::ModesHeight() / 2.0f;
    const float modesBottom = column.modesDrop + HomeLayout::ModesHeight() / 2.0f;
    const float modesHalfWidth = Theme::Home::ModeSize.x / 2.0f;
    const std::vector<StarSpot>& spots = StarSpots();
    const int count = std::min(stars->transform()->childCount(), static_cast<int>(spots.size()));
    for (int i = 0; i < count; ++i) {
        GameObject* star = stars->transform()->GetChild(i)->gameObject();
        Vector2 anchor = spots[static_cast<std::size_t>(i)].anchor;
        if (!isHome)
            anchor.y = 1.0f - (1.0f - anchor.y) * band;
        if (auto* rect = RectTransform::Of(star->transform()))
            rect->SetAnchors(anchor, anchor);
        const float drop = (1.0f - anchor.y) * layer.y;
        const bool behindModes = drop > modesTop && drop < modesBottom &&
                                 std::abs(anchor.x - 0.5f) * layer.x < modesHalfWidth;
        star->SetActive(isHome ? !behindModes : i % 2 == 0);
    }
}

float BGCanvas::Hue() const
{
    return m_BGMaterial ? m_BGMaterial->GetFloat(HueProperty) : 0.0f;
}

void BGCanvas::Show(float hue)
{
    if (m_BGMaterial)
        m_BGMaterial->SetFloat(HueProperty, hue);
}

void BGCanvas::StopHueAni()
{
    platform::TweenManager::Kill(HueAniId);
    m_HueAni.reset();
}

std::shared_ptr<platform::Tween> BGCanvas::HueTo(float to, float time)
{
    return platform::Tweener::To<float>([this] { return Hue(); }, [this](float v) { Show(v); }, to, time)->SetLink(this);
}

void BGCanvas::DOEnterAni(int score, float time)
{
    StopHueAni();
    m_HueAni = platform::Sequence::Create();
    m_HueAni->SetId(HueAniId)->SetLink(this);
    m_HueAni->Append(HueTo(GameDefine::GetScoreBGColor(score), time));
}

void BGCanvas::DOScore(int score, float time)
{
    StopHueAni();
    const float current = Hue();
    const float target = GameDefine::GetScoreBGColor(score);
    m_HueAni = platform::Sequence::Create();
    m_HueAni->SetId(HueAniId)->SetLink(this);
    // Equal hues need no turn; only a target behind the current hue wraps round.
    if (current <= target) {
        m_HueAni->Append(HueTo(target, time));
    } else {
        const float span = target + 1.0f - current;
        const float toEdge = span > 0.0f ? std::clamp((0.5f - current) * time / span, 0.0f, time) : 0.0f;
        m_HueAni->Append(HueTo(0.5f, toEdge));
        m_HueAni->AppendCallback([this] { Show(-0.5f); });
        m_HueAni->Append(HueTo(target, time - toEdge));
    }
    m_HueAni->OnComplete([this, target] { Show(target); });
}

int BGCanvas::GetMonthEnergy() const
{
    const GameIcon* icon = m_GameIcon.Get();
    return icon ? std::max(0, icon->GetMonthCycle() - m_UsedEnergy) : 0;
}

void BGCanvas::UseMonthEnergy()
{
    if (GetMonthEnergy() > 0)
        ++m_UsedEnergy;
}

} // namespace pairwell
