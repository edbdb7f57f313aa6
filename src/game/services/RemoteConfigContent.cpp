/*
 * Reads the list of remote tests and parameters from JSON, checks it, and turns the accepted
 * entries into ConfigItems. Load walks the list: ReadEntry fills one Entry, ReadDecisions its
 * decisions, and CheckEntry then compares the fields. They share one ContentJson reader that
 * records a failure, so Load returns either a complete content or an error. Build runs on loaded
 * content and needs a GameObject for the decision components.
 */
#include "game/services/RemoteConfigContent.h"

#include <algorithm>

#include "game/services/AbTestId.h"
#include "game/services/DecisionFactory.h"
#include "game/services/ParamTestId.h"

namespace duskveil {
namespace {

using Json = ContentJson::Json;
using Entry = RemoteConfigContent::Entry;

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text).append("\"");
    return out;
}

// An object without "decisions" is accepted and keeps an empty list. Otherwise pairs are appended
// in file order until the first bad one; a partly filled entry never reaches the content, because
// Load stops before adding it.
bool ReadDecisions(ContentJson& reader, const Json& object, const std::string& where, Entry& entry) {
    if (!object.contains("decisions")) {
        return true;
    }
    const Json* list = nullptr;
    if (!reader.Array(object, where, "decisions", list)) {
        return false;
    }
    const std::string listPath = ContentJson::Path(where, "decisions");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = ContentJson::Index(listPath, i);
        const Json& item = (*list)[i];
        std::string key;
        std::string type;
        if (!reader.IsObject(item, at) || !reader.OnlyMembers(item, at, {"key", "decision"}) ||
            !reader.String(item, at, "key", key) || !reader.String(item, at, "decision", type)) {
            return false;
        }
        if (!DecisionFactory::IsKnown(type)) {
            return reader.Fail(ContentJson::Path(at, "decision"), "unknown decision type " + Quoted(type));
        }
        // Keys are unique within one test only; another test may use the same key.
        const auto sameKey = [&key](const auto& d) { return d.first == key; };
        if (std::any_of(entry.decisions.begin(), entry.decisions.end(), sameKey)) {
            return reader.Fail(ContentJson::Path(at, "key"),
                               "duplicate key " + Quoted(key) + " in this test");
        }
        entry.decisions.emplace_back(key, type);
    }
    return true;
}

// Needs an entry with all its fields read. The kind picks the list of names: a name known only as
// an AbTestId is rejected on a Config entry, and the reverse.
bool CheckEntry(ContentJson& reader, const std::string& where, const Entry& entry) {
    const std::string namePath = ContentJson::Path(where, "name");
    if (entry.kind == ConfigItem::Kind::ABTest && !FromName<AbTestId>(entry.name)) {
        return reader.Fail(namePath, "unknown test name " + Quoted(entry.name));
    }
    if (entry.kind == ConfigItem::Kind::Config && !FromName<ParamTestId>(entry.name)) {
        return reader.Fail(namePath, "unknown parameter name " + Quoted(entry.name));
    }
    if (entry.kind == ConfigItem::Kind::Config && !entry.decisions.empty()) {
        return reader.Fail(ContentJson::Path(where, "decisions"), "a Config entry has no decisions");
    }
    // Config entries with decisions have already been rejected above. With the keys "Button" and
    // "Auto", a default of "Button" passes and "Manual" fails. A test with no decisions skips this
    // check, so its default is not compared with anything.
    if (!entry.decisions.empty()) {
        const auto isDefault = [&entry](const auto& d) { return d.first == entry.defaultValue; };
        if (std::none_of(entry.decisions.begin(), entry.decisions.end(), isDefault)) {
            return reader.Fail(ContentJson::Path(where, "defaultValue"),
                               Quoted(entry.defaultValue) + " names none of the test's decisions");
        }
    }
    return true;
}

bool ReadEntry(ContentJson& reader, const Json& object, const std::string& where, Entry& entry) {
    // The chain stops at the first failure. CheckEntry must stay last, because it reads the fields
    // that the earlier steps fill.
    return reader.IsObject(object, where) &&
           reader.OnlyMembers(object, where, {"kind", "name", "defaultValue", "isOpened", "decisions"}) &&
           reader.Enum(object, where, "kind", "kind", entry.kind) &&
           reader.String(object, where, "name", entry.name) &&
           reader.String(object, where, "defaultValue", entry.defaultValue, true) &&
           reader.Bool(object, where, "isOpened", entry.isOpened) &&
           ReadDecisions(reader, object, where, entry) && CheckEntry(reader, where, entry);
}

}  // namespace

ContentLoadResult<RemoteConfigContent> RemoteConfigContent::Load(const std::filesystem::path& file) {
    ContentJson reader(file.string());
    RemoteConfigContent content;
    std::optional<Json> json = reader.Read(file);
    const Json* list = nullptr;
    if (json && reader.IsObject(*json, "") && reader.OnlyMembers(*json, "", {"configs"}) &&
        reader.Array(*json, "", "configs", list)) {
        for (std::size_t i = 0; i < list->size() && !reader.Failed(); ++i) {
            const std::string at = ContentJson::Index("configs", i);
            Entry entry;
            if (!ReadEntry(reader, (*list)[i], at, entry)) {
                break;
            }
            const auto sameName = [&entry](const Entry& e) { return e.name == entry.name; };
            if (std::any_of(content.entries.begin(), content.entries.end(), sameName)) {
                reader.Fail(ContentJson::Path(at, "name"), "duplicate name " + Quoted(entry.name));
                break;
            }
            content.entries.push_back(std::move(entry));
        }
    }
    // Runs even when no entry was read, so an empty list cannot pass: it fails on AutoAttack. The
    // Failed() test keeps an earlier error from being followed by a "missing entry" that arose
    // only because the loop stopped early.
    for (std::string_view needed :
         {ToName(AbTestId::AutoAttack), ToName(ParamTestId::EveryNLevel), ToName(ParamTestId::AppTracking)}) {
        const auto named = [needed](const Entry& e) { return e.name == needed; };
        if (!reader.Failed() && std::none_of(content.entries.begin(), content.entries.end(), named)) {
            reader.Fail("configs", "missing entry " + Quoted(needed));
        }
    }
    if (reader.Failed()) {
        return ContentLoadResult<RemoteConfigContent>::Fail(reader.Error());
    }
    return {std::move(content), {}};
}

// Items and decisions keep their order in the file. Add runs once per decision on each call, so
// building twice on one host asks for a second set of components.
std::vector<ConfigItem> RemoteConfigContent::Build(engine::GameObject& host) const {
    std::vector<ConfigItem> items;
    for (const Entry& entry : entries) {
        ConfigItem item;
        item.kind = entry.kind;
        item.name = entry.name;
        item.defaultValue = entry.defaultValue;
        item.isOpened = entry.isOpened;
        for (const auto& [key, type] : entry.decisions) {
            item.decisions.push_back({key, DecisionFactory::Add(type, host)});
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace duskveil
