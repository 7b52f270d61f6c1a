#pragma once

namespace pairwell::platform {

// Why the review service turned a request or a launch down.
enum class ReviewErrorCode {
    NoError,
    ServiceUnavailable, // no store app on the device, or it cannot show reviews
    NetworkError,
    InvalidRequest,     // launched with information the service did not issue, or twice
    InternalError,
};

// "NoError", "ServiceUnavailable", ...
const char* ReviewErrorCodeName(ReviewErrorCode code);

// What a request for a review flow answers.
enum class ReviewRequestOutcome {
    Info,   // review information to launch the flow with
    Error,  // the settings' requestError
    NoInfo, // no error, and nothing to launch (the service decided not to ask now)
};

// Settings of the in-app review stand-in; tests set them to drive every outcome.
struct ReviewSettings {
    ReviewRequestOutcome requestOutcome = ReviewRequestOutcome::Info;
    ReviewErrorCode requestError = ReviewErrorCode::ServiceUnavailable;
    // NoError: the flow is shown and ends normally.
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int answerFrames = 3; // frames from a call to its answer
};

} // namespace pairwell::platform
