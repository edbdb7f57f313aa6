#include "game/ui/toolkit/NumberText.h"

#include <cstdlib>

namespace duskveil {

std::string GroupedNumber(int value, int minDigits) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace duskveil
