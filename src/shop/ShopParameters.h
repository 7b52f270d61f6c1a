#pragma once

#include "data/GameMode.h"
#include "shell/UIBase.h"
#include "shop/SaleType.h"

#include <cstddef>
#include <optional>

namespace pairwell {

struct ProductData;

// Reading what ShowUI passed to a shop window. Each value may also come as its number.
class ShopParameters {
public:
    // The parameter at index as a PropType; none when missing, of another type or out of range.
    static std::optional<PropType> Prop(const UIBase::ParamList& Parm, std::size_t index = 0);
    // The parameter at index as a SaleType; none when missing, of another type or out of range.
    static std::optional<SaleType> Sale(const UIBase::ParamList& Parm, std::size_t index = 0);
    // The parameter at index as an int; none when missing or of another type.
    static std::optional<int> Count(const UIBase::ParamList& Parm, std::size_t index);
    // The first parameter as a product (a ProductData or a pointer to one); none otherwise.
    static std::optional<ProductData> Product(const UIBase::ParamList& Parm);

    static bool IsPropType(int value);
    static bool IsSaleType(int value);
};

} // namespace pairwell
