#pragma once

#include <cstdint>
#include <random>

namespace pairwell {

// The one seedable random source of the game. Every draw of the rules and every list shuffle
// comes from here, so a game started with a given seed replays move for move.
class Random {
public:
    using Engine = std::mt19937_64;

    // Reseeds the source; until called, the source is seeded from the system's entropy.
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();

    // A uniform integer from the half-open range [min, max); min when the range is empty.
    static int Range(int min, int max);
    // A uniform float from [0, 1).
    static float Value();

    // A generator of its own, seeded from the source, for code that needs one.
    static std::mt19937 NewGenerator();

    static Engine& Source();

private:
    static std::uint64_t& SeedStorage();
};

} // namespace pairwell
