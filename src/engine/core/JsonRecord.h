#pragma once

// The JSON form of plain records: one member per public field, in declaration order, compact, e.g.
// {"currentPoints":3,"isClaimed":false}. Stored progress keeps records in this form, so the text
// must stay stable from build to build: member order follows the field list, never an alphabetical
// map.
//
// Usage, in the namespace of the record (the functions are found by argument-dependent lookup):
//
//     struct WeaponSaveData {
//         int currentPoints = 0;
//         bool isClaimed = false;
//     };
//     ENGINE_JSON_RECORD(WeaponSaveData, currentPoints, isClaimed)
//
// List the fields in declaration order; that list is the member order of the text. Fields may be
// anything nlohmann-json converts, including other records and vectors of them. Reading keeps the
// default value of every member the text lacks, so a record can grow a field without breaking
// stored text. Nlohmann's own NLOHMANN_DEFINE_TYPE_* macros (3.11.2) only convert nlohmann::json,
// whose objects are sorted by name, hence this macro for ordered_json.

#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/JsonNesting.h"

#define ENGINE_JSON_RECORD_WRITE_MEMBER(field) engine_json_out[#field] = engine_json_record.field;
#define ENGINE_JSON_RECORD_READ_MEMBER(field) \
    engine_json_record.field =                \
        ::engine::json_record::Member(engine_json_in, #field, engine_json_defaults.field);

#define ENGINE_JSON_RECORD(Type, ...)                                                           \
    template <class BasicJson>                                                                  \
    void to_json(BasicJson& engine_json_out, const Type& engine_json_record) {                  \
        engine_json_out = BasicJson::object();                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_RECORD_WRITE_MEMBER, __VA_ARGS__)) \
    }                                                                                           \
    template <class BasicJson>                                                                  \
    void from_json(const BasicJson& engine_json_in, Type& engine_json_record) {                 \
        const Type engine_json_defaults{};                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_RECORD_READ_MEMBER, __VA_ARGS__))  \
    }

namespace engine {

namespace json_record {

// One member of a record, or its default when the text lacks it. A number the member's type cannot
// hold (1e300 for an int, 1e39 for a float) is refused like a member of the wrong type: nlohmann
// would convert it with undefined behaviour, and stored text may be damaged or edited by hand.
template <class T, class BasicJson>
T Member(const BasicJson& in, const char* name, const T& fallback) {
    if (!in.is_object()) {
        throw std::invalid_argument("a record must be a JSON object");
    }
    const auto it = in.find(name);
    if (it == in.end()) {
        return fallback;
    }
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (it->is_number()) {
            const long double value =
                it->is_number_unsigned()  ? static_cast<long double>(it->template get<std::uint64_t>())
                : it->is_number_integer() ? static_cast<long double>(it->template get<std::int64_t>())
                                          : static_cast<long double>(it->template get<double>());
            if (!(value >= static_cast<long double>(std::numeric_limits<T>::lowest()) &&
                  value <= static_cast<long double>(std::numeric_limits<T>::max()))) {
                throw std::out_of_range(std::string("member \"") + name + "\" is out of range");
            }
        }
    }
    return it->template get<T>();
}

}  // namespace json_record

// Compact text (no spaces). Strings that are not valid UTF-8 have the bad bytes replaced rather
// than making the write fail.
template <class T>
std::string ToJson(const T& record) {
    nlohmann::ordered_json json = record;
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Never throws: malformed text, text nested deeper than kJsonMaxDepth, a non-object, or a member of
// the wrong type gives nullopt, with the reason in *error when asked for.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    if (LineNestedTooDeep(text)) {
        if (error != nullptr) {
            *error = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        }
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(text).template get<T>();
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

}  // namespace engine
