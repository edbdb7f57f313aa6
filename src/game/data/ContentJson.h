#pragma once

#include <climits>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// A content record, or the reason it could not be loaded: "<file>: <field>: <what is wrong>".
// With an error there is no value and the game must not start on it.
template <class T>
struct ContentLoadResult {
    std::optional<T> value;
    std::string error;

    bool Ok() const { return value.has_value(); }
    static ContentLoadResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

// Reading designer JSON with errors a designer can act on. The whole file is checked: unknown
// members (usually typos that would silently keep a default), missing members, wrong types,
// duplicate member names (JSON readers keep one of the two without a word), out-of-range values.
class ContentJson {
  public:
    using Json = nlohmann::ordered_json;

    // `file` is how errors name the file.
    explicit ContentJson(std::string file) : _file(std::move(file)) {}

    // Parses the file; nullopt with Error() set when it is missing, not JSON (with the line) or
    // has a duplicate member name.
    std::optional<Json> Read(const std::filesystem::path& path);
    std::optional<Json> Parse(std::string_view text);

    const std::string& Error() const { return _error; }
    bool Failed() const { return !_error.empty(); }

    // Records "<file>: <where>: <what>" (the first error wins) and returns false.
    bool Fail(std::string_view where, std::string_view what);

    bool IsObject(const Json& value, std::string_view where);
    // Every member of `object` must be one of `names`.
    bool OnlyMembers(const Json& object, std::string_view where,
                     std::initializer_list<std::string_view> names);

    bool Int(const Json& object, std::string_view where, std::string_view name, int& out, int min = INT_MIN);
    bool Float(const Json& object, std::string_view where, std::string_view name, float& out, float min);
    bool Bool(const Json& object, std::string_view where, std::string_view name, bool& out);
    bool String(const Json& object, std::string_view where, std::string_view name, std::string& out,
                bool allowEmpty = false);
    // A member holding an array; `out` observes it.
    bool Array(const Json& object, std::string_view where, std::string_view name, const Json*& out);
    // A member holding an object; `out` observes it.
    bool Object(const Json& object, std::string_view where, std::string_view name, const Json*& out);

    // A string member naming a constant of E exactly; `what` describes E in the error
    // ("unknown weapon type \"SWORDS\"").
    template <class E>
    bool Enum(const Json& object, std::string_view where, std::string_view name, std::string_view what,
              E& out) {
        std::string text;
        if (!String(object, where, name, text, true)) {
            return false;
        }
        if (auto value = FromName<E>(text)) {
            out = *value;
            return true;
        }
        std::string why = "unknown ";
        why.append(what).append(" \"").append(text).append("\"");
        return Fail(Path(where, name), why);
    }

    // "where.name", or just "name" at the top level.
    static std::string Path(std::string_view where, std::string_view name);
    static std::string Index(std::string_view where, std::size_t index);

  private:
    const Json* Member(const Json& object, std::string_view where, std::string_view name);

    std::string _file;
    std::string _error;
};

}  // namespace duskveil
