#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ads/HouseVideoContent.h"
#include "engine/core/Object.h"

namespace engine {
class World;
namespace ui {
class SpriteAtlas;
}
}  // namespace engine

namespace duskveil {

class TextLoader;

// The house video's picture: a few seconds of the game itself, drawn from the game's sprites.
// A guard walks his round with his cone sweeping the floor; the hero slips in behind him and
// strikes; the guard drops, coins burst out, and the game's name and line come up. The captions
// of the countdown come from the text table in the player's language.
class HouseVideoReel : public engine::ads::HouseVideoContent {
  public:
    static constexpr float kStrikeAt = 2.6f;
    static constexpr float kTitleAt = 3.3f;

    HouseVideoReel(engine::World& world, std::shared_ptr<const engine::ui::SpriteAtlas> sprites);

    void DrawPicture(engine::UiDrawList& out, const engine::UiRect& area, float seconds) const override;
    std::string CountdownCaption(int secondsLeft) const override;
    std::string RewardedCaption() const override;

  private:
    struct Frame {
        engine::UiDrawList& out;
        engine::UiRect area;
        float unit;
        glm::vec2 At(glm::vec2 relative) const;
    };

    std::string Text(std::string_view key) const;
    void DrawSprite(const Frame& f, std::string_view name, glm::vec2 centre, glm::vec2 size, float radians,
                    glm::vec4 color) const;
    void DrawFloor(const Frame& f) const;
    void DrawFigure(const Frame& f, glm::vec2 at, float facing, glm::vec4 body, glm::vec4 head) const;
    void DrawCaption(const Frame& f, const std::string& text, float pixelSize, glm::vec2 centre, float alpha,
                     glm::vec4 color) const;

    engine::World& _world;
    std::shared_ptr<const engine::ui::SpriteAtlas> _sprites;
    mutable engine::Ref<TextLoader> _texts;
};

}  // namespace duskveil
