/*
 * Drives in-app review requests and launches frame by frame and checks their error, their
 * information and the counters. A request yields a ReviewInfo, which a launch then spends to show
 * the dialog once; both return an operation that is answered some frames later. Settings, counters
 * and issued information belong to the service behind the managers, not to one manager.
 * Engine::Reset drops pending answers, restores the settings and brings back the simulated service
 * if another was installed.
 */
#include "platform/sdk/ReviewManager.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/sdk/ReviewService.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace pairwell {
namespace {

using platform::ReviewErrorCode;
using platform::ReviewInfo;
using platform::ReviewManager;
using platform::ReviewOperation;
using platform::ReviewRequestOutcome;

class ReviewManagerTest : public testsupport::PlatformFixture {
protected:
    // Returns the shared settings by reference, so an assignment through it affects the calls made
    // afterwards by any manager.
    static platform::ReviewSettings& Settings() { return ReviewManager::Settings(); }

    // Frames until the operation is done; -1 when it is still open after many.
    static int FramesUntilDone(const ReviewOperation& operation)
    {
        // The operation is checked before each frame is run, so one that is already answered gives
        // 0 and one answered by the fourth frame gives 4. The limit keeps an operation that never
        // finishes from hanging the test.
        for (int frame = 0; frame < 120; ++frame) {
            if (operation.isDone())
                return frame;
            RunFrames(1);
        }
        return -1;
    }

    // A flow request answered with information.
    ReviewInfo RequestInfo()
    {
        auto request = m_Manager.RequestReviewFlow();
        FramesUntilDone(*request);
        EXPECT_TRUE(request->Info().has_value());
        // The fallback avoids reading an empty optional when the request failed; the expectation
        // above has already marked the test as failed by then.
        return request->Info().value_or(ReviewInfo{});
    }

    ReviewManager m_Manager;
};

TEST_F(ReviewManagerTest, ARequestIsAnsweredAfterTheSetFramesNeverInsideTheCall)
{
    Settings().answerFrames = 4;
    auto request = m_Manager.RequestReviewFlow();
    EXPECT_FALSE(request->isDone());

    // Exactly 4 means the answer came neither earlier nor later than the setting asks for.
    EXPECT_EQ(FramesUntilDone(*request), 4);
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
    EXPECT_TRUE(request->Info().has_value());
    EXPECT_EQ(ReviewManager::RequestCount(), 1);
}

TEST_F(ReviewManagerTest, TheRequestOutcomeFollowsTheSettings)
{
    struct Case {
        ReviewRequestOutcome outcome;
        ReviewErrorCode setError;
        ReviewErrorCode error;
        bool info;
    };
    // The configured error counts with the Error outcome alone: the first and last rows set
    // NetworkError and still expect NoError. The last row also shows that NoError does not promise
    // information, so a caller has to check both.
    const Case cases[] = {
        {ReviewRequestOutcome::Info, ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, true},
        {ReviewRequestOutcome::Error, ReviewErrorCode::NetworkError, ReviewErrorCode::NetworkError, false},
        {ReviewRequestOutcome::Error, ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::ServiceUnavailable, false},
        {ReviewRequestOutcome::NoInfo, ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ReviewErrorCodeName(c.setError));
        Settings().requestOutcome = c.outcome;
        Settings().requestError = c.setError;
        auto request = m_Manager.RequestReviewFlow();
        // At least 1 rules out two faults at once: 0 would be an answer inside the call, and -1 no
        // answer at all.
        ASSERT_GE(FramesUntilDone(*request), 1);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Info().has_value(), c.info);
    }
}

