#pragma once

#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Invalid bytes decode to U+FFFD each, so broken text still shows where it breaks.
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);

}  // namespace engine::ui::utf8
