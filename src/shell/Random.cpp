#include "shell/Random.h"

namespace pairwell {

namespace {

// Unbiased draw from [0, bound) by rejection; same results on every standard library,
// unlike std::uniform_int_distribution.
std::uint64_t Below(Random::Engine& engine, std::uint64_t bound)
{
    const std::uint64_t limit = Random::Engine::max() - (Random::Engine::max() % bound);
    std::uint64_t draw = engine();
    while (draw >= limit)
        draw = engine();
    return draw % bound;
}

} // namespace

std::uint64_t& Random::SeedStorage()
{
    static std::uint64_t seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    return seed;
}

Random::Engine& Random::Source()
{
    static Engine engine(SeedStorage());
    return engine;
}

void Random::Seed(std::uint64_t seed)
{
    SeedStorage() = seed;
    Source().seed(seed);
}

std::uint64_t Random::CurrentSeed()
{
    return SeedStorage();
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(Source(), span)));
}

float Random::Value()
{
    return static_cast<float>(Source()() >> 40) / static_cast<float>(1ULL << 24);
}

std::mt19937 Random::NewGenerator()
{
    return std::mt19937(static_cast<std::mt19937::result_type>(Source()()));
}

} // namespace pairwell
