#pragma once

#include <functional>

namespace pairwell {

// Whether the player owns the season pass, asked by the rules for the points multiplier
// without depending on the pass's own code. The pass model installs the provider.
class PassQuery {
public:
    static void SetProvider(std::function<bool()> provider);
    // False until a provider is set.
    static bool IsPassOwned();

private:
    static std::function<bool()>& Provider();
};

} // namespace pairwell
