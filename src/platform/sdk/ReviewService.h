#pragma once

#include "platform/sdk/ReviewInfo.h"
#include "platform/sdk/ReviewOperation.h"

#include <memory>

namespace pairwell::platform {

// The in-app review service of the device. A flow is requested first; a request that brings
// review information may then be launched once with it, which shows the review dialog. Every
// answer comes on the main thread, never inside the call. The platform installs one at start;
// tests hand in scripted ones.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;

    // The installed one; a simulated one on default settings until one is installed.
    // Engine::Reset drops it along with its pending answers.
    static ReviewService& Instance();
    static ReviewService& Install(std::unique_ptr<ReviewService> service);
    static void Uninstall();
};

} // namespace pairwell::platform
