#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/ContentJson.h"
#include "game/services/ConfigItem.h"

namespace duskveil {

// The known tests and parameters as the designers wrote them in content/remote/config-items.json:
//   {"configs": [{"kind": "ABTest", "name": "AutoAttack", "defaultValue": "Button", "isOpened": false,
//                 "decisions": [{"key": "Button", "decision": "ButtonAttackABTest"}, ...]}, ...]}
// Decisions are named by type; Build turns them into decision components.
struct RemoteConfigContent {
    struct Entry {
        ConfigItem::Kind kind = ConfigItem::Kind::ABTest;
        std::string name;
        std::string defaultValue;
        bool isOpened = false;
        std::vector<std::pair<std::string, std::string>> decisions;  // (remote value, decision type)
    };

    std::vector<Entry> entries;

    static std::filesystem::path DefaultPath(const std::filesystem::path& contentDir) {
        return contentDir / "remote" / "config-items.json";
    }

    // Validates the whole file: kinds, names (an ABTest must be an AbTestId name, a Config a
    // ParamTestId name), no name twice, decision types the game knows, no remote value twice in
    // one test, a test's default naming one of its decisions, no decisions on a Config, and the
    // entries the game asks for (AutoAttack, EveryNLevel, AppTracking) present.
    static ContentLoadResult<RemoteConfigContent> Load(const std::filesystem::path& file);

    // The entries with their decisions added as components of `host`.
    std::vector<ConfigItem> Build(engine::GameObject& host) const;
};

}  // namespace duskveil
