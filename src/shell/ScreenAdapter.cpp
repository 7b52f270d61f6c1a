#include "shell/ScreenAdapter.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace pairwell {

std::optional<float> ScreenAdapter::MatchFor(platform::Vector2 screenSize, platform::Vector2 referenceResolution)
{
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        return std::nullopt;
    const float aspect = screenSize.x / screenSize.y;
    const float referenceAspect = referenceResolution.x / referenceResolution.y;
    if (aspect < referenceAspect)
        return 0.0f;
    // A square or wider reference leaves no room for a blend (the divisor below would be zero
    // or negative): a screen at least that wide follows the height.
    if (referenceAspect >= 1.0f)
        return 1.0f;
    return std::clamp((aspect - referenceAspect) / (1.0f - referenceAspect), 0.0f, 1.0f);
}

void ScreenAdapter::Awake()
{
    if (!m_CanvasScaler)
        m_CanvasScaler = gameObject()->GetComponent<platform::CanvasScaler>();
}

void ScreenAdapter::OnCloned(const platform::CloneMap& map)
{
    m_CanvasScaler = map.Map(m_CanvasScaler.Get());
}

ScreenAdapter* ScreenAdapter::Fit(platform::GameObject* layer)
{
    auto* adapter = layer->GetComponent<ScreenAdapter>();
    if (adapter == nullptr)
        adapter = layer->AddComponent<ScreenAdapter>();
    adapter->Apply();
    return adapter;
}

platform::Vector2 ScreenAdapter::LayerSize(const platform::GameObject* object)
{
    const platform::Vector2 reference{1080.0f, 1920.0f};
    const platform::CanvasScaler* scaler = nullptr;
    for (const platform::GameObject* o = object; o != nullptr; o = o->parent())
        if (const auto* found = o->GetComponent<platform::CanvasScaler>())
            scaler = found;
    const platform::Vector2 screen = platform::UiSystem::ScreenSize();
    if (scaler == nullptr || !(screen.x > 0.0f && screen.y > 0.0f))
        return reference;
    const float scale = scaler->ScaleFactorFor(screen);
    return scale > 0.0f ? screen / scale : reference;
}

void ScreenAdapter::Start()
{
    Apply();
}

void ScreenAdapter::Apply()
{
    if (!m_CanvasScaler)
        m_CanvasScaler = gameObject()->GetComponent<platform::CanvasScaler>();
    platform::CanvasScaler* scaler = m_CanvasScaler.Get();
    if (scaler == nullptr) {
        platform::Log::Warning("ScreenAdapter {}: no canvas scaler", gameObject()->name());
        return;
    }
    const platform::Vector2 screen = platform::UiSystem::ScreenSize();
    if (const auto match = MatchFor(screen, scaler->referenceResolution))
        scaler->matchWidthOrHeight = *match;
    else
        platform::Log::Warning("ScreenAdapter {}: cannot compare a {}x{} screen with a {}x{} reference",
                               gameObject()->name(), screen.x, screen.y, scaler->referenceResolution.x,
                               scaler->referenceResolution.y);
}

} // namespace pairwell
