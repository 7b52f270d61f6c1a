#include "platform/sdk/SimulatedAdMediation.h"

#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdMediationAdView.h"
#include "platform/sdk/AdMediationWindow.h"

#include <algorithm>
#include <utility>

namespace pairwell::platform {

namespace {

constexpr const char* NetworkName = "Pairwell House Ads";
constexpr const char* RewardLabel = "reward";

AdErrorInfo NoFillError() { return {AdErrorCode::NoFill, "No fill"}; }

// Runs work only while the SDK that made it is still installed.
std::function<void()> WhileAlive(const std::shared_ptr<bool>& alive, std::function<void()> work)
{
    return [alive = std::weak_ptr<bool>(alive), work = std::move(work)] {
        if (!alive.expired())
            work();
    };
}

} // namespace

SimulatedAdMediation::SimulatedAdMediation(AdMediationSettings settings) : m_Settings(std::move(settings))
{
    m_Engine.seed(m_Settings.seed);
    m_Hook = FrameHooks::Add(FramePhase::Tasks, [this] { Step(); });
}

SimulatedAdMediation::~SimulatedAdMediation()
{
    m_Alive.reset();
    FrameHooks::Remove(m_Hook);
    if (AdMediationWindow* window = m_Window.Get())
        GameObject::Destroy(window->gameObject());
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec})
        for (auto& [adUnitId, view] : ViewsOf(format))
            if (AdMediationAdView* drawn = view.drawn.Get())
                GameObject::Destroy(drawn->gameObject());
}

AdMediationWindow* SimulatedAdMediation::ShowingWindow() const { return m_Window.Get(); }

AdMediationAdView* SimulatedAdMediation::DrawnView(const std::string& adUnitId) const
{
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec}) {
        const auto it = ViewsOf(format).find(adUnitId);
        if (it != ViewsOf(format).end())
            return it->second.drawn.Get();
    }
    return nullptr;
}

// Every callback leaves through here, so it reaches the game in the Tasks phase of a frame.
void SimulatedAdMediation::Post(std::function<void()> callback) { m_Outbox.push_back(std::move(callback)); }

double SimulatedAdMediation::Draw()
{
    if (m_Settings.random)
        return m_Settings.random();
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_Engine);
}

const AdFormatSettings& SimulatedAdMediation::FormatSettings(AdFormat format) const
{
    switch (format) {
    case AdFormat::Interstitial: return m_Settings.interstitial;
    case AdFormat::Rewarded: return m_Settings.rewarded;
    case AdFormat::Banner: return m_Settings.banner;
    case AdFormat::MRec: return m_Settings.mrec;
    }
    return m_Settings.interstitial;
}

// A copy of the listener member, since the listener may be replaced from inside its own callback.
template <typename Member, typename... Args>
void SimulatedAdMediation::DeliverFullscreen(AdFormat format, Member member, Args... args)
{
    Post([=, this] {
        auto callback = FullscreenListenerOf(format).*member;
        if (callback)
            callback(args...);
    });
}

template <typename Member, typename... Args>
void SimulatedAdMediation::DeliverView(AdFormat format, Member member, Args... args)
{
    Post([=, this] {
        auto callback = ViewListenerOf(format).*member;
        if (callback)
            callback(args...);
    });
}

// A load's outcome and how long it takes, drawn when it starts.
template <typename Ad>
void SimulatedAdMediation::BeginLoad(Ad& ad, AdFormat format, const std::string& adUnitId)
{
    const AdFormatSettings& settings = FormatSettings(format);
    ad.fills = Draw() < settings.fillRate;
    const double low = std::min(settings.minLoadSeconds, settings.maxLoadSeconds);
    const double high = std::max(settings.minLoadSeconds, settings.maxLoadSeconds);
    ad.loadLeft = low + (high - low) * Draw();
    ad.ad = AdInfo{adUnitId, format, NetworkName, {}, settings.revenue};
}

bool SimulatedAdMediation::RequireInitialized(const char* operation) const
{
    if (m_Initialized)
        return true;
    Log::Warning("AdMediation {} ignored: the SDK is not initialised", operation);
    return false;
}

// --- full-screen formats ---

