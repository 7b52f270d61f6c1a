#include "platform/sdk/AdMediation.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/WeakRef.h"
#include "platform/sdk/AdMediationWindow.h"

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace pairwell::platform {

namespace {

constexpr const char* NetworkName = "Pairwell House Ads";
constexpr const char* RewardLabel = "reward";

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
};

using FullscreenUnits = std::map<std::string, FullscreenUnit>;
using AdViews = std::map<std::string, AdView>;

struct State {
    AdMediationSettings settings;
    std::mt19937_64 engine;
    std::string sdkKey;
    std::string userId;
    bool consent = false;
    bool initializing = false;
    bool initialized = false;
    double initLeft = 0.0;
    std::function<void()> initializedListener;
    FullscreenAdListener interstitialListener;
    FullscreenAdListener rewardedListener;
    AdViewListener bannerListener;
    AdViewListener mrecListener;
    FullscreenUnits interstitials;
    FullscreenUnits rewarded;
    AdViews banners;
    AdViews mrecs;
    std::vector<std::function<void()>> outbox;
    WeakRef<AdMediationWindow> window;
    int hook = 0;
};

State& Current()
{
    static State state;
    return state;
}

void Step();

// Every callback leaves through here, so it reaches the game in the Tasks phase of a frame.
void Post(std::function<void()> callback)
{
    State& state = Current();
    if (state.hook == 0)
        state.hook = FrameHooks::Add(FramePhase::Tasks, Step);
    state.outbox.push_back(std::move(callback));
}

double Draw()
{
    State& state = Current();
    if (state.settings.random)
        return state.settings.random();
    return std::uniform_real_distribution<double>(0.0, 1.0)(state.engine);
}

const AdFormatSettings& FormatSettings(AdFormat format)
{
    const AdMediationSettings& settings = Current().settings;
    switch (format) {
    case AdFormat::Interstitial: return settings.interstitial;
    case AdFormat::Rewarded: return settings.rewarded;
    case AdFormat::Banner: return settings.banner;
    case AdFormat::MRec: return settings.mrec;
    }
    return settings.interstitial;
}

FullscreenUnits& UnitsOf(AdFormat format)
{
    return format == AdFormat::Rewarded ? Current().rewarded : Current().interstitials;
}
FullscreenAdListener& FullscreenListenerOf(AdFormat format)
{
    return format == AdFormat::Rewarded ? Current().rewardedListener : Current().interstitialListener;
}
AdViews& ViewsOf(AdFormat format) { return format == AdFormat::MRec ? Current().mrecs : Current().banners; }
AdViewListener& ViewListenerOf(AdFormat format)
{
    return format == AdFormat::MRec ? Current().mrecListener : Current().bannerListener;
}

// Calls the listener member as it is when the callback is delivered; a copy, since the
// listener may be replaced from inside its own callback.
template <typename Listener, typename Member, typename... Args>
void Deliver(Listener& (*listenerOf)(AdFormat), AdFormat format, Member member, Args... args)
{
    Post([=] {
        auto callback = listenerOf(format).*member;
        if (callback)
            callback(args...);
    });
}

// A load's outcome and how long it takes, drawn when it starts.
template <typename Ad>
void BeginLoad(Ad& ad, AdFormat format, const std::string& adUnitId)
{
    const AdFormatSettings& settings = FormatSettings(format);
    ad.fills = Draw() < settings.fillRate;
    const double low = std::min(settings.minLoadSeconds, settings.maxLoadSeconds);
    const double high = std::max(settings.minLoadSeconds, settings.maxLoadSeconds);
    ad.loadLeft = low + (high - low) * Draw();
    ad.ad = AdInfo{adUnitId, format, NetworkName, {}, settings.revenue};
}

AdErrorInfo NoFillError() { return {AdErrorCode::NoFill, "No fill"}; }

bool RequireInitialized(const char* operation)
{
    if (Current().initialized)
        return true;
    Log::Warning("AdMediation {} ignored: the SDK is not initialised", operation);
    return false;
}

// --- full-screen formats ---

void LoadFullscreen(AdFormat format, const std::string& adUnitId)
{
    if (!RequireInitialized(format == AdFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitial"))
        return;
    FullscreenUnit& unit = UnitsOf(format)[adUnitId];
    if (unit.status != FullscreenUnit::Status::Idle)
        return; // already loading, loaded or on screen
    unit.status = FullscreenUnit::Status::Loading;
    BeginLoad(unit, format, adUnitId);
}

void FinishFullscreenLoad(AdFormat format, const std::string& adUnitId, FullscreenUnit& unit)
{
    if (unit.fills) {
        unit.status = FullscreenUnit::Status::Ready;
        Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdLoaded, adUnitId, unit.ad);
    } else {
        unit.status = FullscreenUnit::Status::Idle;
        Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdLoadFailed, adUnitId, NoFillError());
    }
}

void StepFullscreenLoads(AdFormat format, double dt)
{
    for (auto& [adUnitId, unit] : UnitsOf(format)) {
        if (unit.status != FullscreenUnit::Status::Loading)
            continue;
        unit.loadLeft -= dt;
        if (unit.loadLeft <= Time::ReachTolerance)
            FinishFullscreenLoad(format, adUnitId, unit);
    }
}

void FailDisplay(AdFormat format, const std::string& adUnitId, AdErrorInfo error, const AdInfo& ad)
{
    Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdDisplayFailed, adUnitId, std::move(error), ad);
}

