#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

namespace pairwell {

namespace detail {
template <typename... Ts>
struct ReturnActionOf;

template <typename Result>
struct ReturnActionOf<Result> {
    using type = std::function<Result()>;
};

template <typename... Ts>
    requires(sizeof...(Ts) > 1)
struct ReturnActionOf<Ts...> {
    using Result = std::tuple_element_t<sizeof...(Ts) - 1, std::tuple<Ts...>>;
    template <std::size_t... I>
    static auto Make(std::index_sequence<I...>)
        -> std::function<Result(std::tuple_element_t<I, std::tuple<Ts...>>...)>;
    using type = decltype(Make(std::make_index_sequence<sizeof...(Ts) - 1>{}));
};
} // namespace detail

// A callback that answers a value: the last type argument is the result, the others are the
// arguments (ReturnAction<CellData*, CellCheckType> takes a cell and answers a CellCheckType).
template <typename... Ts>
using ReturnAction = typename detail::ReturnActionOf<Ts...>::type;

} // namespace pairwell
