/*
 * Plays the two-step review flow without a real dialog: a request yields a flow id, and a launch
 * uses that id up. Both calls return an unanswered operation and queue the answer, which Step()
 * delivers from a frame hook. The queued answers share the operation's ownership, so it lives
 * until then even if the caller lets go.
 */
#include "platform/sdk/SimulatedReviewService.h"

#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace pairwell::platform {

SimulatedReviewService::SimulatedReviewService(ReviewSettings settings) : m_Settings(settings)
{
    m_Hook = FrameHooks::Add(FramePhase::Tasks, [this] { Step(); });
}

// The hook captures this, so it must not outlast the object.
SimulatedReviewService::~SimulatedReviewService() { FrameHooks::Remove(m_Hook); }

std::shared_ptr<ReviewOperation> SimulatedReviewService::RequestReviewFlow()
{
    ++m_Requests;
    auto operation = std::make_shared<ReviewOperation>();
    Later([this, operation] { AnswerRequest(*operation); });
    return operation;
}

std::shared_ptr<ReviewOperation> SimulatedReviewService::LaunchReviewFlow(const ReviewInfo& info)
{
    auto operation = std::make_shared<ReviewOperation>();
    Later([this, operation, info] { AnswerLaunch(*operation, info); });
    return operation;
}

void SimulatedReviewService::Later(std::function<void()> answer)
{
    // At least one frame, so the caller holds the operation before it is answered. With
    // answerFrames 3 the third Step() answers; 0 or less counts as 1.
    m_Pending.push_back({std::max(1, m_Settings.answerFrames), std::move(answer)});
}

// Answers whose time has come; calls made from inside an answer wait their own frames.
void SimulatedReviewService::Step()
{
    // Due answers leave m_Pending before the first one runs, as an answer may call Later() and so
    // grow the vector during the walk.
    std::vector<std::function<void()>> due;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->answer));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& answer : due)
        answer();
}

void SimulatedReviewService::AnswerRequest(ReviewOperation& operation)
{
    switch (m_Settings.requestOutcome) {
    case ReviewRequestOutcome::Info:
        m_Issued.insert(++m_LastFlowId);
        operation.Answer(ReviewErrorCode::NoError, ReviewInfo{m_LastFlowId});
        break;
    case ReviewRequestOutcome::Error: operation.Answer(m_Settings.requestError, std::nullopt); break;
    case ReviewRequestOutcome::NoInfo: operation.Answer(ReviewErrorCode::NoError, std::nullopt); break;
    }
}

void SimulatedReviewService::AnswerLaunch(ReviewOperation& operation, const ReviewInfo& info)
{
    // Erasing checks and uses up the id in one step: a second launch of the same flow gets
    // InvalidRequest, as does an unknown id.
    if (m_Issued.erase(info.flowId) == 0) {
        operation.Answer(ReviewErrorCode::InvalidRequest, std::nullopt);
        return;
    }
    // The id is already gone here, so a launch that ends in this error needs a new request.
    const ReviewErrorCode error = m_Settings.launchError;
    if (error == ReviewErrorCode::NoError) {
        ++m_Shown;
        Log::Info("ReviewManager shows the review dialog");
    }
    operation.Answer(error, std::nullopt);
}

} // namespace pairwell::platform
