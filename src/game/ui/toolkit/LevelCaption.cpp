/*
 * Puts the level number in a colour tag after the looked-up word: level 12 gives "Level
 * [FFC000]12[-]" in English.
 */
#include "game/ui/toolkit/LevelCaption.h"

#include "game/services/TextId.h"
#include "game/services/TextLoader.h"

namespace duskveil {

std::string LevelCaption(const TextLoader* texts, int level) {
    const std::string word = texts != nullptr ? texts->Get(TextId::Level) : "%Level%";
    return word + " [FFC000]" + std::to_string(level) + "[-]";
}

}  // namespace duskveil
