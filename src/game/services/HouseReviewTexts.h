/*
 * Supplies the review dialog's strings by looking up a fixed key on every call, so no text is
 * stored here.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/review/HouseReviewContent.h"

namespace engine {
class World;
}

namespace duskveil {

class TextLoader;

// The house review dialog's texts, from the text table in the player's language.
class HouseReviewTexts : public engine::review::HouseReviewContent {
  public:
    explicit HouseReviewTexts(engine::World& world) : _world(world) {}

    std::string Title() const override { return Text("ReviewSheetTitle"); }
    std::string Body() const override { return Text("ReviewSheetBody"); }
    std::string DoneLabel() const override { return Text("ReviewSheetDone"); }
    std::string ErrorLabel() const override { return Text("ReviewSheetError"); }

  private:
    std::string Text(std::string_view key) const;

    engine::World& _world;
    // Mutable because the const getters fill it in: the first lookup that finds a loader keeps it
    // for later ones.
    mutable engine::Ref<TextLoader> _texts;
};

}  // namespace duskveil
