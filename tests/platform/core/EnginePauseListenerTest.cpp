/*
 * Checks that a pause listener is called only when the pause state changes, and that Engine::Reset
 * drops it.
 */
#include "platform/core/Engine.h"

#include "support/PlatformFixture.h"

#include <vector>

namespace {

using namespace pairwell::platform;

class EnginePauseListener : public pairwell::testsupport::PlatformFixture {};

TEST_F(EnginePauseListener, HearsEachChangeOnceAndIsForgottenByReset)
{
    std::vector<bool> heard;
    Engine::AddPauseListener([&](bool paused) { heard.push_back(paused); });
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(true); // a repeat is no change
    Engine::SendApplicationPause(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    Engine::Reset();
    // The last state sent was false, so a listener that survived Reset would hear this as a
    // change.
    Engine::SendApplicationPause(true);
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
