/*
 * Answers lookups of tuning values and A/B decisions from three sources: the configured entries,
 * the remote service and a process-wide set of debug keys. The static lookups work through
 * g_current, which the first live instance sets and its destructor clears. A lookup copies its
 * entry, asks the service only when that is ready, and otherwise starts from the default; how a
 * debug key ranks depends on the lookup. When the service reports new values, the event and then
 * the one-time callback pass the news on.
 */
#include "game/services/RemoteConfig.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace duskveil {
namespace {

RemoteConfig* g_current = nullptr;
bool g_debugLog = false;

// Kept outside the component, so overrides can be set before an instance exists and outlive it
// until they are cleared.
std::map<std::string, std::string, std::less<>>& DebugKeys() {
    static std::map<std::string, std::string, std::less<>> keys;
    return keys;
}

std::string Ticked(std::string_view text) {
    std::string out = "`";
    out.append(text).append("`");
    return out;
}

}  // namespace

RemoteConfig::RemoteConfig(engine::Ref<RemoteValuesService> values, std::vector<ConfigItem> configItems,
                           bool debugLogging)
    : debugLog(debugLogging), configs(std::move(configItems)), _values(values) {
    // A duplicate leaves before subscribing, so its _subscription stays 0 and it passes on no
    // updates. The destructor relies on that.
    if (g_current != nullptr) {
        engine::log::Error("RemoteConfig: duplicate instance");
        return;
    }
    // Copied so that the static Log works without an instance. Changing debugLog later does not
    // reach this copy.
    g_debugLog = debugLog;
    g_current = this;
    engine::log::Info("Remote Config Initialize!");
    if (RemoteValuesService* service = _values.Get()) {
        _subscription = service->OnValuesUpdated.Subscribe([this] { OnValuesUpdated(); });
    }
}

RemoteConfig::~RemoteConfig() {
    if (RemoteValuesService* service = _values.Get(); service != nullptr && _subscription != 0) {
        service->OnValuesUpdated.Unsubscribe(_subscription);
    }
    // A duplicate that is destroyed must not unregister the instance in charge.
    if (g_current == this) {
        g_current = nullptr;
    }
}

RemoteConfig* RemoteConfig::Current() {
    if (g_current == nullptr) {
        engine::log::Error("[RemoteConfig] Not initialized yet!");
    }
    return g_current;
}

bool RemoteConfig::IsInitialized() {
    return g_current != nullptr;
}

void RemoteConfig::Log(std::string_view text) {
    if (g_debugLog) {
        engine::log::Info("[RemoteConfig] " + std::string(text));
    }
}

void RemoteConfig::OnValuesUpdated() {
    engine::log::Info("[RemoteConfig] Remote values updated");
    engine::log::Info("JSON: " + (_values ? _values->ContentText() : std::string()));
    // Listeners of the event run before the one-time callback.
    EventConfigUpdate.Raise();
    _onConfigUpdate.Run();
}

void RemoteConfig::OnConfigUpdate(std::function<void()> callback) {
    // Without an instance the callback is dropped, not kept for a later one.
    if (g_current != nullptr) {
        g_current->_onConfigUpdate.Set(std::move(callback));
    }
}

