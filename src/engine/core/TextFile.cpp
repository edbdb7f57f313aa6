#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Closes the descriptor whichever way the read ends.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }

  private:
    int _fd;
};

TextFileResult Failure(std::string why) {
    TextFileResult result;
    result.error = std::move(why);
    return result;
}

std::string TooLarge(std::size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

TextFileResult ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one for ever. The type is
    // checked on the opened descriptor, so a file swapped in between cannot slip past.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        return Failure(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return Failure(std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure(S_ISDIR(info.st_mode) ? "is a folder, not a file" : "not a regular file");
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        return Failure(TooLarge(maxBytes));
    }
    TextFileResult result;
    result.text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    // One byte more than the limit is asked for, so a file that grew since fstat is noticed.
    for (;;) {
        if (filled == result.text.size()) {
            if (result.text.size() > maxBytes) {
                return Failure(TooLarge(maxBytes));
            }
            result.text.resize(std::min(maxBytes + 1, result.text.size() + 4096));
        }
        const ssize_t got = ::read(fd.get(), result.text.data() + filled, result.text.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure(std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) {
        return Failure(TooLarge(maxBytes));
    }
    result.text.resize(filled);
    return result;
}

}  // namespace engine
