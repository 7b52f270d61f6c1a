#pragma once

#include "platform/sdk/ReviewInfo.h"
#include "platform/sdk/ReviewOperation.h"
#include "platform/sdk/ReviewSettings.h"

#include <memory>

namespace pairwell::platform {

class SimulatedReviewService;

// The review plug-in as the game holds it: each call goes to the installed review service.
class ReviewManager {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    // For tests that drive the simulated service: it is installed afresh when another one (or
    // none) is in place. Reset installs a fresh one on default settings.
    static SimulatedReviewService& Simulation();
    static ReviewSettings& Settings();
    static void Reset();
    static int RequestCount();
    static int ShownCount();
};

} // namespace pairwell::platform
