/*
 * Registers the game's commands and inspector sections with the world's debug console and removes
 * them again on destruction. The fields and most callbacks handed over point into this component,
 * so no registration may outlive it; the ids the console returns are kept for that purpose. Apart
 * from the controller, which is held by a Ref, the inspector callbacks look their sources up
 * afresh at each call, so a section can be shown before its data, settings or services exist.
 */
#include "game/services/console/GameConsole.h"

#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/flow/GameController.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelManager.h"
#include "game/flow/TutorialController.h"
#include "game/services/AbTestId.h"
#include "game/services/ParamTestId.h"
#include "game/services/RemoteConfig.h"
#include "game/services/StatsWrapper.h"
#include "game/services/TextLoader.h"
#include "game/services/VibroManager.h"

namespace duskveil {

namespace {

using engine::console::InspectorLine;

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

std::string TutorialStateText(const TutorialController* tutorial) {
    if (tutorial == nullptr) {
        return "not in this run";
    }
    // Indexed by the number of the tutorial's state, so the order here must follow that enum; a
    // state added or moved there needs the same change here.
    static constexpr const char* kNames[] = {"NO_TUTORIAL", "WAIT_INPUT", "WAIT_FOR_ENTER_ATTACK_ZONE",
                                             "WAIT_KILL", "COMPLETE"};
    return kNames[static_cast<int>(tutorial->State())];
}

// Every configured test and parameter with the value the game would use now (remote, debug
// key or default); only configured names are asked for, so nothing is logged as unknown.
std::vector<InspectorLine> RemoteLines() {
    std::vector<InspectorLine> lines;
    // Without a remote configuration the section stays empty instead of showing placeholders.
    const RemoteConfig* remote = RemoteConfig::Current();
    if (remote == nullptr) {
        return lines;
    }
    for (const ConfigItem& item : remote->configs) {
        std::optional<std::string> value;
        // The name decides which enum is used for the lookup. Tests are tried first, so a name
        // present in both enums would be read as a test; a name in neither leaves the value empty
        // and shows as "(none)".
        if (const auto test = FromName<AbTestId>(item.name)) {
            value = RemoteConfig::GetKey(*test);
        } else if (const auto param = FromName<ParamTestId>(item.name)) {
            value = RemoteConfig::GetKey(*param);
        }
        lines.push_back({item.name, value.value_or("(none)")});
    }
    return lines;
}

}  // namespace

void GameConsole::Awake() {
    // A world without a console service is a normal case: nothing is registered and both id lists
    // stay empty.
    auto* console = world().GetService<engine::console::DebugConsole>();
    if (console == nullptr) {
        return;
    }
    engine::console::ConsoleCommand language;
    language.title = LanguageCommand::kTitle;
    // The console gets the address of the member itself, so a value entered there is what Execute
    // reads next. This relies on the component staying at the same address while registered.
    language.fields = {{"languageId", &_language.languageId}};
    language.execute = [this] { _language.Execute(); };
    language.actions = {{"GetSomeText", [this] { _language.GetSomeText(); }}};
    // The command is moved into the console; the id is the one handle left for taking it back.
    _commandIds.push_back(console->Add(std::move(language)));

    engine::console::ConsoleCommand levels;
    levels.title = LevelsCommand::kTitle;
    levels.fields = {{"levelNum", &_levels.levelNum}};
    levels.execute = [this] { _levels.Execute(); };
    levels.actions = {{"PrevLevel", [this] { _levels.PrevLevel(); }},
                      {"NextLevel", [this] { _levels.NextLevel(); }}};
    _commandIds.push_back(console->Add(std::move(levels)));

    // Captures this, so the section has to be removed before the component goes away; OnDestroy
    // does that.
    _inspectorIds.push_back(console->AddInspector("Game", [this] {
        std::vector<InspectorLine> lines;
        const GameController* controller = _controller.Get();
        // Two cases end up as "(none)": no controller, and a controller that has no state yet.
        const auto state = controller != nullptr ? controller->State() : std::nullopt;
        lines.push_back({"State", state ? std::string(GameStateName(*state)) : "(none)"});
        GameData* data = GameData::Current();
        // Level, kills and coins are left out altogether when there is no game data, rather than
        // shown as zero.
        if (data != nullptr) {
            lines.push_back({"Level", std::to_string(data->UserGameProgressData.PrefsCurrentLevel())});
            const BattleSessionData& session = data->BattleSessionData;
            lines.push_back({"Kills", std::to_string(session.CurrentKills()) + " of " +
                                          std::to_string(session.TotalEnemiesCount())});
            // This is the saved balance, not the coins earned in the running session.
            lines.push_back({"Coins", std::to_string(data->UserGameProgressData.PrefsCoins())});
        }
        // The level manager is reached through the controller, so the line is missing when either
        // is absent; a manager without a loaded scene name shows "(loading)".
        if (const LevelManager* levels = controller != nullptr ? controller->GetLevelManager() : nullptr) {
            lines.push_back({"Scene", levels->loadedSceneName().value_or("(loading)")});
        }
        lines.push_back({"Tutorial", TutorialStateText(world().FindObjectOfType<TutorialController>(true))});
        if (const TextLoader* texts = world().FindObjectOfType<TextLoader>(true)) {
            lines.push_back({"Language", std::string(LanguageIdName(texts->Language()))});
            // Shows one real text beside the language name, so a missing translation appears here
            // as its "%key%" form.
            lines.push_back({"DragToMove", texts->Get(TextId::DragToMove)});
        }
        if (const GameSettings* settings = GameSettings::Current()) {
            lines.push_back({"Sound", OnOff(settings->IsSound)});
            lines.push_back({"Vibration", OnOff(settings->IsVibration)});
        }
        const VibroManager* vibro = VibroManager::Current();
        // Reports what the device can do, not whether haptics will be felt: the vibration line
        // above may still say "off".
        lines.push_back({"Haptics", vibro != nullptr && vibro->IsSupported() ? "device found" : "none"});
        return lines;
    }));
    _inspectorIds.push_back(console->AddInspector("Remote values in force", [] { return RemoteLines(); }));
    _inspectorIds.push_back(console->AddInspector("Analytics", [] {
        std::vector<InspectorLine> lines;
        const StatsWrapper* stats = StatsWrapper::Current();
        // Without the facade a single line is shown, and the early return keeps the lines below
        // from using a null pointer.
        if (stats == nullptr) {
            lines.push_back({"Facade", "not started"});
            return lines;
        }
        lines.push_back({"Session", stats->SessionId()});
        lines.push_back({"Event log", stats->IsAnalyticsReady() ? "writing" : "not started"});
        // The delivered count is shown only when the second analytics is ready; otherwise the line
        // says there is no uploader.
        lines.push_back({"Uploader", stats->IsSecondAnalyticsReady()
                                         ? std::to_string(stats->UploadedEvents()) + " events delivered"
                                         : "not configured"});
        return lines;
    }));
}

void GameConsole::OnDestroy() {
    // Looked up again rather than kept from Awake, so a console that is already gone is simply
    // skipped.
    auto* console = world().GetService<engine::console::DebugConsole>();
    if (console == nullptr) {
        return;
    }
    for (int id : _commandIds) {
        console->Remove(id);
    }
    for (int id : _inspectorIds) {
        console->RemoveInspector(id);
    }
    // Emptied so that the ids cannot be handed to the console a second time.
    _commandIds.clear();
    _inspectorIds.clear();
}

}  // namespace duskveil
