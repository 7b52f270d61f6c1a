#include "platform/sdk/ReviewManager.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace pairwell::platform {

namespace {

struct Pending {
    int framesLeft;
    std::function<void()> answer;
};

struct State {
    ReviewSettings settings;
    std::vector<Pending> pending;
    std::set<std::uint64_t> issued; // flows requested and not launched yet
    std::uint64_t lastFlowId = 0;
    int requests = 0;
    int shown = 0;
    int hook = 0;
};

State& Current()
{
    static State state;
    static const bool resetWithEngine = [] {
        Engine::AddResetHandler([] { ReviewManager::Reset(); });
        return true;
    }();
    (void)resetWithEngine;
    return state;
}

// Answers whose time has come; calls made from inside an answer wait their own frames.
void Step()
{
    std::vector<std::function<void()>> due;
    auto& pending = Current().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->answer));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& answer : due)
        answer();
}

void Later(std::function<void()> answer)
{
    State& state = Current();
    if (state.hook == 0)
        state.hook = FrameHooks::Add(FramePhase::Tasks, Step);
    state.pending.push_back({std::max(1, state.settings.answerFrames), std::move(answer)});
}

void AnswerRequest(ReviewOperation& operation)
{
    State& state = Current();
    switch (state.settings.requestOutcome) {
    case ReviewRequestOutcome::Info:
        state.issued.insert(++state.lastFlowId);
        operation.Answer(ReviewErrorCode::NoError, ReviewInfo{state.lastFlowId});
        break;
    case ReviewRequestOutcome::Error: operation.Answer(state.settings.requestError, std::nullopt); break;
    case ReviewRequestOutcome::NoInfo: operation.Answer(ReviewErrorCode::NoError, std::nullopt); break;
    }
}

void AnswerLaunch(ReviewOperation& operation, const ReviewInfo& info)
{
    State& state = Current();
    if (state.issued.erase(info.flowId) == 0) {
        operation.Answer(ReviewErrorCode::InvalidRequest, std::nullopt);
        return;
    }
    const ReviewErrorCode error = state.settings.launchError;
    if (error == ReviewErrorCode::NoError) {
        ++state.shown;
        Log::Info("ReviewManager shows the review dialog");
    }
    operation.Answer(error, std::nullopt);
}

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

ReviewSettings& ReviewManager::Settings()
{
    return Current().settings;
}

void ReviewManager::Reset()
{
    State& state = Current();
    if (state.hook != 0)
        FrameHooks::Remove(state.hook);
    state = State{};
}

int ReviewManager::RequestCount()
{
    return Current().requests;
}

int ReviewManager::ShownCount()
{
    return Current().shown;
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow()
{
    ++Current().requests;
    auto operation = std::make_shared<ReviewOperation>();
    Later([operation] { AnswerRequest(*operation); });
    return operation;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info)
{
    auto operation = std::make_shared<ReviewOperation>();
    Later([operation, info] { AnswerLaunch(*operation, info); });
    return operation;
}

} // namespace pairwell::platform
