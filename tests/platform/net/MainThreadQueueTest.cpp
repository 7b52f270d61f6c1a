/*
 * Checks that work posted to a MainThreadQueue runs when FrameHooks runs the Tasks phase, in post
 * order, and not at all once the queue is gone. The tests run phases by hand, one FrameHooks::Run
 * call for each.
 */
#include "platform/net/MainThreadQueue.h"

#include "platform/core/FrameHooks.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace pairwell::platform;

TEST(MainThreadQueueTest, WorkRunsInTheTasksPhaseInPostOrder)
{
    MainThreadQueue queue;
    std::vector<int> ran;
    // Joined at once, so both posts are complete before a phase runs.
    std::thread([&] {
        queue.Post([&] { ran.push_back(1); });
        queue.Post([&] { ran.push_back(2); });
    }).join();
    FrameHooks::Run(FramePhase::Update);
    EXPECT_TRUE(ran.empty());
    FrameHooks::Run(FramePhase::Tasks);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrame)
{
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    FrameHooks::Run(FramePhase::Tasks);
    EXPECT_EQ(runs, 1);
    FrameHooks::Run(FramePhase::Tasks);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, WorkOfADestroyedQueueNeverRuns)
{
    bool ran = false;
    {
        MainThreadQueue queue;
        queue.Post([&] { ran = true; });
    }
    FrameHooks::Run(FramePhase::Tasks);
    EXPECT_FALSE(ran);
}

} // namespace
