#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <functional>
#include <string>

namespace pairwell {

// One ad network behind the facade, a component on the facade's object. It records itself as
// the adapter in use when created; a subclass with its own Awake calls this one first.
class AdsImpl : public platform::Component {
public:
    using RewardCallback = std::function<void(bool)>;
    using CloseCallback = std::function<void()>;

    // The adapter in use; null before one is created and after it is destroyed.
    static AdsImpl* Instance() { return s_Instance.Get(); }

    virtual void Init() = 0;
    virtual void SetUserID(int /*uid*/) {}
    virtual void OnConsentUpdate(bool status) = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement, RewardCallback rewardCallback,
                                   CloseCallback closeCallback) = 0;
    virtual void RequestInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    // Whether the interstitial was shown.
    virtual bool ShowInterstitial(const std::string& placement, CloseCallback closeHandler) = 0;
    virtual void ShowBanner(bool show) = 0;
    virtual void RemoveBanner() = 0;
    virtual void ShowMRec(bool show) = 0;
    virtual void RemoveMRec() = 0;
    virtual bool IsMRecReady() = 0;

protected:
    void Awake() override { s_Instance = this; }

private:
    static inline platform::WeakRef<AdsImpl> s_Instance;
};

} // namespace pairwell
