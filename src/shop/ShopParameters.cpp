#include "shop/ShopParameters.h"

#include "shop/ProductData.h"

#include <any>
#include <cstdint>
#include <memory>

namespace pairwell {

namespace {

// An enumeration given as itself or as its number.
template <typename Enum>
std::optional<int> EnumNumber(const UIBase::ParamList& Parm, std::size_t index)
{
    if (index >= Parm.size())
        return std::nullopt;
    if (const auto* value = std::any_cast<Enum>(&Parm[index]))
        return static_cast<int>(*value);
    if (const auto* number = std::any_cast<std::int32_t>(&Parm[index]))
        return *number;
    return std::nullopt;
}

} // namespace

bool ShopParameters::IsPropType(int value)
{
    return value >= static_cast<int>(PropType::Undo) && value <= static_cast<int>(PropType::Hint);
}

bool ShopParameters::IsSaleType(int value)
{
    return value >= static_cast<int>(SaleType::None) && value <= static_cast<int>(SaleType::Pass);
}

std::optional<PropType> ShopParameters::Prop(const UIBase::ParamList& Parm, std::size_t index)
{
    const std::optional<int> number = EnumNumber<PropType>(Parm, index);
    if (!number || !IsPropType(*number))
        return std::nullopt;
    return static_cast<PropType>(*number);
}

std::optional<SaleType> ShopParameters::Sale(const UIBase::ParamList& Parm, std::size_t index)
{
    const std::optional<int> number = EnumNumber<SaleType>(Parm, index);
    if (!number || !IsSaleType(*number))
        return std::nullopt;
    return static_cast<SaleType>(*number);
}

std::optional<int> ShopParameters::Count(const UIBase::ParamList& Parm, std::size_t index)
{
    if (index >= Parm.size())
        return std::nullopt;
    if (const auto* number = std::any_cast<std::int32_t>(&Parm[index]))
        return *number;
    return std::nullopt;
}

std::optional<ProductData> ShopParameters::Product(const UIBase::ParamList& Parm)
{
    if (Parm.empty())
        return std::nullopt;
    const std::any& first = Parm.front();
    if (const auto* product = std::any_cast<ProductData>(&first))
        return *product;
    if (const auto* pointer = std::any_cast<const ProductData*>(&first); pointer != nullptr && *pointer != nullptr)
        return **pointer;
    if (const auto* pointer = std::any_cast<ProductData*>(&first); pointer != nullptr && *pointer != nullptr)
        return **pointer;
    if (const auto* shared = std::any_cast<std::shared_ptr<const ProductData>>(&first); shared != nullptr && *shared)
        return **shared;
    return std::nullopt;
}

} // namespace pairwell
