#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/sdk/AdMediationTypes.h"

#include <functional>

namespace pairwell::platform {

class Button;
class Text;

// A full-screen ad on screen: a top-most layer with a dark background, an "Ad" label, a
// countdown of the seconds left and a close button. Tapping the ad itself is a click. It runs
// on real time, so a paused game does not hold it.
class AdMediationWindow : public ComponentBase<AdMediationWindow> {
public:
    struct Handlers {
        std::function<void()> clicked;
        std::function<void()> finished;      // the ad ran to its end
        std::function<void(bool)> closed;    // whether it had run to its end
    };

    static constexpr const char* Label = "Ad";

    // Builds the window as a root that survives scene loads.
    static AdMediationWindow* Open(AdFormat format, float seconds, Handlers handlers);

    AdMediationWindow() = default;
    AdMediationWindow(const AdMediationWindow&) = delete;

    AdFormat format() const { return m_Format; }
    float secondsLeft() const;
    bool hasFinished() const { return m_Finished; }
    Button* closeButton() const { return m_Close.Get(); }
    Button* adButton() const { return m_Ad.Get(); }
    Text* countdownText() const { return m_Countdown.Get(); }

    // As the close button does; the window goes at the end of the frame.
    void Close();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ReportClosed();
    void ShowSecondsLeft();

    AdFormat m_Format = AdFormat::Interstitial;
    float m_Length = 0.0f;
    double m_Elapsed = 0.0;
    bool m_Finished = false;
    bool m_Closed = false;
    Handlers m_Handlers;
    WeakRef<Button> m_Close;
    WeakRef<Button> m_Ad;
    WeakRef<Text> m_Countdown;
};

} // namespace pairwell::platform
