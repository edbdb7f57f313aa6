#pragma once

#include <optional>
#include <string>

namespace engine {
class Preferences;
class World;
}  // namespace engine

namespace duskveil {

// What a recording of the game holds besides touches, and how the game reads it back: the names of
// its settings, the store the run started from, and the program's own commands.
namespace recorded {

inline constexpr const char* kSeed = "seed";
inline constexpr const char* kLevel = "level";          // development start level, 0 for none
inline constexpr const char* kLanguage = "lang";        // the device language the run started with
inline constexpr const char* kInterfaceLanguage = "ui-lang";  // the run's chosen language, when chosen
inline constexpr const char* kSafeArea = "safe-area";   // "<top>,<right>,<bottom>,<left>" pixels
inline constexpr const char* kAdsMode = "ads";          // the house videos' mode, when the run set one
inline constexpr const char* kRemoteDelay = "remote-delay";  // seconds until the remote values arrive
inline constexpr const char* kRemoteValues = "remote";  // the remote values file's text, when there was one
inline constexpr const char* kStore = "store";          // the stored preferences at the start
inline constexpr const char* kScreen = "screen";        // "<width>x<height>" pixels
inline constexpr const char* kLevelList = "level-list";  // the list played, when not the content's
inline constexpr const char* kMode = "mode";            // how the run was driven, for whoever reads the file

// Every value of the store as JSON text: [[key, kind, value], ...].
std::string EncodeStore(const engine::Preferences& store);
// Writes such text into a store; false when the text is not such a list.
bool DecodeStore(const std::string& text, engine::Preferences& store);

// The bot's jump to a level, as a command, and back.
std::string LevelJumpCommand(int level);
// Runs a recorded command on the world; false for a command it does not know.
bool RunCommand(engine::World& world, const std::string& command);

}  // namespace recorded
}  // namespace duskveil
