#pragma once

// What every fuzz target shares: the input as text, as a file for the loaders that read files, and
// a quiet log (a fuzzer runs a loader tens of thousands of times a second; its error lines are
// expected and would only slow it down).

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace duskveil::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() {
    static const bool quiet = [] {
        engine::log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
}

// The input as the content of a file that lives in memory only (a memfd), so that loaders which
// take a path read it the way they read content, file checks included, without touching a disk.
inline std::filesystem::path AsFile(const std::uint8_t* data, std::size_t size) {
    static const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
        __builtin_trap();
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace duskveil::fuzz
