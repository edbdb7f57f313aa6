#pragma once

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonNesting.h"

namespace engine {

// A parsed JSON value, or why the text was refused. `line` is the line of a syntax error (the
// message of a nesting error names its line itself); 0 otherwise.
template <class Json>
struct StrictJsonResult {
    std::optional<Json> value;
    std::string error;
    int line = 0;
};

// Parses JSON that people write by hand (content) or that outlives a build (stored records) and
// refuses what a plain parse would accept without a word:
// - nesting deeper than kJsonMaxDepth (the parsed value is later copied and printed recursively);
// - a member name twice in one object (the reader would keep one of the two silently).
// Never throws. Json is nlohmann::json or nlohmann::ordered_json.
template <class Json>
StrictJsonResult<Json> ParseStrictJson(std::string_view text, int maxDepth = kJsonMaxDepth) {
    StrictJsonResult<Json> result;
    if (const std::optional<int> line = LineNestedTooDeep(text, maxDepth)) {
        result.error =
            "nested deeper than " + std::to_string(maxDepth) + " levels at line " + std::to_string(*line);
        return result;
    }
    // One set of member names per object being read, innermost last.
    std::vector<std::set<std::string>> open;
    std::string duplicate;
    const typename Json::parser_callback_t watch = [&](int, typename Json::parse_event_t event,
                                                       Json& parsed) {
        using Event = typename Json::parse_event_t;
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end && !open.empty()) {
            open.pop_back();
        } else if (event == Event::key && !open.empty() && duplicate.empty()) {
            std::string name = parsed.template get<std::string>();
            if (!open.back().insert(name).second) {
                duplicate = std::move(name);
            }
        }
        return true;
    };
    try {
        Json json = Json::parse(text.begin(), text.end(), watch);
        if (!duplicate.empty()) {
            result.error = "duplicate key \"" + duplicate + "\"";
            return result;
        }
        result.value = std::move(json);
    } catch (const typename Json::parse_error& e) {
        const std::size_t end = std::min<std::size_t>(e.byte, text.size());
        result.line = 1 + static_cast<int>(std::count(text.begin(),
                                                      text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        result.error = std::string("not valid JSON (") + e.what() + ")";
    } catch (const std::exception& e) {
        result.error = std::string("not valid JSON (") + e.what() + ")";
    }
    return result;
}

}  // namespace engine
