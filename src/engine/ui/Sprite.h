#pragma once

#include <memory>
#include <string>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class SpriteType { Simple, Sliced, Filled };

// A widget that draws one sprite of an atlas, found by name. Without an atlas
// or with an unknown name it draws nothing (and says so once in the log).
class Sprite : public Widget {
  public:
    const std::shared_ptr<const SpriteAtlas>& atlas() const { return _atlas; }
    void SetAtlas(std::shared_ptr<const SpriteAtlas> atlas);
    const std::string& spriteName() const { return _spriteName; }
    void SetSpriteName(std::string name);

    SpriteType type() const { return _type; }
    void SetType(SpriteType type) { Assign(_type, type); }

    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Assign(_fillMethod, method); }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { Assign(_fillClockwise, clockwise); }

    // Sets the size to the sprite's size in atlas pixels (1 pixel = 1 unit).
    void MakePixelPerfect();

    void AppendGeometry(const GeometryContext& context, std::vector<LocalQuad>& out) override;

  private:
    const SpriteFrame* Frame();

    std::shared_ptr<const SpriteAtlas> _atlas;
    std::string _spriteName;
    SpriteType _type = SpriteType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _reportedMissing = false;
    // The frame found for the present atlas and name (atlases never change),
    // so drawing each frame needs no lookup by name.
    const SpriteFrame* _frame = nullptr;
    bool _frameLooked = false;
};

}  // namespace engine::ui
