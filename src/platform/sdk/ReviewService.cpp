#include "platform/sdk/ReviewService.h"

#include "platform/core/BackendSlot.h"
#include "platform/sdk/SimulatedReviewService.h"

namespace pairwell::platform {

namespace {

using Slot = BackendSlot<ReviewService>;

} // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code)
{
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ServiceUnavailable: return "ServiceUnavailable";
    case ReviewErrorCode::NetworkError: return "NetworkError";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::InternalError: return "InternalError";
    }
    return "Unknown";
}

ReviewService& ReviewService::Instance()
{
    Slot::DropOnEngineReset();
    return Slot::InstalledOr<SimulatedReviewService>();
}

ReviewService& ReviewService::Install(std::unique_ptr<ReviewService> service)
{
    Slot::Put(std::move(service));
    return Instance();
}

void ReviewService::Uninstall() { Slot::Drop(); }

} // namespace pairwell::platform
