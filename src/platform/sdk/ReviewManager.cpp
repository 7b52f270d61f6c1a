#include "platform/sdk/ReviewManager.h"

#include "platform/sdk/ReviewService.h"
#include "platform/sdk/SimulatedReviewService.h"

namespace pairwell::platform {

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow()
{
    return ReviewService::Instance().RequestReviewFlow();
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info)
{
    return ReviewService::Instance().LaunchReviewFlow(info);
}

SimulatedReviewService& ReviewManager::Simulation()
{
    if (auto* simulated = dynamic_cast<SimulatedReviewService*>(&ReviewService::Instance()))
        return *simulated;
    return static_cast<SimulatedReviewService&>(ReviewService::Install(std::make_unique<SimulatedReviewService>()));
}

ReviewSettings& ReviewManager::Settings() { return Simulation().Settings(); }

void ReviewManager::Reset() { ReviewService::Install(std::make_unique<SimulatedReviewService>()); }

int ReviewManager::RequestCount() { return Simulation().RequestCount(); }

int ReviewManager::ShownCount() { return Simulation().ShownCount(); }

} // namespace pairwell::platform
