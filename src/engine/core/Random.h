#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one seeded generator: the same seed and the same inputs give
// the same run, frame for frame.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    // Float in [min, max].
    float Range(float min, float max) {
        if (max <= min) {
            return min;
        }
        return std::uniform_real_distribution<float>(min, max)(_engine);
    }
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min + 1) {
            return min;
        }
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
    }
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 _engine;
};

}  // namespace engine