void SimulatedAdMediation::LoadFullscreen(AdFormat format, const std::string& adUnitId)
{
    if (!RequireInitialized(format == AdFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitial"))
        return;
    FullscreenUnit& unit = UnitsOf(format)[adUnitId];
    if (unit.status != FullscreenUnit::Status::Idle)
        return; // already loading, loaded or on screen
    unit.status = FullscreenUnit::Status::Loading;
    BeginLoad(unit, format, adUnitId);
}

void SimulatedAdMediation::FinishFullscreenLoad(AdFormat format, const std::string& adUnitId, FullscreenUnit& unit)
{
    if (unit.fills) {
        unit.status = FullscreenUnit::Status::Ready;
        DeliverFullscreen(format, &FullscreenAdListener::onAdLoaded, adUnitId, unit.ad);
    } else {
        unit.status = FullscreenUnit::Status::Idle;
        DeliverFullscreen(format, &FullscreenAdListener::onAdLoadFailed, adUnitId, NoFillError());
    }
}

void SimulatedAdMediation::StepFullscreenLoads(AdFormat format, double dt)
{
    for (auto& [adUnitId, unit] : UnitsOf(format)) {
        if (unit.status != FullscreenUnit::Status::Loading)
            continue;
        unit.loadLeft -= dt;
        if (unit.loadLeft <= Time::ReachTolerance)
            FinishFullscreenLoad(format, adUnitId, unit);
    }
}

void SimulatedAdMediation::FailDisplay(AdFormat format, const std::string& adUnitId, AdErrorInfo error,
                                       const AdInfo& ad)
{
    DeliverFullscreen(format, &FullscreenAdListener::onAdDisplayFailed, adUnitId, std::move(error), ad);
}

void SimulatedAdMediation::OpenWindow(AdFormat format, const std::string& adUnitId, const AdInfo& ad)
{
    const float seconds = format == AdFormat::Rewarded ? m_Settings.rewardedSeconds : m_Settings.interstitialSeconds;
    AdMediationWindow::Handlers handlers;
    handlers.clicked = WhileAlive(m_Alive, [=, this] {
        DeliverFullscreen(format, &FullscreenAdListener::onAdClicked, adUnitId, ad);
    });
    if (format == AdFormat::Rewarded)
        handlers.finished = WhileAlive(m_Alive, [=, this] {
            DeliverFullscreen(format, &FullscreenAdListener::onAdReceivedReward, adUnitId, AdReward{RewardLabel, 1}, ad);
        });
    // However the window goes, the ad is over and says so.
    handlers.closed = [hide = WhileAlive(m_Alive, [=, this] {
                           m_Window.Reset(); // the next ad may show in this same frame
                           UnitsOf(format)[adUnitId].status = FullscreenUnit::Status::Idle;
                           DeliverFullscreen(format, &FullscreenAdListener::onAdHidden, adUnitId, ad);
                       })](bool) { hide(); };
    m_Window = AdMediationWindow::Open(format, seconds, std::move(handlers));
}

void SimulatedAdMediation::ShowFullscreen(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    FullscreenUnit& unit = UnitsOf(format)[adUnitId];
    AdInfo ad = unit.ad;
    ad.placement = placement;
    if (!m_Initialized)
        return FailDisplay(format, adUnitId, {AdErrorCode::NotInitialized, "SDK not initialised"}, ad);
    if (unit.status != FullscreenUnit::Status::Ready)
        return FailDisplay(format, adUnitId, {AdErrorCode::NotReady, "No ad ready to show"}, ad);
    if (m_Window)
        return FailDisplay(format, adUnitId, {AdErrorCode::AlreadyShowing, "Another ad is on screen"}, ad);
    if (Draw() < m_Settings.displayFailureRate) {
        unit.status = FullscreenUnit::Status::Idle; // the ad is spent
        return FailDisplay(format, adUnitId, {AdErrorCode::DisplayFailed, "The ad could not be shown"}, ad);
    }
    unit.status = FullscreenUnit::Status::Showing;
    OpenWindow(format, adUnitId, ad);
    DeliverFullscreen(format, &FullscreenAdListener::onAdDisplayed, adUnitId, ad);
    DeliverFullscreen(format, &FullscreenAdListener::onAdRevenuePaid, adUnitId, ad);
}

bool SimulatedAdMediation::IsFullscreenReady(AdFormat format, const std::string& adUnitId) const
{
    if (!m_Initialized)
        return false;
    const FullscreenUnits& units = UnitsOf(format);
    const auto it = units.find(adUnitId);
    return it != units.end() && it->second.status == FullscreenUnit::Status::Ready;
}

// --- banners and medium rectangles ---

void SimulatedAdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position)
{
    if (!RequireInitialized(format == AdFormat::MRec ? "CreateMRec" : "CreateBanner"))
        return;
    AdView& view = ViewsOf(format)[adUnitId];
    view.position = position;
    view.loading = true;
    BeginLoad(view, format, adUnitId);
}

// A shown ad that has not been paid for is an impression.
void SimulatedAdMediation::PayIfShown(AdFormat format, const std::string& adUnitId, AdView& view)
{
    if (!view.shown || !view.loaded || view.paid)
        return;
    view.paid = true;
    DeliverView(format, &AdViewListener::onAdRevenuePaid, adUnitId, view.ad);
}

void SimulatedAdMediation::FinishViewLoad(AdFormat format, const std::string& adUnitId, AdView& view)
{
    view.loading = false;
    view.refreshLeft = m_Settings.adViewRefreshSeconds;
    if (!view.fills) {
        DeliverView(format, &AdViewListener::onAdLoadFailed, adUnitId, NoFillError());
        return; // the refresh tries again; a failure keeps the ad already there
    }
    view.loaded = true;
    view.paid = false;
    DeliverView(format, &AdViewListener::onAdLoaded, adUnitId, view.ad);
    PayIfShown(format, adUnitId, view);
    SyncDrawing(format, adUnitId, view);
}

void SimulatedAdMediation::StepView(AdFormat format, const std::string& adUnitId, AdView& view, double dt)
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

void SimulatedAdMediation::SetViewShown(AdFormat format, const std::string& adUnitId, bool shown)
{
    AdViews& views = ViewsOf(format);
    const auto it = views.find(adUnitId);
    if (it == views.end()) {
        Log::Warning("AdMediation has no {} for ad unit {}", AdFormatName(format), adUnitId);
        return;
    }
    it->second.shown = shown;
    PayIfShown(format, adUnitId, it->second);
    SyncDrawing(format, adUnitId, it->second);
}

bool SimulatedAdMediation::IsViewShowing(AdFormat format, const std::string& adUnitId) const
{
    const AdViews& views = ViewsOf(format);
    const auto it = views.find(adUnitId);
    return it != views.end() && it->second.shown;
}

void SimulatedAdMediation::DestroyView(AdFormat format, const std::string& adUnitId)
{
    AdViews& views = ViewsOf(format);
    const auto it = views.find(adUnitId);
    if (it == views.end())
        return;
    it->second.shown = false;
    SyncDrawing(format, adUnitId, it->second);
    views.erase(it);
}

void SimulatedAdMediation::SyncDrawing(AdFormat format, const std::string& adUnitId, AdView& view)
{
    AdMediationAdView* drawn = view.drawn.Get();
    const bool onScreen = view.shown && view.loaded;
    if (onScreen && drawn == nullptr) {
        const AdInfo ad = view.ad;
        auto clicked = WhileAlive(m_Alive, [=, this] { DeliverView(format, &AdViewListener::onAdClicked, adUnitId, ad); });
        view.drawn = AdMediationAdView::Open(format, view.position, view.background, std::move(clicked));
    } else if (!onScreen && drawn != nullptr) {
        GameObject::Destroy(drawn->gameObject());
        view.drawn.Reset();
    }
}

// --- the frame ---

void SimulatedAdMediation::StepInitialization(double dt)
{
    if (!m_Initializing)
        return;
    m_InitLeft -= dt;
    if (m_InitLeft > Time::ReachTolerance)
        return;
    m_Initializing = false;
    m_Initialized = true;
    Log::Info("AdMediation initialised");
    Post([this] {
        auto listener = m_InitializedListener;
        if (listener)
            listener();
    });
}

void SimulatedAdMediation::Step()
{
    const double dt = Time::unscaledDeltaTime();
    StepInitialization(dt);
    StepFullscreenLoads(AdFormat::Interstitial, dt);
    StepFullscreenLoads(AdFormat::Rewarded, dt);
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec})
        for (auto& [adUnitId, view] : ViewsOf(format))
            StepView(format, adUnitId, view, dt);
    // Callbacks posted while these run wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(m_Outbox);
    const std::weak_ptr<bool> alive = m_Alive;
    for (const auto& callback : due) {
        if (alive.expired())
            return; // a callback uninstalled this SDK
        callback();
    }
}