void OpenWindow(AdFormat format, const std::string& adUnitId, const AdInfo& ad)
{
    const AdMediationSettings& settings = Current().settings;
    const float seconds = format == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    AdMediationWindow::Handlers handlers;
    handlers.clicked = [=] { Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdClicked, adUnitId, ad); };
    if (format == AdFormat::Rewarded)
        handlers.finished = [=] {
            Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdReceivedReward, adUnitId,
                    AdReward{RewardLabel, 1}, ad);
        };
    handlers.closed = [=](bool) {
        Current().window.Reset(); // the next ad may show in this same frame
        UnitsOf(format)[adUnitId].status = FullscreenUnit::Status::Idle;
        Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdHidden, adUnitId, ad);
    };
    Current().window = AdMediationWindow::Open(format, seconds, std::move(handlers));
}

void ShowFullscreen(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    FullscreenUnit& unit = UnitsOf(format)[adUnitId];
    AdInfo ad = unit.ad;
    ad.placement = placement;
    if (!Current().initialized)
        return FailDisplay(format, adUnitId, {AdErrorCode::NotInitialized, "SDK not initialised"}, ad);
    if (unit.status != FullscreenUnit::Status::Ready)
        return FailDisplay(format, adUnitId, {AdErrorCode::NotReady, "No ad ready to show"}, ad);
    if (Current().window)
        return FailDisplay(format, adUnitId, {AdErrorCode::AlreadyShowing, "Another ad is on screen"}, ad);
    if (Draw() < Current().settings.displayFailureRate) {
        unit.status = FullscreenUnit::Status::Idle; // the ad is spent
        return FailDisplay(format, adUnitId, {AdErrorCode::DisplayFailed, "The ad could not be shown"}, ad);
    }
    unit.status = FullscreenUnit::Status::Showing;
    OpenWindow(format, adUnitId, ad);
    Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdDisplayed, adUnitId, ad);
    Deliver(FullscreenListenerOf, format, &FullscreenAdListener::onAdRevenuePaid, adUnitId, ad);
}

bool IsFullscreenReady(AdFormat format, const std::string& adUnitId)
{
    if (!Current().initialized)
        return false;
    const FullscreenUnits& units = UnitsOf(format);
    const auto it = units.find(adUnitId);
    return it != units.end() && it->second.status == FullscreenUnit::Status::Ready;
}

// --- banners and medium rectangles ---

void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position)
{
    if (!RequireInitialized(format == AdFormat::MRec ? "CreateMRec" : "CreateBanner"))
        return;
    AdView& view = ViewsOf(format)[adUnitId];
    view.position = position;
    view.loading = true;
    BeginLoad(view, format, adUnitId);
}

