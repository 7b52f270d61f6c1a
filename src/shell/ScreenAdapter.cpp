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

void ScreenAdapter::Start()
{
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
