#pragma once

#include <array>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>

namespace duskveil {

// Enum constant names are external keys (stored preferences, remote configuration, content files),
// so every such enum lists its names once, in value order, by specialising this table:
//
//     template <> struct EnumNameTable<WeaponType> {
//         static constexpr std::array<std::string_view, 2> names = {"MELEE", "RANGE"};
//     };
//
// The enums it serves have consecutive values from 0.
template <class E>
struct EnumNameTable;

template <class E>
constexpr std::size_t EnumCount() {
    return EnumNameTable<E>::names.size();
}

// "" for a value outside the enum.
template <class E>
constexpr std::string_view ToName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumCount<E>() ? EnumNameTable<E>::names[index] : std::string_view{};
}

namespace detail {
constexpr bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ignoreCase ? std::tolower(ca) != std::tolower(cb) : ca != cb) {
            return false;
        }
    }
    return true;
}
}  // namespace detail

// Exact match of a constant name unless `ignoreCase`; nullopt for anything else.
template <class E>
constexpr std::optional<E> FromName(std::string_view name, bool ignoreCase = false) {
    for (std::size_t i = 0; i < EnumCount<E>(); ++i) {
        if (detail::SameName(EnumNameTable<E>::names[i], name, ignoreCase)) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// The same two lookups over a plain table of names, for enums that keep their
// names next to them (kActionTypeNames and the like).
template <class E, std::size_t N>
constexpr std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

template <class E, std::size_t N>
constexpr std::optional<E> ValueIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

}  // namespace duskveil
