/*
 * Keeps the installed callback in one function-local static, built on first use, and answers false
 * while it is empty.
 */
#include "rules/PassQuery.h"

namespace pairwell {

std::function<bool()>& PassQuery::Provider()
{
    static std::function<bool()> provider;
    return provider;
}

void PassQuery::SetProvider(std::function<bool()> provider)
{
    Provider() = std::move(provider);
}

bool PassQuery::IsPassOwned()
{
    const auto& provider = Provider();
    return provider && provider();
}

} // namespace pairwell
