#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::ui {

void Sprite::SetAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    _atlas = std::move(atlas);
    _reportedMissing = false;
    _frameLooked = false;
    GeometryChanged();
}

void Sprite::SetSpriteName(std::string name) {
    if (name == _spriteName) {
        return;
    }
    _spriteName = std::move(name);
    _reportedMissing = false;
    _frameLooked = false;
    GeometryChanged();
}

void Sprite::SetFillAmount(float amount) {
    Assign(_fillAmount, std::clamp(amount, 0.0f, 1.0f));
}

const SpriteFrame* Sprite::Frame() {
    if (_atlas == nullptr || _spriteName.empty()) {
        return nullptr;
    }
    if (!_frameLooked) {
        _frame = _atlas->Find(_spriteName);
        _frameLooked = true;
    }
    const SpriteFrame* frame = _frame;
    if (frame == nullptr && !_reportedMissing) {
        _reportedMissing = true;
        log::Warning("[UI] Sprite '" + _spriteName + "' is not in the atlas of " + gameObject().name());
    }
    return frame;
}

void Sprite::MakePixelPerfect() {
    if (const SpriteFrame* frame = Frame()) {
        SetSize(glm::vec2(frame->size));
    }
}

void Sprite::AppendGeometry(const GeometryContext& context, std::vector<LocalQuad>& out) {
    (void)context;
    const SpriteFrame* frame = Frame();
    if (frame == nullptr) {
        return;
    }
    // A picture still being painted must be in the atlas before it is drawn; on the way the
    // pictures painted meanwhile are taken in, so later ones rarely need waiting for.
    _atlas->TakePaintedPixels(frame);
    const UIRect rect = localRect();
    const UIRect uv = _atlas->UvRect(*frame);
    // Alpha is applied once for the whole chain of widgets when the draw list is built.
    const geometry::Brush brush{glm::vec4(glm::vec3(color()), 1.0f), _atlas->texture()};
    switch (_type) {
        case SpriteType::Simple:
            geometry::AppendSimple(rect, uv, brush, out);
            break;
        case SpriteType::Sliced: {
            const glm::vec2 texel = 1.0f / glm::vec2(_atlas->textureSize());
            const EdgeOffsets& b = frame->border;
            const EdgeOffsets uvBorder{b.left * texel.x, b.bottom * texel.y, b.right * texel.x,
                                       b.top * texel.y};
            geometry::AppendSliced(rect, uv, b, uvBorder, brush, out);
            break;
        }
        case SpriteType::Filled:
            geometry::AppendFilled(rect, uv, _fillMethod, _fillAmount, _fillClockwise, brush, out);
            break;
    }
}

}  // namespace engine::ui
