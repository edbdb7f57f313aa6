#include "engine/core/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

std::optional<std::uint64_t> ResidentMemoryBytes() {
    // Linux: the second field of /proc/self/statm is the resident set in pages.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t totalPages = 0;
    std::uint64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return std::nullopt;
    }
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? std::optional<std::uint64_t>(residentPages * static_cast<std::uint64_t>(pageSize))
                        : std::nullopt;
}

}  // namespace engine
