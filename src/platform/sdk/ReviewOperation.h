#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/sdk/ReviewInfo.h"
#include "platform/sdk/ReviewSettings.h"

#include <optional>

namespace pairwell::platform {

// A call to the review service, done when the answer has come (on the main thread). Tasks wait
// for it with Wait::For.
class ReviewOperation : public AsyncOperation {
public:
    // NoError until answered.
    ReviewErrorCode Error() const { return m_Error; }
    // The information a flow request brought; none for launches, errors and empty answers.
    const std::optional<ReviewInfo>& Info() const { return m_Info; }

    // Used by the service.
    void Answer(ReviewErrorCode error, std::optional<ReviewInfo> info);

private:
    ReviewErrorCode m_Error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> m_Info;
};

} // namespace pairwell::platform
