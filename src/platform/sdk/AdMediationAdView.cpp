#include "platform/sdk/AdMediationAdView.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/AdMediationWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace pairwell::platform {

namespace {

constexpr Color Frame = Color::FromHex(0x80868B);
constexpr Color Panel = Color::FromHex(0xF8F9FA);
constexpr Color Ink = Color::FromHex(0x3C4043);
constexpr float FrameWidth = 4.0f;
constexpr Vector2 BadgeSize{150, 46};

using Widgets = AdMediationWidgets;

// Where the strip holding the ad sits: a full-width edge strip, or just the ad in the centre.
struct Placement {
    Vector2 anchorMin, anchorMax, pivot;
};

Placement PlacementOf(AdViewPosition position)
{
    switch (position) {
    case AdViewPosition::TopCenter: return {{0, 1}, {1, 1}, {0.5f, 1}};
    case AdViewPosition::BottomCenter: return {{0, 0}, {1, 0}, {0.5f, 0}};
    case AdViewPosition::Centered: break;
    }
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

int Points(float units) { return static_cast<int>(std::lround(units / 3.0f)); }

} // namespace

AdMediationAdView* AdMediationAdView::Open(AdFormat format, AdViewPosition position, Color background,
                                           std::function<void()> clicked)
{
    const char* name = format == AdFormat::MRec ? "AdMediationMRec" : "AdMediationBanner";
    GameObject* root = Widgets::Root(name, SortingLayer, SortingOrder);
    auto* view = root->AddComponent<AdMediationAdView>();
    view->m_Format = format;
    view->m_Clicked = std::move(clicked);
    const Vector2 size = format == AdFormat::MRec ? MRecSize : BannerSize;
    GameObject* strip = view->BuildStrip(position, size);
    view->BuildAd(strip, size);
    view->SetBackground(background);
    return view;
}

GameObject* AdMediationAdView::BuildStrip(AdViewPosition position, Vector2 size)
{
    GameObject* strip = GameObject::Create<RectTransform>("Strip", gameObject());
    auto* rect = strip->GetComponent<RectTransform>();
    const Placement placement = PlacementOf(position);
    rect->SetAnchors(placement.anchorMin, placement.anchorMax);
    rect->SetPivot(placement.pivot);
    const bool fullWidth = placement.anchorMin.x != placement.anchorMax.x;
    rect->SetSizeDelta({fullWidth ? 0.0f : size.x, size.y});
    rect->SetAnchoredPosition({0, 0});
    auto* background = strip->AddComponent<Image>();
    background->raycastTarget = false;
    m_Background = background;
    return strip;
}

void AdMediationAdView::BuildAd(GameObject* strip, Vector2 size)
{
    GameObject* frame = Widgets::Child("Ad", strip, {0.5f, 0.5f}, size, {0, 0});
    auto* border = frame->AddComponent<Image>();
    border->color = Frame;
    auto* button = frame->AddComponent<Button>();
    button->transition = Selectable::Transition::None;
    button->onClick.AddListener([this] {
        if (m_Clicked)
            m_Clicked();
    });
    m_Ad = button;

    GameObject* panel = Widgets::Filling("Panel", frame, FrameWidth);
    auto* fill = panel->AddComponent<Image>();
    fill->color = Panel;
    fill->raycastTarget = false;

    const Vector2 badgeAt{BadgeSize.x / 2 + 8, -(BadgeSize.y / 2 + 8)};
    GameObject* badge = Widgets::Child("Badge", panel, {0, 1}, BadgeSize, badgeAt);
    auto* badgeFill = badge->AddComponent<Image>();
    badgeFill->color = Ink;
    badgeFill->raycastTarget = false;
    Widgets::AddText(Widgets::Filling("Label", badge), Label, 28, Panel);

    const std::string message = fmt::format("This is a {} x {} test ad.", Points(size.x), Points(size.y));
    Widgets::AddText(Widgets::Filling("Message", panel), message, 40, Ink, false);
}

void AdMediationAdView::SetBackground(Color color)
{
    if (Image* background = m_Background.Get())
        background->color = color;
}

RectTransform* AdMediationAdView::adRect() const
{
    Button* ad = m_Ad.Get();
    return ad != nullptr ? ad->gameObject()->GetComponent<RectTransform>() : nullptr;
}

} // namespace pairwell::platform
