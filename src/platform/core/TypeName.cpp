#include "platform/core/TypeName.h"

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include <cstdlib>
#include <memory>

namespace pairwell::platform::detail {

namespace {

// Drops "ns::" prefixes outside template arguments: "a::B<c::D>" -> "B<c::D>".
std::string WithoutNamespaces(const std::string& name)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    std::string result = name.substr(start);
    for (const char* prefix : {"class ", "struct "})
        if (result.rfind(prefix, 0) == 0)
            result.erase(0, std::char_traits<char>::length(prefix));
    return result;
}

} // namespace

std::string DemangledTypeName(const std::type_info& type)
{
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled)
        return WithoutNamespaces(demangled.get());
#endif
    return WithoutNamespaces(type.name());
}

} // namespace pairwell::platform::detail
