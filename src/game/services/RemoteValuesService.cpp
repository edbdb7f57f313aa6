/*
 * Loads string values from a JSON file and serves them by key, with a timer chain that notices
 * when the file changes. Start schedules FirstDelivery, which loads and then schedules Recheck;
 * Recheck loads only if the file's stamp differs, and schedules itself again. Load replaces the
 * values, text and ready flag together, or clears all three.
 */
#include "game/services/RemoteValuesService.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/StrictJson.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"

namespace duskveil {

void RemoteValuesService::NotReady() {
    _ready = false;
    _values.clear();
    _text.clear();
}

void RemoteValuesService::Start() {
    // Even without a delay the values come as an SDK's do: after start-up, once everyone who
    // listens has subscribed (the scheduler runs after every component's first frame).
    _next = world().scheduler().After(
        std::max(deliveryDelay, 0.0f), engine::Clock::Real, [this] { FirstDelivery(); }, this);
}

// The pending callback captures this, so it must not run after the component is gone.
void RemoteValuesService::OnDestroy() {
    _next.Cancel();
}

void RemoteValuesService::FirstDelivery() {
    Load();
    ScheduleRecheck();
}

// Each task runs once and books the next. An interval of 0 or less ends the chain, and raising it
// later does not restart it.
void RemoteValuesService::ScheduleRecheck() {
    if (recheckInterval <= 0.0f) {
        return;
    }
    _next = world().scheduler().After(
        recheckInterval, engine::Clock::Real, [this] { Recheck(); }, this);
}

void RemoteValuesService::Recheck() {
    if (!(StampNow() == _stamp)) {
        Load();
    }
    ScheduleRecheck();
}

RemoteValuesService::FileStamp RemoteValuesService::StampNow() const {
    FileStamp stamp;
    std::error_code error;
    stamp.exists = std::filesystem::exists(_file, error);
    if (stamp.exists) {
        stamp.written = std::filesystem::last_write_time(_file, error);
        stamp.size = std::filesystem::file_size(_file, error);
    }
    return stamp;
}

bool RemoteValuesService::Load() {
    // Taken before the read, so a write that lands during it still differs from the stamp at the
    // next look. It is kept on failure too, so a broken file is not reloaded by Recheck until it
    // changes.
    _stamp = StampNow();
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) {
        engine::log::Info("Remote values: no file " + _file.string() + "; using the configured defaults");
        NotReady();
        return false;
    }
    const auto fail = [&](const std::string& why) {
        engine::log::Error("Remote values: " + _file.string() + ": " + why +
                           "; using the configured defaults");
        NotReady();
        return false;
    };
    engine::TextFileResult file = engine::ReadTextFile(_file, kMaxFileBytes);
    if (!file.Ok()) {
        return fail("cannot be read (" + file.error + ")");
    }
    const engine::StrictJsonResult<nlohmann::json> parsed =
        engine::ParseStrictJson<nlohmann::json>(file.text);
    if (!parsed.value) {
        return fail(parsed.error);
    }
    const nlohmann::json& json = *parsed.value;
    if (!json.is_object()) {
        return fail("must be a JSON object of string values");
    }
    // Filled apart from _values, so a non-string value halfway through never leaves a mixed set.
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            return fail("value of \"" + key + "\" must be a string");
        }
        values.emplace(key, value.get<std::string>());
    }
    // All three members are set before the event, because listeners may query them at once.
    _values = std::move(values);
    _text = std::move(file.text);
    _ready = true;
    OnValuesUpdated.Raise();
    return true;
}

std::string RemoteValuesService::GetValue(std::string_view key, std::string_view fallback) const {
    if (!_ready) {
        return std::string(fallback);
    }
    const auto it = _values.find(key);
    return it != _values.end() ? it->second : std::string(fallback);
}

}  // namespace duskveil
