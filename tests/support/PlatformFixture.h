#pragma once

#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace pairwell::testsupport {

// Every test starts from a fresh platform: no objects, scenes, loads or tasks, the clock at
// zero, and whatever other subsystems registered with Engine::AddResetHandler cleared.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override { platform::Engine::Reset(); }
    void TearDown() override { platform::Engine::Reset(); }

    // Frames of exactly 1/60 s.
    static void RunFrames(int count) { platform::Engine::RunFrames(count); }
};

} // namespace pairwell::testsupport
