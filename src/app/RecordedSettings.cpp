/*
 * Turns the start state of a run into text that a recording can hold, and turns that text back
 * when it is replayed. The store travels as one JSON list, written when a recording starts and
 * read into a fresh store before the replay's host is created. Level jumps travel as short text
 * commands, which the replay runs on the world between frames.
 */
#include "RecordedSettings.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/flow/GameController.h"

namespace duskveil::recorded {
namespace {

constexpr std::string_view kLevelCommand = "level ";

}  // namespace

std::string EncodeStore(const engine::Preferences& store) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Preferences::Entry& entry : store.Entries()) {
        nlohmann::json value;
        std::visit([&value](const auto& v) { value = v; }, entry.value);
        list.push_back({entry.key, static_cast<int>(entry.kind), value});
    }
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw instead.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Rows are stored as they are read, so a false result can leave the store partly filled. RunReplay
// then gives up and drops the folder.
bool DecodeStore(const std::string& text, engine::Preferences& store) {
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, text that does not parse comes back as a discarded value, which
    // is not an array either.
    if (!list.is_array()) {
        return false;
    }
    for (const nlohmann::json& item : list) {
        if (!item.is_array() || item.size() != 3 || !item[0].is_string() || !item[1].is_number_integer()) {
            return false;
        }
        const std::string key = item[0].get<std::string>();
        const nlohmann::json& value = item[2];
        switch (static_cast<engine::Preferences::Kind>(item[1].get<int>())) {
            case engine::Preferences::Kind::Int:
                if (!value.is_number_integer() || !store.SetInt(key, value.get<int>())) {
                    return false;
                }
                break;
            case engine::Preferences::Kind::Float:
                if (!value.is_number() || !store.SetFloat(key, value.get<float>())) {
                    return false;
                }
                break;
            case engine::Preferences::Kind::String:
                if (!value.is_string() || !store.SetString(key, value.get<std::string>())) {
                    return false;
                }
                break;
            default:
                return false;
        }
    }
    return true;
}

std::string LevelJumpCommand(int level) {
    return std::string(kLevelCommand) + std::to_string(level);
}

bool RunCommand(engine::World& world, const std::string& command) {
    if (!command.starts_with(kLevelCommand)) {
        return false;
    }
    int level = 0;
    const char* first = command.data() + kLevelCommand.size();
    const char* last = command.data() + command.size();
    // The number must reach the end of the text: "level 12" gives 12, while "level 12x" and "level
    // " are refused.
    const auto [end, error] = std::from_chars(first, last, level);
    GameController* controller = world.FindObjectOfType<GameController>();
    if (error != std::errc() || end != last || controller == nullptr) {
        return false;
    }
    controller->DevGotoLevel(level);
    return true;
}

}  // namespace duskveil::recorded
