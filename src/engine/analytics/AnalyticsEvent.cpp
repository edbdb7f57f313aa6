/*
 * Converts an analytics event to a single line of JSON and back, and supplies the UTC timestamp
 * and random session id in text form. Writing tolerates bad text, while reading rejects a line it
 * cannot use by returning nullopt instead of throwing.
 */
#include "engine/analytics/AnalyticsEvent.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/StrictJson.h"

namespace engine::analytics {

std::string AnalyticsEvent::ToJsonLine() const {
    // The ordered type keeps keys in insertion order, so every line lists its fields in the order
    // written here.
    nlohmann::ordered_json json;
    json["time"] = time;
    json["session"] = session;
    json["build"] = build;
    json["seq"] = seq;
    json["kind"] = kind;
    json["event"] = name;
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) {
        // If a key occurs twice in the properties, the later value replaces the earlier one.
        props[key] = value;
    }
    json["properties"] = std::move(props);
    // Left out when empty; FromJson reads a missing member back as empty.
    if (!designEvent.empty()) {
        json["designEvent"] = designEvent;
    }
    // Invalid UTF-8 in a property is replaced rather than thrown on: the log must not stop a frame.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<AnalyticsEvent> AnalyticsEvent::FromJson(std::string_view line) {
    // The outbox lives in the player's data folder: whatever is found there is read as carefully
    // as content (no deep nesting, no member twice, no number the field cannot hold).
    const StrictJsonResult<nlohmann::ordered_json> parsed = ParseStrictJson<nlohmann::ordered_json>(line);
    if (!parsed.value || !parsed.value->is_object()) {
        return std::nullopt;
    }
    const nlohmann::ordered_json& json = *parsed.value;
    // Checked by hand because the library would convert a fraction silently, reading 1.5 as 1.
    if (const auto seq = json.find("seq"); seq != json.end() && !seq->is_number_integer()) {
        return std::nullopt;
    }
    AnalyticsEvent event;
    try {
        // A missing member takes the default given here, but one of the wrong type throws, and the
        // catch below turns that into nullopt.
        event.time = json.value("time", "");
        event.session = json.value("session", "");
        event.build = json.value("build", "");
        event.seq = json.value("seq", std::int64_t{0});
        event.kind = json.value("kind", "design");
        event.name = json.value("event", "");
        event.designEvent = json.value("designEvent", "");
        if (const auto it = json.find("properties"); it != json.end() && it->is_object()) {
            for (const auto& [key, value] : it->items()) {
                // Properties are held as text, so other values keep their JSON spelling: 3 becomes
                // "3" and true becomes "true". Writing the event again therefore gives strings.
                event.properties.emplace_back(key,
                                              value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    // Session and name are the two fields an event cannot do without; the session is also half of
    // its Id.
    if (event.session.empty() || event.name.empty()) {
        return std::nullopt;
    }
    return event;
}

// Session "ab12" with seq 7 gives "ab12:7". It is unique only while seq does not repeat within a
// session.
std::string AnalyticsEvent::Id() const {
    return session + ":" + std::to_string(seq);
}

std::string UtcTimestampNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // Fills the local struct, whereas gmtime would share a static one between threads. Its years
    // count from 1900 and its months from 0, hence the additions below.
    gmtime_r(&seconds, &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string NewSessionId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 8; ++i) {
        // Only the low 16 bits of each draw are used, lowest digit first: 0x1a2b adds "b2a1".
        // Eight draws of four digits make 32 characters.
        const unsigned value = device();
        for (int nibble = 0; nibble < 4; ++nibble) {
            id.push_back(kHex[(value >> (nibble * 4)) & 0xF]);
        }
    }
    return id;
}

}  // namespace engine::analytics
