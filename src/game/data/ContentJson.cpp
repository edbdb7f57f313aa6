#include "game/data/ContentJson.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace duskveil {
namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text).append("\"");
    return out;
}

int LineOfByte(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("", "cannot open the file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::optional<ContentJson::Json> ContentJson::Parse(std::string_view text) {
    // One set of member names per object being read, innermost last.
    std::vector<std::set<std::string>> open;
    std::string duplicate;
    const Json::parser_callback_t watch = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == Json::parse_event_t::object_end && !open.empty()) {
            open.pop_back();
        } else if (event == Json::parse_event_t::key && !open.empty() && duplicate.empty()) {
            const std::string name = parsed.get<std::string>();
            if (!open.back().insert(name).second) {
                duplicate = name;
            }
        }
        return true;
    };
    try {
        Json json = Json::parse(text.begin(), text.end(), watch);
        if (!duplicate.empty()) {
            Fail("", "duplicate key " + Quoted(duplicate));
            return std::nullopt;
        }
        return json;
    } catch (const Json::parse_error& e) {
        Fail("line " + std::to_string(LineOfByte(text, e.byte)),
             std::string("not valid JSON (") + e.what() + ")");
    } catch (const std::exception& e) {
        Fail("", std::string("not valid JSON (") + e.what() + ")");
    }
    return std::nullopt;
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
    return &*it;
}

bool ContentJson::Int(const Json& object, std::string_view where, std::string_view name, int& out, int min) {
    const Json* value = Member(object, where, name);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_number_integer()) {
        return Fail(Path(where, name), "must be an integer");
    }
    const auto number = value->get<long long>();
    if (number < min || number > INT_MAX) {
        return Fail(Path(where, name),
                    std::to_string(number) + " is out of range (at least " + std::to_string(min) + ")");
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
    const auto number = value->get<double>();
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
    out = value->get<std::string>();
    return (allowEmpty || !out.empty()) || Fail(Path(where, name), "must not be empty");
}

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
