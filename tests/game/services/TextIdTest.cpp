/*
 * Checks that text ids and language ids convert to their names and back without loss, with exact,
 * case-sensitive spelling.
 */
#include "game/services/TextId.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/services/LanguageId.h"

namespace duskveil {
namespace {

TEST(TextAndLanguageNames, EveryConstantRoundTripsAndNamesAreExact) {
    for (const TextIdEntry& entry : kTextIds) {
        EXPECT_EQ(TextIdFromName(TextIdName(entry.id)), entry.id) << entry.name;
    }
    EXPECT_EQ(TextIdFromName("AdNotReadyYet"), TextId::AdNotReadyYet);
    EXPECT_EQ(static_cast<int>(TextId::AdNotReadyYet), 45);
    EXPECT_EQ(TextIdFromName("adnotreadyyet"), std::nullopt);
    // The ids have a gap at 26: a number without a constant gives an empty name, whereas an
    // unknown name gives nullopt.
    EXPECT_EQ(TextIdName(static_cast<TextId>(26)), "");
    for (std::size_t n = 0; n < kLanguageCount; ++n) {
        const auto id = static_cast<LanguageId>(n);
        EXPECT_EQ(LanguageIdFromName(LanguageIdName(id)), id);
    }
    EXPECT_EQ(LanguageIdName(LanguageId::ChineseSimp), "ChineseSimp");
    EXPECT_EQ(LanguageIdFromName("Klingon"), std::nullopt);
}

}  // namespace
}  // namespace duskveil
