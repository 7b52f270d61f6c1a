#include "platform/sdk/ReviewOperation.h"

namespace pairwell::platform {

void ReviewOperation::Answer(ReviewErrorCode error, std::optional<ReviewInfo> info)
{
    if (isDone())
        return;
    m_Error = error;
    m_Info = error == ReviewErrorCode::NoError ? info : std::nullopt;
    Complete();
}

} // namespace pairwell::platform
