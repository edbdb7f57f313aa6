#include "game/services/HouseReviewTexts.h"

#include "engine/core/World.h"
#include "game/services/TextLoader.h"

namespace duskveil {

// The text loader lives in the start scene, which is built after the dialog's service.
std::string HouseReviewTexts::Text(std::string_view key) const {
    if (_texts.Get() == nullptr) {
        _texts = _world.FindObjectOfType<TextLoader>(true);
    }
    const TextLoader* texts = _texts.Get();
    return texts != nullptr ? texts->Get(key) : "%" + std::string(key) + "%";
}

}  // namespace duskveil
