/*
 * Keeps frames by name over one texture and fills in pixels that arrive late. SetLatePixels hands
 * over futures, and TakePaintedPixels or WaitForAllPixels passes the finished ones to LayIn, which
 * copies them into the texture. A future that is no longer valid marks a batch already laid in,
 * and the count of those left tells when the atlas is whole.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <chrono>

#include <glm/common.hpp>

namespace engine::ui {

SpriteAtlas::SpriteAtlas(std::shared_ptr<const Texture> texture, std::vector<SpriteFrame> frames)
    : SpriteAtlas(texture != nullptr ? glm::ivec2(texture->width(), texture->height()) : glm::ivec2(1),
                  std::move(frames)) {
    _texture = std::move(texture);
}

SpriteAtlas::SpriteAtlas(glm::ivec2 textureSize, std::vector<SpriteFrame> frames)
    : _textureSize(glm::max(textureSize, glm::ivec2(1))) {
    // The name is copied because the frame itself is moved in the same call. Of frames with equal
    // names the first stays.
    for (SpriteFrame& f : frames) {
        std::string name = f.name;
        _frames.emplace(std::move(name), std::move(f));
    }
}

// The pointer refers to a map node, so it holds as long as the atlas does.
const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : &it->second;
}

void SpriteAtlas::SetLatePixels(std::vector<std::future<std::vector<PixelPatch>>> batches,
                                std::shared_ptr<Texture> texture) {
    _batches = std::move(batches);
    _batchesLeft = _batches.size();
    _lateTarget = std::move(texture);
}

void SpriteAtlas::LayIn(std::size_t batch) const {
    // The get call blocks until the batch is painted and leaves the future invalid, so callers
    // must check valid() first.
    const std::vector<PixelPatch> patches = _batches[batch].get();
    --_batchesLeft;
    if (_lateTarget == nullptr) {
        return;
    }
    for (const PixelPatch& patch : patches) {
        _lateTarget->Update(patch.position.x, patch.position.y, patch.size.x, patch.size.y,
                            patch.rgba.data());
    }
    if (_batchesLeft == 0) {
        // Whole now: nothing changes it again, so its pixels need only live on the GPU.
        _lateTarget->LetPixelsGoOnUpload();
        _lateTarget.reset();
    }
}

bool SpriteAtlas::TakePaintedPixels(const SpriteFrame* needed) const {
    if (_batchesLeft == 0) {
        return true;
    }
    if (needed != nullptr && needed->batch >= 0 &&
        static_cast<std::size_t>(needed->batch) < _batches.size() &&
        _batches[static_cast<std::size_t>(needed->batch)].valid()) {
        LayIn(static_cast<std::size_t>(needed->batch));
    }
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        // A wait of zero seconds only polls, so unfinished batches are left for a later call.
        if (_batches[i].valid() &&
            _batches[i].wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            LayIn(i);
        }
    }
    return _batchesLeft == 0;
}

void SpriteAtlas::WaitForAllPixels() const {
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        if (_batches[i].valid()) {
            LayIn(i);
        }
    }
}

// The v axis is swapped: a 64 by 32 frame at (0, 0) in a 256 by 128 texture gives min (0, 0.25)
// and max (0.25, 0).
UIRect SpriteAtlas::UvRect(const SpriteFrame& frame) const {
    const glm::vec2 texel = 1.0f / glm::vec2(_textureSize);
    const glm::vec2 topLeft = glm::vec2(frame.position) * texel;
    const glm::vec2 bottomRight = glm::vec2(frame.position + frame.size) * texel;
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace engine::ui