// --- the calls ---

void SimulatedAdMediation::SetVerboseLogging(bool enabled)
{
    Log::Info("AdMediation verbose logging {}", enabled ? "on" : "off");
}

void SimulatedAdMediation::SetExceptionHandlerEnabled(bool enabled)
{
    Log::Info("AdMediation exception handler {}", enabled ? "on" : "off");
}

void SimulatedAdMediation::SetSdkInitializedListener(std::function<void()> listener)
{
    m_InitializedListener = std::move(listener);
}

void SimulatedAdMediation::InitializeSdk()
{
    if (m_SdkKey.empty()) {
        Log::Error("AdMediation cannot start without an SDK key");
        return;
    }
    if (m_Initialized || m_Initializing)
        return;
    m_Initializing = true;
    m_InitLeft = m_Settings.initSeconds;
}

void SimulatedAdMediation::SetInterstitialListener(FullscreenAdListener listener)
{
    m_InterstitialListener = std::move(listener);
}
void SimulatedAdMediation::LoadInterstitial(const std::string& adUnitId) { LoadFullscreen(AdFormat::Interstitial, adUnitId); }
bool SimulatedAdMediation::IsInterstitialReady(const std::string& adUnitId) const
{
    return IsFullscreenReady(AdFormat::Interstitial, adUnitId);
}
void SimulatedAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement)
{
    ShowFullscreen(AdFormat::Interstitial, adUnitId, placement);
}

