#pragma once

#include <string>
#include <typeinfo>

namespace pairwell::platform {

namespace detail {
std::string DemangledTypeName(const std::type_info& type);
template <typename T>
concept HasClassName = requires { std::string(T::ClassName); };
} // namespace detail

// The plain class name of T ("AudioManager" for pairwell::AudioManager): T::ClassName when the
// class declares one, otherwise its demangled name without namespaces.
template <typename T>
std::string TypeName()
{
    if constexpr (detail::HasClassName<T>)
        return std::string(T::ClassName);
    else
        return detail::DemangledTypeName(typeid(T));
}

} // namespace pairwell::platform
