/*
 * Turns JSON text into a checked AnimatorController, or into one error that names the file and the
 * field. ParseController reads parameters, then clips, then layers, because conditions look up
 * parameters and states look up clips; transitions are resolved last, once their layer's states
 * are known. Fields checks the shape of each object, and the first problem throws a ContentError
 * that Parse turns into the result's error. LoadFolder does this for a whole folder and goes on
 * past files that fail.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/StrictJson.h"
#include "engine/core/TextFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown inside the loader only, and turned into the result's error at its edge.
struct ContentError : std::runtime_error {
    ContentError(const std::string& field, const std::string& problem)
        : std::runtime_error(field + ": " + problem) {}
};

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
// The top level has an empty path, so its fields stand alone: "layers" there, but "clips[0].name"
// further down.
std::string Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Item(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Also keeps whole numbers exact, since a float holds integers without loss up to 16777216, and
// keeps the cast to long in ParseParameter in range.
constexpr double kMaxNumber = 1e6;

// Walks one JSON object, naming every field by its path for error messages.
class Fields {
  public:
    // Unknown fields are refused up front, because a misspelt optional field would otherwise look
    // absent and quietly take its default. The object keeps a reference to json, so it must not
    // outlive the document.
    Fields(const Json& json, std::string path, std::initializer_list<std::string_view> known)
        : _json(json), _path(std::move(path)) {
        if (!_json.is_object()) {
            throw ContentError(_path.empty() ? "(top level)" : _path, "expected an object");
        }
        for (const auto& [key, value] : _json.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                throw ContentError(Child(_path, key), "unknown field");
            }
        }
    }

    const std::string& path() const { return _path; }
    std::string PathOf(std::string_view key) const { return Child(_path, key); }
    bool Has(std::string_view key) const { return _json.contains(key); }

    std::string String(std::string_view key) const {
        const Json& v = Required(key);
        if (!v.is_string() || v.get<std::string>().empty()) {
            throw ContentError(PathOf(key), "expected a non-empty string");
        }
        return v.get<std::string>();
    }
    std::optional<std::string> OptionalString(std::string_view key) const {
        return Has(key) ? std::optional<std::string>(String(key)) : std::nullopt;
    }
    float Number(std::string_view key) const {
        const Json& v = Required(key);
        if (!v.is_number()) {
            throw ContentError(PathOf(key), "expected a number");
        }
        // Seconds, speeds and parameter values: nothing needs more, and float cannot hold much more.
        const double value = v.get<double>();
        // Written as a negated test so that a NaN, which fails the comparison, is refused too.
        if (!(std::abs(value) <= kMaxNumber)) {
            throw ContentError(PathOf(key), "must lie within -1000000 and 1000000");
        }
        return static_cast<float>(value);
    }
    // The fallback stands in for an absent field. One that is present with the wrong type, null
    // included, is still an error.
    float Number(std::string_view key, float fallback) const { return Has(key) ? Number(key) : fallback; }
    bool Bool(std::string_view key, bool fallback) const {
        if (!Has(key)) {
            return fallback;
        }
        const Json& v = _json.at(std::string(key));
        if (!v.is_boolean()) {
            throw ContentError(PathOf(key), "expected true or false");
        }
        return v.get<bool>();
    }
    // Missing arrays are empty.
    const Json& Array(std::string_view key) const {
        // Static because a reference to it is returned; a local would be gone by the time the
        // caller loops over it.
        static const Json empty = Json::array();
        if (!Has(key)) {
            return empty;
        }
        const Json& v = _json.at(std::string(key));
        if (!v.is_array()) {
            throw ContentError(PathOf(key), "expected an array");
        }
        return v;
    }
    const Json& Raw(std::string_view key) const { return Required(key); }

  private:
    const Json& Required(std::string_view key) const {
        if (!Has(key)) {
            throw ContentError(PathOf(key), "missing");
        }
        return _json.at(std::string(key));
    }

    const Json& _json;
    std::string _path;
};

// Call this before adding the new item, or it would match itself. Names must be unique because the
// lookups stop at the first match and a second item could not be reached.
template <class Items>
void RequireUniqueName(const Items& items, const std::string& name, const std::string& field) {
    for (const auto& item : items) {
        if (item.name == name) {
            throw ContentError(field, "duplicate name " + Quoted(name));
        }
    }
}

AnimatorParameterType ParseParameterType(const std::string& text, const std::string& field) {
    if (text == "bool")
        return AnimatorParameterType::Bool;
    if (text == "float")
        return AnimatorParameterType::Float;
    if (text == "int")
        return AnimatorParameterType::Int;
    if (text == "trigger")
        return AnimatorParameterType::Trigger;
    throw ContentError(field, "unknown type " + Quoted(text) + " (bool, float, int or trigger)");
}

AnimatorParameter ParseParameter(const Json& json, const std::string& path) {
    const Fields f(json, path, {"name", "type", "default"});
    AnimatorParameter p;
    p.name = f.String("name");
    p.type = ParseParameterType(f.String("type"), f.PathOf("type"));
    switch (p.type) {
        case AnimatorParameterType::Bool:
            // Parameters of each type keep their value in one float, so true is stored as 1 and
            // false as 0.
            p.defaultValue = f.Bool("default", false) ? 1.0f : 0.0f;
            break;
        case AnimatorParameterType::Float:
            p.defaultValue = f.Number("default", 0.0f);
            break;
        case AnimatorParameterType::Int: {
            p.defaultValue = f.Number("default", 0.0f);
            // The trip through long drops the fraction: 2.5 becomes 2 and differs, so it is
            // refused, while -3 comes back unchanged.
            if (p.defaultValue != static_cast<float>(static_cast<long>(p.defaultValue))) {
                throw ContentError(f.PathOf("default"), "expected a whole number");
            }
            break;
        }
        case AnimatorParameterType::Trigger:
            // Any default is refused here, even false.
            if (f.Has("default")) {
                throw ContentError(f.PathOf("default"), "a trigger has no default");
            }
            break;
    }
    return p;
}

AnimationClip ParseClip(const Json& json, const std::string& path) {
    const Fields f(json, path, {"name", "length", "loop", "pose", "events"});
    AnimationClip clip;
    clip.name = f.String("name");
    clip.length = f.Number("length");
    // The animator divides by the length to get its normalized time, so 0 cannot be let through.
    // The event check below needs the length as well.
    if (!(clip.length > 0.0f)) {
        throw ContentError(f.PathOf("length"), "must be above 0 seconds");
    }
    clip.loop = f.Bool("loop", false);
    clip.pose = f.OptionalString("pose").value_or("");
    const Json& events = f.Array("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Fields e(events[i], Item(f.PathOf("events"), i), {"time", "handler"});
        AnimationEvent event{e.Number("time"), e.String("handler")};
        // Both ends are allowed: an event at 0 fires as a pass starts, one at the full length as
        // the playhead reaches the end.
        if (event.time < 0.0f || event.time > clip.length) {
            throw ContentError(e.PathOf("time"),
                               "must lie within the clip (0.." + std::to_string(clip.length) + ")");
        }
        clip.events.push_back(std::move(event));
    }
    // The animator stops at the first event beyond its span, so an unsorted list would lose
    // events. Stable sorting turns times 0.5, 0.2, 0.5 into 0.2 and then the two 0.5 events in
    // their authored order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

AnimatorConditionMode ParseMode(const std::string& text, const std::string& field) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"true", AnimatorConditionMode::True},       {"false", AnimatorConditionMode::False},
        {"equals", AnimatorConditionMode::Equals},   {"notEquals", AnimatorConditionMode::NotEquals},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"trigger", AnimatorConditionMode::Trigger},
    };
    for (const auto& [name, mode] : modes) {
        if (text == name) {
            return mode;
        }
    }
    throw ContentError(field, "unknown mode " + Quoted(text) +
                                  " (true, false, equals, notEquals, greater, less or trigger)");
}

bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::False:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Trigger:
            return type == AnimatorParameterType::Trigger;
        // The four comparison modes, which take either kind of number.
        default:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    }
}

// Needs the parameter list to be complete: the name is replaced by its index in c, which the
// animator later uses to read the value.
AnimatorCondition ParseCondition(const Json& json, const std::string& path, const AnimatorController& c) {
    const Fields f(json, path, {"parameter", "mode", "value"});
    AnimatorCondition condition;
    const std::string name = f.String("parameter");
    condition.parameter = c.FindParameter(name);
    if (condition.parameter < 0) {
        throw ContentError(f.PathOf("parameter"), "no parameter named " + Quoted(name));
    }
    condition.mode = ParseMode(f.String("mode"), f.PathOf("mode"));
    const AnimatorParameterType type = c.parameters[static_cast<std::size_t>(condition.parameter)].type;
    if (!ModeFits(condition.mode, type)) {
        throw ContentError(f.PathOf("mode"), Quoted(ToString(condition.mode)) + " does not apply to " +
                                                 std::string(ToString(type)) + " parameter " + Quoted(name));
    }
    // Of the modes, the four comparisons fit a float, so this asks whether a threshold is needed.
    // They also serve ints, and the answer is the same there.
    const bool compares = ModeFits(condition.mode, AnimatorParameterType::Float);
    if (compares) {
        condition.threshold = f.Number("value");
    } else if (f.Has("value")) {
        throw ContentError(f.PathOf("value"), "only equals, notEquals, greater and less take a value");
    }
    return condition;
}

// Transitions name their target state; the names are resolved once the layer's states are all known.
struct PendingTransition {
    AnimatorTransition transition;
    std::string to;
    // Kept so that ResolveTarget can name the field after the Fields object is gone.
    std::string field;
};

PendingTransition ParseTransition(const Json& json, const std::string& path, const AnimatorController& c,
                                  bool anyState) {
    // The two kinds accept different fields, so exitTime on an any-state transition, or
    // canTransitionToSelf on an ordinary one, is reported as unknown. The reads below can then
    // treat both alike, since the field that does not belong is sure to be absent.
    const Fields f = anyState ? Fields(json, path, {"to", "conditions", "canTransitionToSelf"})
                              : Fields(json, path, {"to", "conditions", "exitTime"});
    PendingTransition pending;
    pending.to = f.String("to");
    pending.field = f.PathOf("to");
    AnimatorTransition& t = pending.transition;
    const Json& conditions = f.Array("conditions");
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        t.conditions.push_back(ParseCondition(conditions[i], Item(f.PathOf("conditions"), i), c));
    }
    t.hasExitTime = f.Has("exitTime");
    if (t.hasExitTime) {
        t.exitTime = f.Number("exitTime");
        // Values above 1 are fine: 2.5 means halfway through the third pass of a looping clip.
        if (t.exitTime < 0.0f) {
            throw ContentError(f.PathOf("exitTime"), "must not be negative");
        }
    }
    t.canTransitionToSelf = f.Bool("canTransitionToSelf", false);
    // An empty condition list counts as holding, so without an exit time the state would be left
    // the moment it is entered.
    if (t.conditions.empty() && !t.hasExitTime) {
        throw ContentError(f.path(), "a transition needs conditions or an exit time");
    }
    return pending;
}

void ResolveTarget(PendingTransition& pending, const AnimatorLayer& layer) {
    pending.transition.to = layer.FindState(pending.to);
    if (pending.transition.to < 0) {
        throw ContentError(pending.field,
                           "no state named " + Quoted(pending.to) + " in layer " + Quoted(layer.name));
    }
}

AnimatorLayer ParseLayer(const Json& json, const std::string& path, const AnimatorController& c,
                         const std::vector<AnimationClip>& clips) {
    const Fields f(json, path, {"name", "default", "states", "anyState"});
    AnimatorLayer layer;
    layer.name = f.String("name");
    const Json& states = f.Array("states");
    if (states.empty()) {
        throw ContentError(f.PathOf("states"), "a layer needs at least one state");
    }
    // One list per state, at the same index as in layer.states.
    std::vector<std::vector<PendingTransition>> pending(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        const Fields s(states[i], Item(f.PathOf("states"), i), {"name", "clip", "speed", "transitions"});
        AnimatorState state;
        state.name = s.String("name");
        RequireUniqueName(layer.states, state.name, s.PathOf("name"));
        if (auto clipName = s.OptionalString("clip")) {
            auto it = std::find_if(clips.begin(), clips.end(),
                                   [&](const AnimationClip& k) { return k.name == *clipName; });
            if (it == clips.end()) {
                throw ContentError(s.PathOf("clip"), "no clip named " + Quoted(*clipName));
            }
            // The state gets its own copy, so the clip list can go once the controller is built
            // and two states may share a clip by name.
            state.clip = *it;
        }
        state.speed = s.Number("speed", 1.0f);
        // The playhead moves forward or rests. Speed 0 is allowed and holds the state at its
        // position until a transition takes it away.
        if (state.speed < 0.0f) {
            throw ContentError(s.PathOf("speed"), "must not be negative");
        }
        const Json& transitions = s.Array("transitions");
        for (std::size_t k = 0; k < transitions.size(); ++k) {
            pending[i].push_back(ParseTransition(transitions[k], Item(s.PathOf("transitions"), k), c, false));
        }
        layer.states.push_back(std::move(state));
    }
    // Runs after the loop above so that a transition may name a state defined later, as when state
    // 0 leads to state 2 and state 2 back to state 0. Authored order is kept, as it decides which
    // transition wins.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        for (PendingTransition& p : pending[i]) {
            ResolveTarget(p, layer);
            layer.states[i].transitions.push_back(p.transition);
        }
    }
    const Json& any = f.Array("anyState");
    for (std::size_t k = 0; k < any.size(); ++k) {
        PendingTransition p = ParseTransition(any[k], Item(f.PathOf("anyState"), k), c, true);
        ResolveTarget(p, layer);
        layer.anyStateTransitions.push_back(p.transition);
    }
    if (auto name = f.OptionalString("default")) {
        layer.defaultState = layer.FindState(*name);
        if (layer.defaultState < 0) {
            throw ContentError(f.PathOf("default"), "no state named " + Quoted(*name));
        }
    }
    return layer;
}

// Builds a mutable controller and hands it out as const, so animators can share it. A throw part
// way through discards the unfinished object.
std::shared_ptr<const AnimatorController> ParseController(const Json& json) {
    const Fields f(json, "", {"name", "parameters", "clips", "layers"});
    auto c = std::make_shared<AnimatorController>();
    c->name = f.String("name");
    const Json& parameters = f.Array("parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        AnimatorParameter p = ParseParameter(parameters[i], Item("parameters", i));
        RequireUniqueName(c->parameters, p.name, Item("parameters", i) + ".name");
        c->parameters.push_back(std::move(p));
    }
    std::vector<AnimationClip> clips;
    const Json& clipList = f.Array("clips");
    for (std::size_t i = 0; i < clipList.size(); ++i) {
        AnimationClip clip = ParseClip(clipList[i], Item("clips", i));
        RequireUniqueName(clips, clip.name, Item("clips", i) + ".name");
        clips.push_back(std::move(clip));
    }
    const Json& layers = f.Array("layers");
    // A missing "layers" field reads as an empty array and ends up here too.
    if (layers.empty()) {
        throw ContentError("layers", "a controller needs at least one layer");
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // c already holds the complete parameter list at this point, which the layer's conditions
        // are checked against.
        AnimatorLayer layer = ParseLayer(layers[i], Item("layers", i), *c, clips);
        RequireUniqueName(c->layers, layer.name, Item("layers", i) + ".name");
        c->layers.push_back(std::move(layer));
    }
    return c;
}

}  // namespace

// The result holds either a controller or an error. A full message reads like "walk.json:
// layers[0].states[1].speed: must not be negative"; fileName serves just as its prefix.
AnimatorControllerLoadResult AnimatorControllerLoader::Parse(std::string_view text,
                                                             const std::string& fileName) {
    AnimatorControllerLoadResult result;
    StrictJsonResult<Json> parsed = ParseStrictJson<Json>(text);
    if (!parsed.value) {
        result.error = fileName + ": " + parsed.error;
        return result;
    }
    // Catching std::exception covers the JSON library's own exceptions as well as ContentError.
    // The controller is assigned after parsing has succeeded, so it stays null on failure.
    try {
        result.controller = ParseController(*parsed.value);
    } catch (const std::exception& e) {
        result.error = fileName + ": " + e.what();
    }
    return result;
}

AnimatorControllerLoadResult AnimatorControllerLoader::LoadFile(const std::filesystem::path& path) {
    const TextFileResult file = ReadTextFile(path);
    if (!file.Ok()) {
        return {nullptr, path.string() + ": cannot be opened (" + file.error + ")"};
    }
    return Parse(file.text, path.string());
}

// Loads the .json files directly inside the folder, without its subfolders. A file that fails adds
// an error, and the others still load.
AnimatorControllerLibrary AnimatorControllerLoader::LoadFolder(const std::filesystem::path& folder) {
    AnimatorControllerLibrary library;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error-code forms throughout: an unreadable entry is reported, never thrown.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, because ec ends the loop. When the type check fails, is_regular_file
        // returns false and the entry is passed over while the listing goes on.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    // If the listing breaks off part way, the files found so far are not loaded either; the
    // library comes back with just this error.
    if (ec) {
        library.errors.push_back(folder.string() + ": cannot be read: " + ec.message());
        return library;
    }
    // Directory order is unspecified. Sorting makes the outcome repeatable when two files define
    // the same name: the first by path keeps it, the later one is reported.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        AnimatorControllerLoadResult r = LoadFile(file);
        if (!r.Ok()) {
            library.errors.push_back(std::move(r.error));
        } else if (library.controllers.contains(r.controller->name)) {
            library.errors.push_back(file.string() + ": name: another file already defines " +
                                     Quoted(r.controller->name));
        } else {
            // The key is the name written inside the file, which need not match the file's own
            // name.
            library.controllers.emplace(r.controller->name, std::move(r.controller));
        }
    }
    return library;
}

}  // namespace engine
