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
    // The batch of pictures still being painted it is in when the atlas is made, or -1 (see
    // SpriteAtlas::SetLatePixels).
    int batch = -1;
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

    // Pictures still being painted on workers when the atlas is made, so that start-up need not
    // wait for them: batch i of `batches` holds the frames whose `batch` is i (frames known from
    // the start), and its pixels go into `texture` (this atlas's own) once they are painted.
    // Once whole, the atlas lets its pixels go after their upload (Texture::LetPixelsGoOnUpload).
    void SetLatePixels(std::vector<std::future<std::vector<PixelPatch>>> batches,
                       std::shared_ptr<Texture> texture);
    // Lays into the texture every batch that is painted, first waiting for the batch of `needed`
    // (a sprite about to be drawn) if it is still being painted. True once the atlas is whole.
    // The main thread's call: the atlas is shared as const, and finishing it changes pixels, not
    // what the atlas is.
    bool TakePaintedPixels(const SpriteFrame* needed = nullptr) const;
    // Waits for every batch and lays it in.
    void WaitForAllPixels() const;
    // The frame's texture rectangle (min at the sprite's bottom-left, v down).
    UIRect UvRect(const SpriteFrame& frame) const;
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    glm::ivec2 textureSize() const { return _textureSize; }

  private:
    std::shared_ptr<const Texture> _texture;
    glm::ivec2 _textureSize;
    std::map<std::string, SpriteFrame, std::less<>> _frames;
    void LayIn(std::size_t batch) const;

    mutable std::vector<std::future<std::vector<PixelPatch>>> _batches;  // laid-in ones are empty
    mutable std::size_t _batchesLeft = 0;
    mutable std::shared_ptr<Texture> _lateTarget;
};

}  // namespace engine::ui
