#pragma once

#include <cstdint>
#include <tuple>

namespace engine {

class Collider;

// Two colliders in contact, the one created first as `a`. Pairs order by
// the colliders' creation serials, which fixes the order contacts are
// delivered in.
struct ContactPair {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;

    friend bool operator<(const ContactPair& x, const ContactPair& y) {
        return std::tie(x.low, x.high) < std::tie(y.low, y.high);
    }
    friend bool operator==(const ContactPair& x, const ContactPair& y) {
        return x.low == y.low && x.high == y.high;
    }
};

}  // namespace engine
