#include <cstdlib>

namespace {

// Every test program runs headless: SDL draws offscreen and plays into a dummy device unless
// the caller's environment says otherwise. Set before main, so before any SDL call.
const bool s_Headless = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

} // namespace
