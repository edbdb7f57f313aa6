/*
 * Reads content JSON strictly and turns the first problem into one message that says where it is.
 * Read loads a file and hands its text to Parse; the typed getters then look a field up through
 * Member, check its type and range, and return false on failure. They all report through Fail,
 * which shares one error text, so a caller can stop at the first false and still have the full
 * reason. The where argument carries the path of the enclosing object and is used only for
 * messages.
 */
#include "game/data/ContentJson.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/core/StrictJson.h"
#include "engine/core/TextFile.h"

namespace duskveil {

// Builds the dotted path for messages: an empty where with "items" gives "items", and "items[2]"
// with "price" gives "items[2].price".
std::string ContentJson::Path(std::string_view where, std::string_view name) {
    std::string out(where);
    if (!out.empty()) {
        out.append(".");
    }
    out.append(name);
    return out;
}

std::string ContentJson::Index(std::string_view where, std::size_t index) {
    std::string out(where);
    out.append("[").append(std::to_string(index)).append("]");
    return out;
}

// Keeps only the first error, so later failures that follow from it cannot hide the cause. It
// returns false in every case, which lets callers write "check || Fail(...)".
bool ContentJson::Fail(std::string_view where, std::string_view what) {
    if (_error.empty()) {
        _error = _file;
        if (!where.empty()) {
            _error.append(": ").append(where);
        }
        _error.append(": ").append(what);
    }
    return false;
}

std::optional<ContentJson::Json> ContentJson::Read(const std::filesystem::path& path) {
    const engine::TextFileResult file = engine::ReadTextFile(path);
    if (!file.Ok()) {
        Fail("", "cannot open the file (" + file.error + ")");
        return std::nullopt;
    }
    return Parse(file.text);
}

std::optional<ContentJson::Json> ContentJson::Parse(std::string_view text) {
    engine::StrictJsonResult<Json> parsed = engine::ParseStrictJson<Json>(text);
    if (!parsed.value) {
        // The line is named only when the parser gives one above 0; otherwise the message goes
        // straight from file to reason.
        Fail(parsed.line > 0 ? "line " + std::to_string(parsed.line) : std::string(), parsed.error);
    }
    return std::move(parsed.value);
}

bool ContentJson::IsObject(const Json& value, std::string_view where) {
    return value.is_object() || Fail(where.empty() ? "top level" : where, "must be a JSON object");
}

bool ContentJson::OnlyMembers(const Json& object, std::string_view where,
                              std::initializer_list<std::string_view> names) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(names.begin(), names.end(), key) == names.end()) {
            return Fail(Path(where, key), "unknown field");
        }
    }
    return true;
}

const ContentJson::Json* ContentJson::Member(const Json& object, std::string_view where,
                                             std::string_view name) {
    const auto it = object.find(std::string(name));
    if (it == object.end()) {
        Fail(Path(where, name), "missing field");
        return nullptr;
    }
    // Points into the object passed in, so it must not be used after that object is gone or
    // changed.
    return &*it;
}

bool ContentJson::Int(const Json& object, std::string_view where, std::string_view name, int& out, int min) {
    const Json* value = Member(object, where, name);
    if (value == nullptr) {
        return false;
    }
    // A number written as 3.0 is refused here, since it is stored as a floating-point value.
    if (!value->is_number_integer()) {
        return Fail(Path(where, name), "must be an integer");
    }
    // A number above what a signed 64-bit integer holds would wrap when read as one.
    if (value->is_number_unsigned() &&
        value->get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) {
        return Fail(Path(where, name),
                    value->dump() + " is out of range (at most " + std::to_string(INT_MAX) + ")");
    }
    const auto number = value->get<long long>();
    // Catches negatives and minimums: -1 with a min of 0 fails here, while 3000000000 already
    // failed above. Out is written only after both checks.
    if (number < min || number > INT_MAX) {
        return Fail(Path(where, name), std::to_string(number) + " is out of range (" + std::to_string(min) +
                                           " to " + std::to_string(INT_MAX) + ")");
    }
    out = static_cast<int>(number);
    return true;
}

bool ContentJson::Float(const Json& object, std::string_view where, std::string_view name, float& out,
                        float min) {
    const Json* value = Member(object, where, name);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_number()) {
        return Fail(Path(where, name), "must be a number");
    }
    // Read as a double so that the range is checked before narrowing; 1e39 is reported instead of
    // being forced into a float.
    const auto number = value->get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, fails
    // too.
    if (!(number <= static_cast<double>(std::numeric_limits<float>::max()))) {
        std::ostringstream why;
        why << number << " is out of range (at most " << std::numeric_limits<float>::max() << ")";
        return Fail(Path(where, name), why.str());
    }
    if (!(number >= min)) {
        std::ostringstream why;
        why << number << " is out of range (at least " << min << ")";
        return Fail(Path(where, name), why.str());
    }
    out = static_cast<float>(number);
    return true;
}

bool ContentJson::Bool(const Json& object, std::string_view where, std::string_view name, bool& out) {
    const Json* value = Member(object, where, name);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        return Fail(Path(where, name), "must be true or false");
    }
    out = value->get<bool>();
    return true;
}

bool ContentJson::String(const Json& object, std::string_view where, std::string_view name, std::string& out,
                         bool allowEmpty) {
    const Json* value = Member(object, where, name);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_string()) {
        return Fail(Path(where, name), "must be a string");
    }
    // Out is written before the empty check, so a refused empty string still replaces the caller's
    // value.
    out = value->get<std::string>();
    return (allowEmpty || !out.empty()) || Fail(Path(where, name), "must not be empty");
}

// On a wrong type out still points at the member, so go by the return value and not by out being
// non-null. Object works the same way.
bool ContentJson::Array(const Json& object, std::string_view where, std::string_view name, const Json*& out) {
    out = Member(object, where, name);
    if (out == nullptr) {
        return false;
    }
    return out->is_array() || Fail(Path(where, name), "must be an array");
}

bool ContentJson::Object(const Json& object, std::string_view where, std::string_view name,
                         const Json*& out) {
    out = Member(object, where, name);
    if (out == nullptr) {
        return false;
    }
    return out->is_object() || Fail(Path(where, name), "must be an object");
}

}  // namespace duskveil
