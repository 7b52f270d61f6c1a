#include "platform/sdk/SimulatedCountryBridge.h"

#include <gtest/gtest.h>

#include <string>

namespace pairwell::platform {
namespace {

TEST(SimulatedCountryBridgeTest, AnswersItsRegionCodeOrTheDefaultForAnythingElse)
{
    struct Case {
        const char* set;
        const char* answer;
    };
    for (const Case& c : {Case{"FR", "FR"}, Case{"jp", "JP"}, Case{"", "US"}, Case{"Germany", "US"}, Case{"D1", "US"},
                          Case{"\xC3\xA9", "US"}}) {
        SimulatedCountryBridge bridge(c.set);
        EXPECT_EQ(bridge.getCountry(), c.answer) << c.set;
    }
}

} // namespace
} // namespace pairwell::platform
