#pragma once

#include "platform/core/WeakRef.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdMediationSettings.h"

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace pairwell::platform {

class AdMediationAdView;
class AdMediationWindow;

// The ad-mediation SDK simulated on the device: loads take time and may not fill; a full-screen
// ad is a window over the game with a countdown and a close button; banners and medium
// rectangles are drawn as a network's test ads, above the game and below its windows; a
// rewarded ad pays its reward only when it ran to its end; every impression reports what it
// paid. Callbacks come in the Tasks phase of a frame.
class SimulatedAdMediation : public AdMediation {
public:
    explicit SimulatedAdMediation(AdMediationSettings settings = {});
    ~SimulatedAdMediation() override;
    SimulatedAdMediation(const SimulatedAdMediation&) = delete;
    SimulatedAdMediation& operator=(const SimulatedAdMediation&) = delete;

    // Tests change fill rates and lengths here between calls.
    AdMediationSettings& Settings() { return m_Settings; }
    // The full-screen ad on screen, or null.
    AdMediationWindow* ShowingWindow() const;
    // The drawn banner or medium rectangle of an ad unit, or null while none is on screen.
    AdMediationAdView* DrawnView(const std::string& adUnitId) const;

    void SetSdkKey(const std::string& sdkKey) override { m_SdkKey = sdkKey; }
    void SetVerboseLogging(bool enabled) override;
    void SetExceptionHandlerEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    void SetHasUserConsent(bool consent) override { m_Consent = consent; }
    bool HasUserConsent() const override { return m_Consent; }
    void SetSdkInitializedListener(std::function<void()> listener) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return m_Initialized; }

    void SetInterstitialListener(FullscreenAdListener listener) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) override;

    void SetRewardedListener(FullscreenAdListener listener) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) override;

    void SetBannerListener(AdViewListener listener) override;
    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    bool IsBannerShowing(const std::string& adUnitId) const override;

    void SetMRecListener(AdViewListener listener) override;
    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;
    void DestroyMRec(const std::string& adUnitId) override;
    bool IsMRecShowing(const std::string& adUnitId) const override;

    bool IsFullscreenAdOnScreen() const override { return ShowingWindow() != nullptr; }

private:
    struct FullscreenUnit {
        enum class Status { Idle, Loading, Ready, Showing };
        Status status = Status::Idle;
        double loadLeft = 0.0;
        bool fills = false;
        AdInfo ad;
    };
    struct AdView {
        AdViewPosition position = AdViewPosition::BottomCenter;
        Color background = Color::White();
        bool shown = false;
        bool loading = false;
        bool loaded = false;
        bool paid = false; // the loaded ad has been paid for
        bool fills = false;
        double loadLeft = 0.0;
        double refreshLeft = 0.0;
        AdInfo ad;
        WeakRef<AdMediationAdView> drawn;
    };
    using FullscreenUnits = std::map<std::string, FullscreenUnit>;
    using AdViews = std::map<std::string, AdView>;

    void Post(std::function<void()> callback);
    double Draw();
    const AdFormatSettings& FormatSettings(AdFormat format) const;
    FullscreenUnits& UnitsOf(AdFormat format) { return format == AdFormat::Rewarded ? m_Rewarded : m_Interstitials; }
    const FullscreenUnits& UnitsOf(AdFormat format) const
    {
        return format == AdFormat::Rewarded ? m_Rewarded : m_Interstitials;
    }
    FullscreenAdListener& FullscreenListenerOf(AdFormat format)
    {
        return format == AdFormat::Rewarded ? m_RewardedListener : m_InterstitialListener;
    }
    AdViews& ViewsOf(AdFormat format) { return format == AdFormat::MRec ? m_MRecs : m_Banners; }
    const AdViews& ViewsOf(AdFormat format) const { return format == AdFormat::MRec ? m_MRecs : m_Banners; }
    AdViewListener& ViewListenerOf(AdFormat format) { return format == AdFormat::MRec ? m_MRecListener : m_BannerListener; }

    // Calls the listener member as it is when the callback is delivered.
    template <typename Member, typename... Args>
    void DeliverFullscreen(AdFormat format, Member member, Args... args);
    template <typename Member, typename... Args>
    void DeliverView(AdFormat format, Member member, Args... args);
    template <typename Ad>
    void BeginLoad(Ad& ad, AdFormat format, const std::string& adUnitId);
    bool RequireInitialized(const char* operation) const;

    void LoadFullscreen(AdFormat format, const std::string& adUnitId);
    void FinishFullscreenLoad(AdFormat format, const std::string& adUnitId, FullscreenUnit& unit);
    void StepFullscreenLoads(AdFormat format, double dt);
    void FailDisplay(AdFormat format, const std::string& adUnitId, AdErrorInfo error, const AdInfo& ad);
    void OpenWindow(AdFormat format, const std::string& adUnitId, const AdInfo& ad);
    void ShowFullscreen(AdFormat format, const std::string& adUnitId, const std::string& placement);
    bool IsFullscreenReady(AdFormat format, const std::string& adUnitId) const;

    void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position);
    void PayIfShown(AdFormat format, const std::string& adUnitId, AdView& view);
    void FinishViewLoad(AdFormat format, const std::string& adUnitId, AdView& view);
    void StepView(AdFormat format, const std::string& adUnitId, AdView& view, double dt);
    void SetViewShown(AdFormat format, const std::string& adUnitId, bool shown);
    bool IsViewShowing(AdFormat format, const std::string& adUnitId) const;
    void DestroyView(AdFormat format, const std::string& adUnitId);
    // On screen exactly while shown with an ad loaded.
    void SyncDrawing(AdFormat format, const std::string& adUnitId, AdView& view);

    void StepInitialization(double dt);
    void Step();

    AdMediationSettings m_Settings;
    std::mt19937_64 m_Engine;
    std::string m_SdkKey;
    std::string m_UserId;
    bool m_Consent = false;
    bool m_Initializing = false;
    bool m_Initialized = false;
    double m_InitLeft = 0.0;
    std::function<void()> m_InitializedListener;
    FullscreenAdListener m_InterstitialListener;
    FullscreenAdListener m_RewardedListener;
    AdViewListener m_BannerListener;
    AdViewListener m_MRecListener;
    FullscreenUnits m_Interstitials;
    FullscreenUnits m_Rewarded;
    AdViews m_Banners;
    AdViews m_MRecs;
    std::vector<std::function<void()>> m_Outbox;
    WeakRef<AdMediationWindow> m_Window;
    int m_Hook = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true); // callbacks outliving this SDK do nothing
};

} // namespace pairwell::platform
