#pragma once

#include "ads/AdPlacement.h"
#include "platform/core/WeakRef.h"
#include "platform/tasks/Routine.h"
#include "shell/UIBase.h"

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
} // namespace platform

// A short wait with a turning spinner before an interstitial: asks for one when none is ready,
// waits 1.5 seconds, closes and shows the interstitial if one came, then brings the banner
// back on the Classic and Dynamic screens.
class InterstitialDialog : public platform::ComponentBase<InterstitialDialog, UIBase> {
public:
    static constexpr const char* Name = "InterstitialDialog";
    static constexpr float WaitSeconds = 1.5f;
    static constexpr float TurnSeconds = 1.0f;

    InterstitialDialog() = default;
    InterstitialDialog(const InterstitialDialog&) = default;

    platform::WeakRef<platform::RectTransform> m_LoadRect;
    AdPlacement::Interstitital m_Interstitial = AdPlacement::Interstitital::Add;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void OnShow(const ParamList& Parm) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void TurnSpinner();
    platform::Routine WaitAndShow();
};

} // namespace pairwell
