/*
 * Calls that matter to tests go through Note into m_Calls as one line of text, the method name
 * followed by its arguments, while consent, the key, listeners and banner visibility are kept as
 * plain state. Nothing is answered by itself: loading or showing an ad fires no callback, so a
 * test adds the unit to m_ReadyUnits and invokes the stored listener when it wants the SDK to
 * respond. Start-up works the same way, with InitializeSdk merely noted until FinishInitialization
 * is called.
 */
#pragma once

// An ad-mediation SDK whose answers the test gives by hand: it keeps the listeners it was
// handed, writes down every call with the real time of the frame it came in, and is ready for
// whatever the test says is loaded.

#include "platform/core/Time.h"
#include "platform/sdk/AdMediation.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pairwell::ads_test {

class ScriptedAdMediation : public platform::AdMediation {
public:
    // The text joins its parts with single spaces, as in "ShowInterstitial unit placement"; tests
    // match on it, so changing the format changes their expectations.
    struct Call {
        std::string what;
        float at; // real seconds since the start of the run
    };

    std::vector<Call> m_Calls;
    // Shared by interstitials and rewarded ads, which are told apart by unit id alone. A test
    // inserts an id to make that ad ready, and showing it takes the id out again.
    std::set<std::string> m_ReadyUnits;
    std::set<std::string> m_Banners;
    // Kept apart from m_Banners: ShowBanner does not check that the banner was created, so a unit
    // can be listed here without being there.
    std::set<std::string> m_ShownBanners;
    bool m_Initialized = false;
    bool m_Consent = false;
    std::string m_SdkKey;
    std::function<void()> m_InitializedListener;
    platform::FullscreenAdListener m_Interstitial;
    platform::FullscreenAdListener m_Rewarded;
    platform::AdViewListener m_Banner;

    // The SDK's answer to InitializeSdk.
    void FinishInitialization()
    {
        // Set before the listener runs, so code that asks IsInitialized from inside the callback
        // gets true. With no listener set, the flag alone changes.
        m_Initialized = true;
        if (m_InitializedListener)
            m_InitializedListener();
    }

    // Matches by prefix: "LoadInterstitial" finds the loads of each unit, "LoadInterstitial a"
    // narrows them to units starting with "a", and a bare "Show" would mix interstitials, rewarded
    // ads and MRecs. An empty prefix returns the whole list. Times are left out.
    std::vector<std::string> CallsNamed(const std::string& prefix) const
    {
        std::vector<std::string> named;
        for (const Call& call : m_Calls)
            if (call.what.rfind(prefix, 0) == 0)
                named.push_back(call.what);
        return named;
    }

    void SetSdkKey(const std::string& sdkKey) override { m_SdkKey = sdkKey; }
    void SetVerboseLogging(bool) override {}
    void SetExceptionHandlerEnabled(bool) override {}
    void SetUserId(const std::string& userId) override { Note("SetUserId " + userId); }
    void SetHasUserConsent(bool consent) override { m_Consent = consent; }
    bool HasUserConsent() const override { return m_Consent; }
    void SetSdkInitializedListener(std::function<void()> listener) override { m_InitializedListener = std::move(listener); }
    // Leaves m_Initialized false, so the time between the request and the answer can be tested.
    void InitializeSdk() override { Note("InitializeSdk"); }
    bool IsInitialized() const override { return m_Initialized; }

    void SetInterstitialListener(platform::FullscreenAdListener listener) override { m_Interstitial = std::move(listener); }
    void LoadInterstitial(const std::string& adUnitId) override { Note("LoadInterstitial " + adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return m_ReadyUnits.count(adUnitId) > 0; }
    // The call is noted even if the unit was not ready. Taking the unit out means a second show
    // needs it to be made ready again, as one loaded ad serves one show.
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override
    {
        Note("ShowInterstitial " + adUnitId + " " + placement);
        m_ReadyUnits.erase(adUnitId);
    }

    void SetRewardedListener(platform::FullscreenAdListener listener) override { m_Rewarded = std::move(listener); }
    void LoadRewardedAd(const std::string& adUnitId) override { Note("LoadRewardedAd " + adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return m_ReadyUnits.count(adUnitId) > 0; }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override
    {
        Note("ShowRewardedAd " + adUnitId + " " + placement);
        m_ReadyUnits.erase(adUnitId);
    }

    void SetBannerListener(platform::AdViewListener listener) override { m_Banner = std::move(listener); }
    void CreateBanner(const std::string& adUnitId, platform::AdViewPosition) override
    {
        Note("CreateBanner " + adUnitId);
        m_Banners.insert(adUnitId);
    }
    void SetBannerBackgroundColor(const std::string&, platform::Color) override {}
    // Showing and hiding leave no line in m_Calls; check them through m_ShownBanners or
    // IsBannerShowing. As a set, it makes repeated shows count once.
    void ShowBanner(const std::string& adUnitId) override { m_ShownBanners.insert(adUnitId); }
    void HideBanner(const std::string& adUnitId) override { m_ShownBanners.erase(adUnitId); }
    // Removes the unit from both sets, so a banner destroyed while visible no longer counts as
    // showing.
    void DestroyBanner(const std::string& adUnitId) override
    {
        m_Banners.erase(adUnitId);
        m_ShownBanners.erase(adUnitId);
    }
    bool IsBannerShowing(const std::string& adUnitId) const override { return m_ShownBanners.count(adUnitId) > 0; }

    void SetMRecListener(platform::AdViewListener) override {}
    void CreateMRec(const std::string& adUnitId, platform::AdViewPosition) override { Note("CreateMRec " + adUnitId); }
    void ShowMRec(const std::string& adUnitId) override { Note("ShowMRec " + adUnitId); }
    void HideMRec(const std::string&) override {}
    void DestroyMRec(const std::string&) override {}
    // Stays false even after ShowMRec, whose trace is its line in m_Calls.
    bool IsMRecShowing(const std::string&) const override { return false; }

    bool IsFullscreenAdOnScreen() const override { return false; }

private:
    // Unscaled time keeps running while the game clock is stopped, so waits between calls can be
    // measured even when the time scale is 0.
    void Note(std::string what) { m_Calls.push_back({std::move(what), platform::Time::unscaledTime()}); }
};

} // namespace pairwell::ads_test
