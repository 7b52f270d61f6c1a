/*
 * Checks that a store price held as a float reaches the analytics services as the decimal the
 * player saw, either as an exact double or as whole cents. The parameterised test sends one
 * purchase through the adapter fixture and reads back the calls recorded for each service. The
 * edge test calls the two conversions directly with zero, whole, tiny, huge and non-finite prices.
 */
#include "analytics/PurchasePrice.h"

#include "AdapterFixture.h"

#include <limits>

namespace pairwell {
namespace {

using analytics_test::AdapterTest;

// One price in the three forms compared: the float handed in, the double literal expected out, and
// whole cents. The float alone is not enough: 4.99f widened to double is about 4.98999977, not
// 4.99.
struct PriceCase {
    float price;
    double exact;
    int cents;
};

const PriceCase Prices[] = {
    {0.99f, 0.99, 99}, {1.99f, 1.99, 199}, {4.99f, 4.99, 499}, {9.99f, 9.99, 999}, {19.99f, 19.99, 1999},
    {99.99f, 99.99, 9999},
};

class PurchasePriceTest : public AdapterTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PurchasePriceTest, EveryServiceThatTakesMoneyGetsThePriceThePlayerSaw)
{
    const PriceCase& c = GetParam();
    Ready().Purchase("T-42", "tp_hint_5", "Hint pack", c.price, "Shop");

    const auto flurry = Calls(Flurry, "logPayment");
    ASSERT_EQ(flurry.size(), 1u);
    // An exact comparison on purpose; a tolerance would let the plainly widened float pass.
    EXPECT_EQ(flurry[0]["parameters"]["price"].get<double>(), c.exact);
    EXPECT_EQ(flurry[0]["parameters"].dump(),
              fmt::format(R"({{"productName":"Hint pack","productId":"tp_hint_5","quantity":1,"price":{},)"
                          R"("currency":"USD","transactionId":"T-42"}})",
                          nlohmann::json(c.exact).dump()));

    const auto facebook = Calls(Facebook, "logPurchase");
    ASSERT_EQ(facebook.size(), 1u);
    EXPECT_EQ(facebook[0]["parameters"]["_amount"].get<double>(), c.exact);
    EXPECT_EQ(facebook[0]["parameters"]["_currency"], "USD");
    EXPECT_EQ(facebook[0]["parameters"]["transactionId"], "T-42");
    EXPECT_EQ(facebook[0]["parameters"]["productId"], "tp_hint_5");
    EXPECT_EQ(facebook[0]["parameters"]["productName"], "Hint pack");
    EXPECT_EQ(facebook[0]["parameters"]["cart"], "Shop");

    const auto firebase = Events(Firebase, "logEvent", "purchase");
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(firebase[0]["parameters"]["price"].get<double>(), c.exact);
    EXPECT_EQ(firebase[0]["parameters"]["currency"], "USD");
    EXPECT_EQ(firebase[0]["parameters"]["item_id"], "tp_hint_5");
    EXPECT_EQ(firebase[0]["parameters"]["item_name"], "Hint pack");
    EXPECT_EQ(firebase[0]["parameters"]["transaction_id"], "T-42");
    EXPECT_EQ(firebase[0]["parameters"]["cart"], "Shop");

    // This service gets an integer. Cutting off instead of rounding could lose a cent: 19.99f
    // times 100 in double is about 1998.99998, and the case expects 1999.
    const auto business = Calls(GameAnalytics, "addBusinessEvent");
    ASSERT_EQ(business.size(), 1u);
    EXPECT_EQ(business[0]["parameters"].dump(),
              fmt::format(R"({{"currency":"USD","amount":{},"itemType":"Hint pack","itemId":"tp_hint_5","cartType":"Shop"}})",
                          c.cents));

    // The engine service takes no purchase.
    EXPECT_TRUE(Calls(Engine, "customEvent").empty());
}

INSTANTIATE_TEST_SUITE_P(Prices, PurchasePriceTest, ::testing::ValuesIn(Prices),
                         [](const ::testing::TestParamInfo<PriceCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // cents stand in for the price.
                             return fmt::format("Cents{}", info.param.cents);
                         });

TEST(PurchasePriceEdgeTest, WholeAndOddPricesAndNoNumberAtAll)
{
    EXPECT_EQ(PurchasePrice::Exact(0.0f), 0.0);
    EXPECT_EQ(PurchasePrice::Cents(0.0f), 0);
    EXPECT_EQ(PurchasePrice::Exact(5.0f), 5.0);
    EXPECT_EQ(PurchasePrice::Cents(0.01f), 1);
    EXPECT_EQ(PurchasePrice::Cents(2.5f), 250);
    // NaN and infinity count as no price and give 0, while a finite price too large for int stops
    // at the largest int.
    EXPECT_EQ(PurchasePrice::Exact(std::numeric_limits<float>::quiet_NaN()), 0.0);
    EXPECT_EQ(PurchasePrice::Cents(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(PurchasePrice::Cents(std::numeric_limits<float>::max()), std::numeric_limits<int>::max());
}

} // namespace
} // namespace pairwell
