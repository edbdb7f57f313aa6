#include "engine/ui/SpriteAtlas.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine::ui {

SpriteAtlas::SpriteAtlas(std::shared_ptr<const Texture> texture, std::vector<SpriteFrame> frames)
    : SpriteAtlas(texture != nullptr ? glm::ivec2(texture->width(), texture->height()) : glm::ivec2(1),
                  std::move(frames)) {
    _texture = std::move(texture);
}

SpriteAtlas::SpriteAtlas(glm::ivec2 textureSize, std::vector<SpriteFrame> frames)
    : _textureSize(glm::max(textureSize, glm::ivec2(1))) {
    for (SpriteFrame& f : frames) {
        std::string name = f.name;
        _frames.emplace(std::move(name), std::move(f));
    }
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : &it->second;
}

UIRect SpriteAtlas::UvRect(const SpriteFrame& frame) const {
    const glm::vec2 texel = 1.0f / glm::vec2(_textureSize);
    const glm::vec2 topLeft = glm::vec2(frame.position) * texel;
    const glm::vec2 bottomRight = glm::vec2(frame.position + frame.size) * texel;
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace engine::ui
