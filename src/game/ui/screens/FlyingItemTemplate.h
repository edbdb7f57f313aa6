#pragma once

#include <string>

namespace duskveil {

// One kind of flying coin or key in its panel: the template it is made from and how many are
// made in advance.
struct FlyingItemTemplate {
    std::string path;
    int quantity = 0;
};

using CoinItem = FlyingItemTemplate;
using KeyItem = FlyingItemTemplate;

}  // namespace duskveil