void SimulatedAdMediation::SetRewardedListener(FullscreenAdListener listener) { m_RewardedListener = std::move(listener); }
void SimulatedAdMediation::LoadRewardedAd(const std::string& adUnitId) { LoadFullscreen(AdFormat::Rewarded, adUnitId); }
bool SimulatedAdMediation::IsRewardedAdReady(const std::string& adUnitId) const
{
    return IsFullscreenReady(AdFormat::Rewarded, adUnitId);
}
void SimulatedAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement)
{
    ShowFullscreen(AdFormat::Rewarded, adUnitId, placement);
}

void SimulatedAdMediation::SetBannerListener(AdViewListener listener) { m_BannerListener = std::move(listener); }
void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position)
{
    CreateView(AdFormat::Banner, adUnitId, position);
}
void SimulatedAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color)
{
    const auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end())
        return;
    it->second.background = color;
    if (AdMediationAdView* drawn = it->second.drawn.Get())
        drawn->SetBackground(color);
}
void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) { SetViewShown(AdFormat::Banner, adUnitId, true); }
void SimulatedAdMediation::HideBanner(const std::string& adUnitId) { SetViewShown(AdFormat::Banner, adUnitId, false); }
void SimulatedAdMediation::DestroyBanner(const std::string& adUnitId) { DestroyView(AdFormat::Banner, adUnitId); }
bool SimulatedAdMediation::IsBannerShowing(const std::string& adUnitId) const
{
    return IsViewShowing(AdFormat::Banner, adUnitId);
}

void SimulatedAdMediation::SetMRecListener(AdViewListener listener) { m_MRecListener = std::move(listener); }
void SimulatedAdMediation::CreateMRec(const std::string& adUnitId, AdViewPosition position)
{
    CreateView(AdFormat::MRec, adUnitId, position);
}
void SimulatedAdMediation::ShowMRec(const std::string& adUnitId) { SetViewShown(AdFormat::MRec, adUnitId, true); }
void SimulatedAdMediation::HideMRec(const std::string& adUnitId) { SetViewShown(AdFormat::MRec, adUnitId, false); }
void SimulatedAdMediation::DestroyMRec(const std::string& adUnitId) { DestroyView(AdFormat::MRec, adUnitId); }
bool SimulatedAdMediation::IsMRecShowing(const std::string& adUnitId) const { return IsViewShowing(AdFormat::MRec, adUnitId); }

} // namespace pairwell::platform
