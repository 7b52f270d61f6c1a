/*
 * Turns the catalogue JSON into checked product entries. Load and Parse differ only in where the
 * text comes from; both hand over to FromJson, which reads each entry with ReadEntry and keeps the
 * accepted ones in order. A bad entry costs only itself, while an unreadable document or a missing
 * list gives an empty catalogue.
 */
#include "shop/ProductDataList.h"

#include "platform/core/Log.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/JsonValue.h"

#include <limits>
#include <optional>
#include <set>
#include <string>

namespace pairwell {

namespace {

using platform::JsonValue;
using platform::Log;

constexpr const char* Tag = "PurchaseManager store_sales";

// Gives a count from 0 to the largest 32-bit value. Anything outside becomes 0 and is not cut
// down: 3000000000 and -5 both read as 0.
std::int32_t Count(const JsonValue& entry, const char* field)
{
    const long long value = entry[field].AsInt(0);
    if (value < 0 || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

std::optional<ProductData> ReadEntry(const JsonValue& entry, std::size_t index)
{
    ProductData product;
    product.m_ID = entry["m_ID"].AsString();
    if (product.m_ID.empty()) {
        Log::Warning("{}: entry {} has no m_ID and is left out", Tag, index);
        return std::nullopt;
    }
    // Reports need a title, so the id stands in for a missing one.
    product.m_Title = entry["m_Title"].AsString(product.m_ID);
    product.m_UndoNum = Count(entry, "m_UndoNum");
    product.m_ShuffleNum = Count(entry, "m_ShuffleNum");
    product.m_SwapNum = Count(entry, "m_SwapNum");
    product.m_HintNum = Count(entry, "m_HintNum");
    product.m_IsRemoveAds = entry["m_IsRemoveAds"].AsBool(false);
    product.m_Rate = static_cast<std::int32_t>(entry["m_Rate"].AsInt(0));
    // A negative price is raised to zero: -1.5 becomes 0.
    product.m_Price = std::max(0.0, entry["m_Price"].AsDouble(0.0));
    // The fallback of -1 lies outside 0 to 2, so a missing kind takes the same logged path as an
    // unknown one. m_Type then keeps its default, consumable.
    const long long type = entry["m_Type"].AsInt(-1);
    if (type >= ProductData::Consumable && type <= ProductData::Subscription) {
        product.m_Type = static_cast<std::int32_t>(type);
    } else {
        Log::Warning("{}: '{}' has the unknown kind {}; read as a consumable", Tag, product.m_ID, entry["m_Type"].Dump());
    }
    const long long sale = entry["m_SaleType"].AsInt(-1);
    // Checked before the cast so that no unnamed value gets into the enum. The test relies on None
    // and Pass being the first and last sale types; a type added after Pass would be refused until
    // the bound moves.
    if (sale >= static_cast<long long>(SaleType::None) && sale <= static_cast<long long>(SaleType::Pass)) {
        product.m_SaleType = static_cast<SaleType>(sale);
    } else {
        // Still bought and granted, but offered by no window.
        Log::Warning("{}: '{}' has the unknown sale type {}; kept as Sale", Tag, product.m_ID,
                     entry["m_SaleType"].Dump());
        product.m_SaleType = SaleType::Sale;
    }
    return product;
}

} // namespace

// The switch has no default, so a compiler can warn when a new sale type has no name. A value
// outside the enum gets "None". The texts are literals and need no freeing.
const char* SaleTypeName(SaleType type)
{
    switch (type) {
    case SaleType::None: return "None";
    case SaleType::Sale: return "Sale";
    case SaleType::PushSwap: return "PushSwap";
    case SaleType::PushUndo: return "PushUndo";
    case SaleType::PushShuffle: return "PushShuffle";
    case SaleType::PushHint: return "PushHint";
    case SaleType::BDHint: return "BDHint";
    case SaleType::BDShuffle: return "BDShuffle";
    case SaleType::BDUndo: return "BDUndo";
    case SaleType::BDSwap: return "BDSwap";
    case SaleType::Bundle: return "Bundle";
    case SaleType::Pass: return "Pass";
    }
    return "None";
}

ProductDataList ProductDataList::Load()
{
    const auto json = platform::DataAsset::LoadJson(ResourceName);
    return json ? FromJson(*json) : ProductDataList{};
}

ProductDataList ProductDataList::Parse(std::string_view text)
{
    std::string error;
    const auto json = JsonValue::Parse(text, &error);
    if (!json) {
        Log::Warning("{}: not JSON ({}); the catalogue is empty", Tag, error);
        return {};
    }
    return FromJson(*json);
}

ProductDataList ProductDataList::FromJson(const JsonValue& json)
{
    ProductDataList catalogue;
    const JsonValue list = json["m_List"];
    if (!list.IsArray()) {
        Log::Warning("{}: m_List is missing or no list; the catalogue is empty", Tag);
        return catalogue;
    }
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        auto product = ReadEntry(list[i], i);
        if (!product)
            continue;
        // insert reports false for an id already present, so the first entry wins. With ids a, b,
        // a, entries 0 and 1 stay and entry 2 is dropped.
        if (!ids.insert(product->m_ID).second) {
            Log::Error("{}: the id '{}' is repeated at entry {}; the repeat is refused", Tag, product->m_ID, i);
            continue;
        }
        catalogue.m_List.push_back(std::move(*product));
    }
    return catalogue;
}

} // namespace pairwell
