/*
 * Checks which strings count as web addresses, by calling a static predicate on a table of cases;
 * nothing is opened.
 */
#include "engine/app/AddressOpener.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The name becomes the test's suffix, so it must be unique within the table and use only
// characters gtest allows.
struct AddressCase {
    const char* name;
    const char* address;
    bool web;
};

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAndNothingThatEndsTheAddressEarly) {
    EXPECT_EQ(AddressOpener::IsWebAddress(GetParam().address), GetParam().web) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddress,
    ::testing::Values(AddressCase{"Https", "https://duskveil.example/privacy", true},
                      AddressCase{"Http", "http://duskveil.example/privacy?lang=ar#top", true},
                      AddressCase{"SchemeInCapitals", "HTTPS://duskveil.example/", true},
                      AddressCase{"PercentEncoded", "https://duskveil.example/%E3%83%97", true},
                      AddressCase{"Empty", "", false},
                      AddressCase{"SchemeOnly", "https://", false},
                      AddressCase{"NoHost", "https:///etc/passwd", false},
                      AddressCase{"File", "file:///etc/passwd", false},
                      AddressCase{"Script", "javascript:alert(1)", false},
                      AddressCase{"Program", "xterm", false},
                      AddressCase{"Blank", "https://duskveil.example/a b", false},
                      AddressCase{"Quote", "https://duskveil.example/\"; rm -rf ~", false},
                      AddressCase{"NewLine", "https://duskveil.example/\nX: 1", false},
                      AddressCase{"Backtick", "https://duskveil.example/`id`", false},
                      AddressCase{"NotAscii", "https://duskveil.example/\xE3\x83\x97", false}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