// A shown ad that has not been paid for is an impression.
void PayIfShown(AdFormat format, const std::string& adUnitId, AdView& view)
{
    if (!view.shown || !view.loaded || view.paid)
        return;
    view.paid = true;
    Deliver(ViewListenerOf, format, &AdViewListener::onAdRevenuePaid, adUnitId, view.ad);
}

void FinishViewLoad(AdFormat format, const std::string& adUnitId, AdView& view)
{
    view.loading = false;
    view.refreshLeft = Current().settings.adViewRefreshSeconds;
    if (!view.fills) {
        Deliver(ViewListenerOf, format, &AdViewListener::onAdLoadFailed, adUnitId, NoFillError());
        return; // the refresh tries again; a failure keeps the ad already there
    }
    view.loaded = true;
    view.paid = false;
    Deliver(ViewListenerOf, format, &AdViewListener::onAdLoaded, adUnitId, view.ad);
    PayIfShown(format, adUnitId, view);
}

void StepView(AdFormat format, const std::string& adUnitId, AdView& view, double dt)
{
    if (view.loading) {
        view.loadLeft -= dt;
        if (view.loadLeft <= Time::ReachTolerance)
            FinishViewLoad(format, adUnitId, view);
        return;
    }
    // Like a real SDK, a view refreshes only while it is on screen (or after a failed load).
    if (!view.shown && view.loaded)
        return;
    view.refreshLeft -= dt;
    if (view.refreshLeft <= Time::ReachTolerance) {
        view.loading = true;
        BeginLoad(view, format, adUnitId);
    }
}

void SetViewShown(AdFormat format, const std::string& adUnitId, bool shown)
{
    AdViews& views = ViewsOf(format);
    const auto it = views.find(adUnitId);
    if (it == views.end()) {
        Log::Warning("AdMediation has no {} for ad unit {}", AdFormatName(format), adUnitId);
        return;
    }
    it->second.shown = shown;
    PayIfShown(format, adUnitId, it->second);
}

bool IsViewShowing(AdFormat format, const std::string& adUnitId)
{
    const AdViews& views = ViewsOf(format);
    const auto it = views.find(adUnitId);
    return it != views.end() && it->second.shown;
}

// --- the frame ---

void StepInitialization(double dt)
{
    State& state = Current();
    if (!state.initializing)
        return;
    state.initLeft -= dt;
    if (state.initLeft > Time::ReachTolerance)
        return;
    state.initializing = false;
    state.initialized = true;
    Log::Info("AdMediation initialised");
    Post([] {
        auto listener = Current().initializedListener;
        if (listener)
            listener();
    });
}

void Step()
{
    State& state = Current();
    const double dt = Time::unscaledDeltaTime();
    StepInitialization(dt);
    StepFullscreenLoads(AdFormat::Interstitial, dt);
    StepFullscreenLoads(AdFormat::Rewarded, dt);
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec})
        for (auto& [adUnitId, view] : ViewsOf(format))
            StepView(format, adUnitId, view, dt);
    // Callbacks posted while these run wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(state.outbox);
    for (const auto& callback : due)
        callback();
}

void RegisterReset()
{
    static const bool registered = [] {
        Engine::AddResetHandler([] { AdMediation::Reset(); });
        return true;
    }();
    (void)registered;
}

} // namespace

const char* AdFormatName(AdFormat format)
{
    switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Banner: return "Banner";
    case AdFormat::MRec: return "MRec";
    }
    return "Interstitial";
}

void AdMediation::Start(AdMediationSettings settings)
{
    RegisterReset();
    Reset();
    State& state = Current();
    state.settings = std::move(settings);
    state.engine.seed(state.settings.seed);
    state.hook = FrameHooks::Add(FramePhase::Tasks, Step);
}

void AdMediation::Reset()
{
    State& state = Current();
    if (state.hook != 0)
        FrameHooks::Remove(state.hook);
    if (AdMediationWindow* window = state.window.Get())
        GameObject::Destroy(window->gameObject());
    state = State{};
}

AdMediationSettings& AdMediation::Settings() { return Current().settings; }

