#include "engine/prefs/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "duskveil";

// An unset and an empty variable mean the same to the XDG rules.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// Permission bits do not tell (root passes them, /proc refuses files to root too): making a file does.
std::string WriteProblem(const std::filesystem::path& folder) {
    std::string probe = (folder / ".write-test-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return std::strerror(errno);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

std::filesystem::path DataFolder::Locate(const std::filesystem::path& explicitFolder) {
    if (!explicitFolder.empty()) {
        return explicitFolder;
    }
    // The XDG rules say a relative value is invalid and must be ignored.
    std::filesystem::path xdg = FromEnvironment("XDG_DATA_HOME");
    if (xdg.is_absolute()) {
        return xdg / kAppFolder;
    }
    std::filesystem::path home = FromEnvironment("HOME");
    if (!home.empty()) {
        return home / ".local" / "share" / kAppFolder;
    }
    return {};
}

std::optional<std::filesystem::path> DataFolder::Resolve(const std::filesystem::path& explicitFolder) {
    std::filesystem::path folder = Locate(explicitFolder);
    if (folder.empty()) {
        log::Error("[DataFolder] neither XDG_DATA_HOME nor HOME is set and no data folder was given");
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        log::Error("[DataFolder] cannot create '" + folder.string() +
                   "': " + (ec ? ec.message() : std::string("a file is in the way")));
        return std::nullopt;
    }
    if (const std::string problem = WriteProblem(folder); !problem.empty()) {
        log::Error("[DataFolder] cannot write in '" + folder.string() + "': " + problem);
        return std::nullopt;
    }
    return folder;
}

}  // namespace engine
