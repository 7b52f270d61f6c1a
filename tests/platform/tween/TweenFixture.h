/*
 * Base for the tween tests: it clears the tweens before and after each test, turns seconds into
 * frames and gives callbacks a shared log.
 */
#pragma once

#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"
#include "support/PlatformFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace pairwell::platform {

// A fresh platform and no tweens; time goes in frames of exactly 1/60 s.
class TweenFixture : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        TweenManager::Reset();
    }
    void TearDown() override
    {
        TweenManager::Reset();
        PlatformFixture::TearDown();
    }
    static void Frames(int count) { RunFrames(count); }
    // Rounds to the nearest whole frame: 0.25 s is 15 frames, 0.1 s is 6.
    static void Seconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    std::vector<std::string> m_Log;
    auto Note(std::string what)
    {
        return [this, what = std::move(what)] { m_Log.push_back(what); };
    }
};

} // namespace pairwell::platform
