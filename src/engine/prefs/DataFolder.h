#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps what belongs to this user on this machine (stored preferences, the log).
// Follows the XDG base directory rules on desktop builds: $XDG_DATA_HOME/duskveil when that is set
// to an absolute path, else $HOME/.local/share/duskveil. An explicit folder (the program's
// --data-dir) wins over both, so tests and several profiles never touch the player's own data.
class DataFolder {
  public:
    // The folder that would be used, without touching the disk; empty when neither an explicit
    // folder nor $XDG_DATA_HOME nor $HOME gives one.
    static std::filesystem::path Locate(const std::filesystem::path& explicitFolder = {});

    // Locate, then create the folder and check that a file can be made in it. Nullopt (with the
    // reason logged) when there is no folder, it cannot be created, or nothing can be written in it
    // (a read-only mount, /proc); the caller then runs without stored data.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& explicitFolder = {});
};

}  // namespace engine
