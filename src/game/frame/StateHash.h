#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Preferences;
class World;
}  // namespace engine

namespace duskveil {

// A fingerprint of where a run stands: the frame, the game state, the level and the coins, where
// the hero and every guard stand and face (and the guards' health), and every value in the store.
// Two runs with the same inputs from the same start end with the same hash, bit for bit; a replay
// that ends with another hash went another way somewhere. Order of scene objects, not of memory,
// decides the order things are hashed in.
class StateHash {
  public:
    static std::uint64_t Of(const engine::World& world, const engine::Preferences& store);
    // Sixteen lower-case hex digits.
    static std::string Hex(std::uint64_t hash);
};

}  // namespace duskveil
