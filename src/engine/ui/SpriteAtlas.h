#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/EdgeOffsets.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

// One named picture in an atlas. rect is in atlas pixels from the top-left
// (as packers write it); border is the unstretched margin of a 9-slice, in
// pixels, which also becomes its size in UI units on screen.
struct SpriteFrame {
    std::string name;
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    EdgeOffsets border;
};

// A set of sprites that share one image. The game builds atlases from its
// content; the toolkit only looks sprites up by name.
class SpriteAtlas {
  public:
    SpriteAtlas(std::shared_ptr<const Texture> texture, std::vector<SpriteFrame> frames);
    // Without pixels (headless checks of layouts): only the size is known.
    SpriteAtlas(glm::ivec2 textureSize, std::vector<SpriteFrame> frames);

    const SpriteFrame* Find(std::string_view name) const;
    // The frame's texture rectangle (min at the sprite's bottom-left, v down).
    UIRect UvRect(const SpriteFrame& frame) const;
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    glm::ivec2 textureSize() const { return _textureSize; }

  private:
    std::shared_ptr<const Texture> _texture;
    glm::ivec2 _textureSize;
    std::map<std::string, SpriteFrame, std::less<>> _frames;
};

}  // namespace engine::ui
