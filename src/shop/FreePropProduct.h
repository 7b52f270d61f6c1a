#pragma once

namespace pairwell {

// One free-props-for-a-video offer of the pause window.
struct FreePropProduct {
    int ID = 0;
    int HintNum = 0;
    int SwapNum = 0;
    int ShuffleNum = 0;
    int UndoNum = 0;
};

} // namespace pairwell
