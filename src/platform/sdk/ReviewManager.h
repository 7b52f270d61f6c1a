#pragma once

#include "platform/sdk/ReviewInfo.h"
#include "platform/sdk/ReviewOperation.h"
#include "platform/sdk/ReviewSettings.h"

#include <memory>

namespace pairwell::platform {

// Stand-in of the in-app review service. A flow is requested first; a request that brings
// review information may then be launched once with it, which shows the review dialog. Every
// answer comes on the main thread in the Tasks phase a few frames later, never inside the call.
// Outcomes follow the settings at the time of the answer; Engine::Reset puts the settings back
// to the defaults and drops pending answers.
class ReviewManager {
public:
    static ReviewSettings& Settings();
    static void Reset();
    // Since the last reset: flows requested, and review dialogs shown.
    static int RequestCount();
    static int ShownCount();

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);
};

} // namespace pairwell::platform
