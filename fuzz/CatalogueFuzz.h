#pragma once

// One fuzz target per content catalogue, each from this template: the catalogue's loader reads the
// input as its file, and gives a value or an error naming the file, never both, never neither.

#include "FuzzInput.h"

namespace duskveil::fuzz {

template <class Load>
int FuzzCatalogue(const std::uint8_t* data, std::size_t size, Load load) {
    QuietLog();
    const std::filesystem::path file = AsFile(data, size);
    const auto result = load(file);
    if (result.Ok() != result.error.empty() ||
        (!result.Ok() && result.error.find(file.string()) == std::string::npos)) {
        __builtin_trap();
    }
    return 0;
}

}  // namespace duskveil::fuzz
