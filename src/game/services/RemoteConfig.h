#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/services/AbTestId.h"
#include "game/services/ConfigItem.h"
#include "game/services/Decision.h"
#include "game/services/ParamTestId.h"
#include "game/services/RemoteValuesService.h"

namespace duskveil {

template <class T>
concept RemoteConfigId = std::same_as<T, AbTestId> || std::same_as<T, ParamTestId>;

// The single source of tuning values and A/B decisions. Every lookup names a test or parameter
// by its enum constant, whose name is the remote key; before remote values are ready the
// configured defaults answer. Answers are never cached, so a later update changes later answers.
//
// One component in the start scene, reached through the static lookups. A second live instance
// is a programming error: it is logged and the first stays in charge.
class RemoteConfig : public engine::Component {
  public:
    RemoteConfig(engine::Ref<RemoteValuesService> values, std::vector<ConfigItem> configItems,
                 bool debugLogging = false);
    ~RemoteConfig() override;

    bool debugLog = false;
    std::vector<ConfigItem> configs;

    // Raised each time new remote values arrive (possibly several times a run).
    engine::Event<> EventConfigUpdate;

    // The live instance; null, with the error "[RemoteConfig] Not initialized yet!", when none.
    static RemoteConfig* Current();
    static bool IsInitialized();

    // The first entry named like `id`. Unknown name: an error and an empty entry (kind ABTest, no
    // name, no default, no decisions); no instance: the empty entry without that error.
    template <RemoteConfigId Id>
    static ConfigItem GetConfigItem(Id id) {
        return FindItem(ToName(id));
    }

    // A tuning value: the remote value once ready (the default as fallback), else a debug key,
    // else the default. Nothing for an unknown entry or without an instance.
    template <RemoteConfigId Id>
    static std::optional<std::string> GetConfig(Id id) {
        return ConfigByName(ToName(id));
    }

    // The default, replaced by the remote value once ready, then by a debug key if one is set.
    template <RemoteConfigId Id>
    static std::optional<std::string> GetKey(Id id) {
        return KeyByName(ToName(id));
    }

    // The decision the test's value selects, falling back to the default's decision; null when
    // the entry is not a test, has no decisions or neither value names one.
    static Decision* GetDecision(AbTestId id);

    // Development overrides, by test name. Nothing in the game sets them.
    template <RemoteConfigId Id>
    static void SetDebugKey(Id id, std::string value) {
        SetDebugKeyByName(ToName(id), std::move(value));
    }
    static void ClearDebugKeys();

    // Runs `callback` once after the next update (replacing an earlier one).
    static void OnConfigUpdate(std::function<void()> callback);

    // "[RemoteConfig] " + text, only with debug logging on.
    static void Log(std::string_view text);

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    static ConfigItem FindItem(std::string_view name);
    static std::optional<std::string> ConfigByName(std::string_view name);
    static std::optional<std::string> KeyByName(std::string_view name);
    static void SetDebugKeyByName(std::string_view name, std::string value);
    static const std::string* DebugKey(std::string_view name);

    const ConfigItem* Find(std::string_view name) const;
    bool ValuesReady() const;
    std::string RemoteValue(const std::string& name, const std::string& fallback) const;
    void OnValuesUpdated();

    engine::Ref<RemoteValuesService> _values;
    engine::SubscriptionId _subscription = 0;
    engine::Callback<> _onConfigUpdate;
};

}  // namespace duskveil
