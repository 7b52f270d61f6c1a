#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/sdk/AdMediationTypes.h"

#include <functional>

namespace pairwell::platform {

class Button;
class Image;
class RectTransform;

// A banner or medium rectangle on screen, drawn as a network's test ad: a framed light panel
// with a small "Test Ad" badge, over a strip of the banner's background colour. It sits above
// the game and below the game's windows; tapping the ad is a click.
class AdMediationAdView : public ComponentBase<AdMediationAdView> {
public:
    static constexpr const char* Label = "Test Ad";
    static constexpr const char* SortingLayer = "UI";
    static constexpr int SortingOrder = 30000; // over every game canvas of its layer
    // 320 x 50 and 300 x 250 points, at three reference units a point.
    static constexpr Vector2 BannerSize{960, 150};
    static constexpr Vector2 MRecSize{900, 750};

    static AdMediationAdView* Open(AdFormat format, AdViewPosition position, Color background,
                                   std::function<void()> clicked);

    AdMediationAdView() = default;
    AdMediationAdView(const AdMediationAdView&) = delete;

    AdFormat format() const { return m_Format; }
    void SetBackground(Color color);
    // The ad itself (not its background strip).
    RectTransform* adRect() const;
    Button* adButton() const { return m_Ad.Get(); }

private:
    GameObject* BuildStrip(AdViewPosition position, Vector2 size);
    void BuildAd(GameObject* strip, Vector2 size);

    AdFormat m_Format = AdFormat::Banner;
    std::function<void()> m_Clicked;
    WeakRef<Image> m_Background;
    WeakRef<Button> m_Ad;
};

} // namespace pairwell::platform
