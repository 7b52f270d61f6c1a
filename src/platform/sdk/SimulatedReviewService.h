#pragma once

#include "platform/sdk/ReviewService.h"
#include "platform/sdk/ReviewSettings.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace pairwell::platform {

// The review service simulated on the device: answers come in the Tasks phase a few frames
// after the call, with the outcomes the settings hold at the time of the answer.
class SimulatedReviewService : public ReviewService {
public:
    explicit SimulatedReviewService(ReviewSettings settings = {});
    ~SimulatedReviewService() override;
    SimulatedReviewService(const SimulatedReviewService&) = delete;
    SimulatedReviewService& operator=(const SimulatedReviewService&) = delete;

    ReviewSettings& Settings() { return m_Settings; }
    // Flows requested, and review dialogs shown.
    int RequestCount() const { return m_Requests; }
    int ShownCount() const { return m_Shown; }

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    struct Pending {
        int framesLeft;
        std::function<void()> answer;
    };

    void Later(std::function<void()> answer);
    void Step();
    void AnswerRequest(ReviewOperation& operation);
    void AnswerLaunch(ReviewOperation& operation, const ReviewInfo& info);

    ReviewSettings m_Settings;
    std::vector<Pending> m_Pending;
    std::set<std::uint64_t> m_Issued; // flows requested and not launched yet
    std::uint64_t m_LastFlowId = 0;
    int m_Requests = 0;
    int m_Shown = 0;
    int m_Hook = 0;
};

} // namespace pairwell::platform
