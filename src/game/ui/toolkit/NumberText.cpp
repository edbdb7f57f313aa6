/*
 * Formats whole numbers with grouped digits and looks up the separator to group them with.
 */
#include "game/ui/toolkit/NumberText.h"

#include <cstdlib>

#include "game/services/TextLoader.h"

namespace duskveil {

std::string NumberText::Grouped(long long value, int minDigits, std::string_view separator) {
    std::string digits = std::to_string(std::llabs(value));
    // Padding comes before grouping, so minDigits counts neither separators nor the minus sign.
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts digits from the right: for 1250, n is 4 and i = 1 leaves three, giving 1,250.
        if (i > 0 && (n - i) % 3 == 0) {
            out.append(separator);
        }
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

std::string NumberText::Separator(const TextLoader* texts) {
    if (texts == nullptr || texts->Localization().Find(kSeparatorKey) == nullptr) {
        return ",";
    }
    const std::string separator = texts->Get(kSeparatorKey);
    return separator.size() > 2 && separator.front() == '%' ? "," : separator;
}

}  // namespace duskveil
