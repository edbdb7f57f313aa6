#pragma once

#include <cstdint>
#include <future>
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
    // Painted after the atlas was made (see SpriteAtlas::SetLatePixels).
    bool late = false;
};

// Pixels for a rectangle of an atlas, rows from the top, RGBA8.
struct PixelPatch {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

// A set of sprites that share one image. The game builds atlases from its
// content; the toolkit only looks sprites up by name.
class SpriteAtlas {
  public:
    SpriteAtlas(std::shared_ptr<const Texture> texture, std::vector<SpriteFrame> frames);
    // Without pixels (headless checks of layouts): only the size is known.
    SpriteAtlas(glm::ivec2 textureSize, std::vector<SpriteFrame> frames);

    const SpriteFrame* Find(std::string_view name) const;

    // Pictures still being painted on a worker when the atlas is made, so that start-up need not
    // wait for pictures only some screens show. Their frames (marked `late`) are known from the
    // start; the pixels go into `texture` (this atlas's own) once they are ready. Once whole,
    // its pixels are let go after their upload to the GPU (Texture::LetPixelsGoOnUpload).
    void SetLatePixels(std::future<std::vector<PixelPatch>> patches, std::shared_ptr<Texture> texture);
    // Lays the late pixels into the texture if they are painted, or waits for them when `wait`
    // (a sprite about to be drawn). True once the atlas is whole. The main thread's call: the
    // atlas is shared as const, and finishing it changes pixels, not what the atlas is.
    bool FinishLatePixels(bool wait) const;
    // The frame's texture rectangle (min at the sprite's bottom-left, v down).
    UIRect UvRect(const SpriteFrame& frame) const;
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    glm::ivec2 textureSize() const { return _textureSize; }

  private:
    std::shared_ptr<const Texture> _texture;
    glm::ivec2 _textureSize;
    std::map<std::string, SpriteFrame, std::less<>> _frames;
    mutable std::future<std::vector<PixelPatch>> _latePixels;
    mutable std::shared_ptr<Texture> _lateTarget;
};

}  // namespace engine::ui