TEST_F(ReviewManagerTest, LaunchingWithIssuedInformationShowsTheDialogOnce)
{
    const ReviewInfo info = RequestInfo();
    auto launch = m_Manager.LaunchReviewFlow(info);
    EXPECT_FALSE(launch->isDone());
    ASSERT_GE(FramesUntilDone(*launch), 1);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_FALSE(launch->Info().has_value());
    EXPECT_EQ(ReviewManager::ShownCount(), 1);

    // The information was used up by the first launch. Repeating it is answered with
    // InvalidRequest, and the shown count stays at 1.
    auto again = m_Manager.LaunchReviewFlow(info);
    ASSERT_GE(FramesUntilDone(*again), 1);
    EXPECT_EQ(again->Error(), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(ReviewManager::ShownCount(), 1);
}

TEST_F(ReviewManagerTest, LaunchFailsWithInformationTheServiceNeverIssued)
{
    // No request was made before, so 42 cannot match anything issued.
    auto launch = m_Manager.LaunchReviewFlow(ReviewInfo{42});
    ASSERT_GE(FramesUntilDone(*launch), 1);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(ReviewManager::ShownCount(), 0);
}

TEST_F(ReviewManagerTest, ALaunchErrorShowsNothing)
{
    Settings().launchError = ReviewErrorCode::InternalError;
    // The information is genuine, since launchError leaves requests alone. The failure is thus due
    // to the setting and not to an invalid launch.
    auto launch = m_Manager.LaunchReviewFlow(RequestInfo());
    ASSERT_GE(FramesUntilDone(*launch), 1);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::InternalError);
    EXPECT_EQ(ReviewManager::ShownCount(), 0);
}

TEST_F(ReviewManagerTest, InformationFromAnotherManagerOfTheServiceLaunches)
{
    const ReviewInfo info = RequestInfo();
    // This manager never made a request itself; the launch works because the service keeps track
    // of what it issued.
    ReviewManager other;
    auto launch = other.LaunchReviewFlow(info);
    ASSERT_GE(FramesUntilDone(*launch), 1);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
}

TEST_F(ReviewManagerTest, EngineResetDropsPendingAnswersAndRestoresTheSettings)
{
    Settings().requestOutcome = ReviewRequestOutcome::Error;
    auto request = m_Manager.RequestReviewFlow();
    // Comes while the request is still open, with its answer due in a later frame.
    platform::Engine::Reset();

    EXPECT_EQ(Settings().requestOutcome, ReviewRequestOutcome::Info);
    EXPECT_EQ(ReviewManager::RequestCount(), 0);
    RunFrames(10);
    // The test still holds the operation, but nothing is left that would answer it, so code
    // waiting on it across a reset would wait for good.
    EXPECT_FALSE(request->isDone());
}

TEST_F(ReviewManagerTest, ErrorCodesHaveTheirNames)
{
    EXPECT_STREQ(platform::ReviewErrorCodeName(ReviewErrorCode::NoError), "NoError");
    EXPECT_STREQ(platform::ReviewErrorCodeName(ReviewErrorCode::InvalidRequest), "InvalidRequest");
    // A value outside the enumeration gets a fallback name instead of an invalid string.
    EXPECT_STREQ(platform::ReviewErrorCodeName(static_cast<ReviewErrorCode>(99)), "Unknown");
}

// A service that refuses every call at once and counts them.
class RefusingReviewService : public platform::ReviewService {
public:
    // The counter lives with the test because the service is handed over to Install. It can still
    // be read after the reset has replaced the service.
    explicit RefusingReviewService(int& calls) : m_Calls(calls) {}
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override { return Refused(); }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override { return Refused(); }

private:
    std::shared_ptr<ReviewOperation> Refused()
    {
        ++m_Calls;
        auto operation = std::make_shared<ReviewOperation>();
        // Answering before returning makes the operation complete at once, so callers can read its
        // error without running a frame.
        operation->Answer(ReviewErrorCode::ServiceUnavailable, std::nullopt);
        return operation;
    }
    int& m_Calls;
};

TEST_F(ReviewManagerTest, CallsGoToTheInstalledServiceUntilTheEngineResets)
{
    int calls = 0;
    platform::ReviewService::Install(std::make_unique<RefusingReviewService>(calls));
    EXPECT_EQ(m_Manager.RequestReviewFlow()->Error(), ReviewErrorCode::ServiceUnavailable);
    // Any information will do here, as this service refuses without looking at it.
    EXPECT_EQ(m_Manager.LaunchReviewFlow(ReviewInfo{1})->Error(), ReviewErrorCode::ServiceUnavailable);
    EXPECT_EQ(calls, 2);

    platform::Engine::Reset(); // back to the simulated service
    auto request = m_Manager.RequestReviewFlow();
    ASSERT_GE(FramesUntilDone(*request), 1);
    EXPECT_TRUE(request->Info().has_value());
    // An unchanged count shows that the request after the reset no longer reached the refusing
    // service.
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace pairwell
