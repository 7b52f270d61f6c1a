/*
 * Adds up recorded purchases at catalogue prices and rewrites the preferences that a day change
 * touches. The total reads the purchase list and then the catalogue afresh on each call, with
 * nothing cached between calls. The three resets write separate keys, so their order is free.
 */
#include "data/DayChangeKeys.h"

#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "data/SaturatingInt.h"
#include "platform/resources/DataAsset.h"

#include <map>
#include <string>
#include <vector>

namespace pairwell {

namespace {

// Product id -> list price, from the catalogue asset; empty when it cannot be read.
std::map<std::string, double> CataloguePrices()
{
    std::map<std::string, double> prices;
    const auto catalogue = platform::DataAsset::LoadJson(DayChangeKeys::CatalogueName);
    if (!catalogue)
        return prices;
    const platform::JsonValue list = (*catalogue)["m_List"];
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const std::string id = list[i]["m_ID"].AsString();
        // The first entry wins when an id is listed twice, because emplace does not overwrite.
        if (!id.empty())
            prices.emplace(id, list[i]["m_Price"].AsDouble());
    }
    return prices;
}

} // namespace

double DayChangeKeys::TotalPurchaseValue()
{
    // The records are stored as id, time, id, time, ...
    const std::vector<std::string> pieces = PlayerPrefsUtil::GetStringList(GameDefine::PurchaseDataListKey);
    // Without one full id and time pair there is nothing to price, so the catalogue is not loaded.
    if (pieces.size() < 2)
        return 0.0;
    const auto prices = CataloguePrices();
    double total = 0.0;
    // A trailing id without its time is ignored: five pieces give the ids at 0 and 2. Ids missing
    // from the catalogue add nothing.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        if (auto price = prices.find(pieces[i]); price != prices.end())
            total += price->second;
    return total;
}

void DayChangeKeys::ResetDailyPurchaseFlags()
{
    PlayerPrefsUtil::SetBool(GameDefine::AeoDailyPurchaseTop30Key, false);
    PlayerPrefsUtil::SetBool(GameDefine::AeoDailyPurchaseTop50Key, false);
}

void DayChangeKeys::NextAdProduct()
{
    PlayerPrefsUtil::SetInt(GameDefine::AdProductShowIndexKey,
                            SaturatingInt::Add(PlayerPrefsUtil::GetInt(GameDefine::AdProductShowIndexKey, 0), 1));
}

void DayChangeKeys::ClearQuickSaleState()
{
    PlayerPrefsUtil::SetBool(GameDefine::QuickSaleStateKey, false);
}

} // namespace pairwell