const ConfigItem* RemoteConfig::Find(std::string_view name) const {
    for (const ConfigItem& item : configs) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

bool RemoteConfig::ValuesReady() const {
    const RemoteValuesService* service = _values.Get();
    return service != nullptr && service->IsReady();
}

std::string RemoteConfig::RemoteValue(const std::string& name, const std::string& fallback) const {
    return ValuesReady() ? _values->GetValue(name, fallback) : fallback;
}

ConfigItem RemoteConfig::FindItem(std::string_view name) {
    // Reads g_current directly, because lookups that went through Current() have already logged a
    // missing instance.
    if (g_current == nullptr) {
        return {};
    }
    if (const ConfigItem* item = g_current->Find(name)) {
        return *item;
    }
    engine::log::Error("[RemoteConfig] Can't find " + Ticked(name) + " test! (-1)");
    return {};
}

const std::string* RemoteConfig::DebugKey(std::string_view name) {
    const auto it = DebugKeys().find(name);
    return it != DebugKeys().end() ? &it->second : nullptr;
}

void RemoteConfig::SetDebugKeyByName(std::string_view name, std::string value) {
    engine::log::Info("Set debug key " + Ticked(value) + " for " + Ticked(name) + " test.");
    DebugKeys().insert_or_assign(std::string(name), std::move(value));
}

void RemoteConfig::ClearDebugKeys() {
    DebugKeys().clear();
}

std::optional<std::string> RemoteConfig::ConfigByName(std::string_view name) {
    RemoteConfig* self = Current();
    if (self == nullptr) {
        return std::nullopt;
    }
    const ConfigItem item = FindItem(name);
    // An empty name is how FindItem reports an unknown entry.
    if (item.name.empty()) {
        return std::nullopt;
    }
    if (item.kind != ConfigItem::Kind::Config) {
        engine::log::Warning("[RemoteConfig] Requesting " + Ticked(name) + " as config value but it's a " +
                             Ticked(ToName(item.kind)) + " value.");
    }
    // Unlike GetKey, a ready remote value wins over a debug key.
    if (self->ValuesReady()) {
        return self->RemoteValue(item.name, item.defaultValue);
    }
    if (const std::string* debugKey = DebugKey(name)) {
        return *debugKey;
    }
    return item.defaultValue;
}

std::optional<std::string> RemoteConfig::KeyByName(std::string_view name) {
    RemoteConfig* self = Current();
    if (self == nullptr) {
        return std::nullopt;
    }
    const ConfigItem item = FindItem(name);
    if (item.name.empty()) {
        return std::nullopt;
    }
    std::string value = self->RemoteValue(item.name, item.defaultValue);
    // The debug key is applied last and wins: with default "1", remote "2" and debug key "3" this
    // gives "3", where ConfigByName gives "2" once the service is ready.
    if (const std::string* debugKey = DebugKey(name)) {
        value = *debugKey;
    }
    return value;
}

Decision* RemoteConfig::GetDecision(AbTestId id) {
    RemoteConfig* self = Current();
    if (self == nullptr) {
        return nullptr;
    }
    const std::string_view name = ToName(id);
    const ConfigItem item = FindItem(name);
    // The empty entry of an unknown name has kind ABTest, so it passes this test and is stopped by
    // the empty decision list below.
    if (item.kind != ConfigItem::Kind::ABTest) {
        engine::log::Warning("[RemoteConfig] Requesting " + Ticked(name) + " as ABTest value but it's a " +
                             Ticked(ToName(item.kind)) + " value.");
        return nullptr;
    }
    if (item.decisions.empty()) {
        return nullptr;
    }
    std::string key = self->RemoteValue(item.name, item.defaultValue);
    if (const std::string* debugKey = DebugKey(name)) {
        key = *debugKey;
        engine::log::Info("Select decision " + Ticked(key) + " by debug key.");
    } else {
        engine::log::Info("Select decision " + Ticked(key) + ".");
    }
    // Returns a pointer into the local copy `item`, so it must not leave this method; callers get
    // the decision it refers to instead. With equal keys the first one wins.
    const auto decisionFor = [&item](const std::string& wanted) -> const DecisionItem* {
        for (const DecisionItem& decision : item.decisions) {
            if (decision.key == wanted) {
                return &decision;
            }
        }
        return nullptr;
    };
    if (const DecisionItem* found = decisionFor(key)) {
        return found->decision.Get();
    }
    engine::log::Warning("[RemoteConfig] Can't find " + Ticked(key) +
                         " decision! Try to select default decision.");
    // Reached when no decision carries the chosen key. With decisions "A" and "B", default "A" and
    // a debug key "X", the result is the decision of "A". If the default names none either, the
    // result is null.
    if (const DecisionItem* fallback = decisionFor(item.defaultValue)) {
        Log("Selected default " + Ticked(item.defaultValue) + " decision.");
        return fallback->decision.Get();
    }
    return nullptr;
}

}  // namespace duskveil
