#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The process's resident memory (what it holds in RAM now), in bytes; nullopt where the platform
// does not tell. For soak runs that watch memory grow over thousands of levels.
std::optional<std::uint64_t> ResidentMemoryBytes();

}  // namespace engine
