#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The whole text of a small file, or why it could not be read ("not a regular file", "larger than
// 4194304 bytes", the system's reason).
struct TextFileResult {
    std::string text;
    std::string error;

    bool Ok() const { return error.empty(); }
};

// How large a content file may be. The biggest level map is a few tens of kilobytes; a file of
// megabytes is a mistake (a wrong export, a binary dropped into the folder) and is refused before
// it is read rather than parsed for seconds.
inline constexpr std::size_t kContentFileMaxBytes = 4u << 20;

// Reads a regular file of at most maxBytes. Anything else is refused without blocking and without
// reading on: a folder, a FIFO (which would wait for a writer for ever), a device such as /dev/zero
// or /dev/urandom (which never ends), a file that is larger than the limit or grows past it while
// it is read. Never throws.
TextFileResult ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes = kContentFileMaxBytes);

}  // namespace engine
