#pragma once

#include <string>

namespace duskveil {

class TextLoader;

// "Level 12" in the current language, the number in amber: the caption screens put under
// their title. Without texts the word reads "%Level%", as a missing text does everywhere.
std::string LevelCaption(const TextLoader* texts, int level);

}  // namespace duskveil
