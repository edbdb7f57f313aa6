#pragma once

#include <string>

namespace duskveil {

// A whole number as screens write coin counts: thousands grouped with commas and padded with
// leading zeros to at least minDigits ("05", "1,250").
std::string GroupedNumber(int value, int minDigits = 1);

}  // namespace duskveil
