#pragma once

#include <string>
#include <string_view>

namespace duskveil {

class TextLoader;

// Whole numbers as the screens show them: digits grouped by threes with the language's own
// separator ("1,250" in English, "1.250" in German, "1 250" in Russian and French), padded
// with zeros to a least number of digits (the HUD's coin bar shows "00").
struct NumberText {
    // The row of the text table that holds each language's separator.
    static constexpr std::string_view kSeparatorKey = "NumberGroupSeparator";

    static std::string Grouped(long long value, int minDigits, std::string_view separator);
    // The separator of the current language; a comma without a text table or without the row
    // (a separator is punctuation, so a missing one is not shown as "%key%").
    static std::string Separator(const TextLoader* texts);
};

}  // namespace duskveil
