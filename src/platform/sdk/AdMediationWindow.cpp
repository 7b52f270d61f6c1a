#include "platform/sdk/AdMediationWindow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/sdk/AdMediationWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace pairwell::platform {

namespace {

constexpr Color Backdrop = Color::FromHex(0x101218F5, true);
constexpr Color Muted = Color::FromHex(0xB8BCC8);
constexpr int TopOrder = 32767;

using Widgets = AdMediationWidgets;

} // namespace

AdMediationWindow* AdMediationWindow::Open(AdFormat format, float seconds, Handlers handlers)
{
    GameObject* root = Widgets::Root("AdMediationWindow", SortingLayers::Names().back(), TopOrder);
    auto* window = root->AddComponent<AdMediationWindow>();
    window->m_Format = format;
    window->m_Length = std::max(0.0f, seconds);
    window->m_Handlers = std::move(handlers);
    window->Build();
    return window;
}

void AdMediationWindow::Build()
{
    // The backdrop takes every touch, so nothing under the ad can be pressed.
    GameObject* backdrop = Widgets::Filling("Backdrop", gameObject());
    backdrop->AddComponent<Image>()->color = Backdrop;
    auto* ad = backdrop->AddComponent<Button>();
    ad->transition = Selectable::Transition::None;
    ad->onClick.AddListener([this] {
        if (m_Handlers.clicked && !m_Closed)
            m_Handlers.clicked();
    });
    m_Ad = ad;

    Widgets::AddText(Widgets::Child("Label", gameObject(), {0, 1}, {200, 120}, {140, -110}), Label, 72,
                     Color::White());
    m_Countdown =
        Widgets::AddText(Widgets::Child("Countdown", gameObject(), {0.5f, 0.5f}, {400, 240}, {0, 0}), "", 160, Muted);

    GameObject* close = Widgets::Child("Close", gameObject(), {1, 1}, {130, 130}, {-110, -110});
    auto* circle = close->AddComponent<Image>();
    circle->sprite = Sprite::Circle(130);
    circle->color = Color::FromHex(0x3A3F4C);
    auto* button = close->AddComponent<Button>();
    button->targetGraphic = circle;
    button->onClick.AddListener([this] { Close(); });
    m_Close = button;
    GameObject* icon = Widgets::Child("Icon", close, {0.5f, 0.5f}, {80, 80}, {0, 0});
    auto* glyph = icon->AddComponent<Image>();
    glyph->sprite = Sprite::Icon("close", 80);
    glyph->raycastTarget = false;

    ShowSecondsLeft();
}

float AdMediationWindow::secondsLeft() const
{
    return static_cast<float>(std::max(0.0, m_Length - m_Elapsed));
}

void AdMediationWindow::Update()
{
    if (m_Closed || m_Finished)
        return;
    m_Elapsed += Time::unscaledDeltaTime();
    if (Time::Reached(m_Elapsed, m_Length)) {
        m_Finished = true;
        if (m_Handlers.finished)
            m_Handlers.finished();
    }
    ShowSecondsLeft();
}

void AdMediationWindow::ShowSecondsLeft()
{
    if (Text* text = m_Countdown.Get())
        text->SetText(m_Finished ? std::string() : std::to_string(static_cast<int>(std::ceil(secondsLeft() - 1e-4f))));
}

void AdMediationWindow::Close()
{
    if (m_Closed)
        return;
    GameObject::Destroy(gameObject());
    ReportClosed();
}

// A window taken away by anything else (a scene teardown, a reset) has closed all the same.
void AdMediationWindow::OnDestroy() { ReportClosed(); }

void AdMediationWindow::ReportClosed()
{
    if (m_Closed)
        return;
    m_Closed = true;
    if (m_Handlers.closed)
        m_Handlers.closed(m_Finished);
}

} // namespace pairwell::platform