void AdMediation::SetSdkKey(const std::string& sdkKey) { Current().sdkKey = sdkKey; }
void AdMediation::SetVerboseLogging(bool enabled) { Log::Info("AdMediation verbose logging {}", enabled ? "on" : "off"); }
void AdMediation::SetExceptionHandlerEnabled(bool enabled)
{
    Log::Info("AdMediation exception handler {}", enabled ? "on" : "off");
}
void AdMediation::SetUserId(const std::string& userId) { Current().userId = userId; }
void AdMediation::SetHasUserConsent(bool consent) { Current().consent = consent; }
bool AdMediation::HasUserConsent() { return Current().consent; }
void AdMediation::SetSdkInitializedListener(std::function<void()> listener)
{
    Current().initializedListener = std::move(listener);
}

void AdMediation::InitializeSdk()
{
    State& state = Current();
    if (state.sdkKey.empty()) {
        Log::Error("AdMediation cannot start without an SDK key");
        return;
    }
    if (state.initialized || state.initializing)
        return;
    RegisterReset();
    if (state.hook == 0)
        state.hook = FrameHooks::Add(FramePhase::Tasks, Step);
    state.initializing = true;
    state.initLeft = state.settings.initSeconds;
}

bool AdMediation::IsInitialized() { return Current().initialized; }

void AdMediation::SetInterstitialListener(FullscreenAdListener listener)
{
    Current().interstitialListener = std::move(listener);
}
void AdMediation::LoadInterstitial(const std::string& adUnitId) { LoadFullscreen(AdFormat::Interstitial, adUnitId); }
bool AdMediation::IsInterstitialReady(const std::string& adUnitId)
{
    return IsFullscreenReady(AdFormat::Interstitial, adUnitId);
}
void AdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement)
{
    ShowFullscreen(AdFormat::Interstitial, adUnitId, placement);
}

void AdMediation::SetRewardedListener(FullscreenAdListener listener) { Current().rewardedListener = std::move(listener); }
void AdMediation::LoadRewardedAd(const std::string& adUnitId) { LoadFullscreen(AdFormat::Rewarded, adUnitId); }
bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) { return IsFullscreenReady(AdFormat::Rewarded, adUnitId); }
void AdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement)
{
    ShowFullscreen(AdFormat::Rewarded, adUnitId, placement);
}

void AdMediation::SetBannerListener(AdViewListener listener) { Current().bannerListener = std::move(listener); }
void AdMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position)
{
    CreateView(AdFormat::Banner, adUnitId, position);
}
void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color)
{
    const auto it = Current().banners.find(adUnitId);
    if (it != Current().banners.end())
        it->second.background = color;
}
void AdMediation::ShowBanner(const std::string& adUnitId) { SetViewShown(AdFormat::Banner, adUnitId, true); }
void AdMediation::HideBanner(const std::string& adUnitId) { SetViewShown(AdFormat::Banner, adUnitId, false); }
void AdMediation::DestroyBanner(const std::string& adUnitId) { Current().banners.erase(adUnitId); }
bool AdMediation::IsBannerShowing(const std::string& adUnitId) { return IsViewShowing(AdFormat::Banner, adUnitId); }

void AdMediation::SetMRecListener(AdViewListener listener) { Current().mrecListener = std::move(listener); }
void AdMediation::CreateMRec(const std::string& adUnitId, AdViewPosition position)
{
    CreateView(AdFormat::MRec, adUnitId, position);
}
void AdMediation::ShowMRec(const std::string& adUnitId) { SetViewShown(AdFormat::MRec, adUnitId, true); }
void AdMediation::HideMRec(const std::string& adUnitId) { SetViewShown(AdFormat::MRec, adUnitId, false); }
void AdMediation::DestroyMRec(const std::string& adUnitId) { Current().mrecs.erase(adUnitId); }
bool AdMediation::IsMRecShowing(const std::string& adUnitId) { return IsViewShowing(AdFormat::MRec, adUnitId); }

AdMediationWindow* AdMediation::ShowingWindow() { return Current().window.Get(); }

} // namespace pairwell::platform
