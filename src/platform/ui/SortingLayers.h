#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pairwell::platform {

// The drawing layers by name, drawn in list order (later ones on top). An unknown name draws
// as "Default" (logged once).
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    static int IndexOf(std::string_view name);
    static void Reset();
};

} // namespace pairwell::platform
