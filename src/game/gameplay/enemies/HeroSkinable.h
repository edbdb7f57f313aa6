#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/SkinParts.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace duskveil {

// Shows the parts of one hero skin (by catalogue name). A skin set before the component woke is
// remembered and applied when it does.
class HeroSkinable : public engine::Component {
  public:
    // The skin catalogue's material of a skin, null when it has none; set by the catalogue's
    // owner. Without it skins only switch parts.
    using MaterialLookup = std::function<std::shared_ptr<engine::Material>(const std::string&)>;

    std::string initialSkin;
    MaterialLookup MaterialForSkin;

    virtual void SetSkin(const std::string& skin);
    bool IsInited() const { return _inited; }

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    // Gives the skin's material, when the catalogue has one, to the two renderers.
    void ApplySkinMaterial(const std::string& skin, engine::MeshRenderer* a, engine::MeshRenderer* b) const;

  private:
    SkinParts<std::string> _parts;
    bool _inited = false;
};

// The living hero.
class HeroSkinableAlive : public HeroSkinable {
  public:
    engine::Ref<engine::MeshRenderer> Body;
    engine::Ref<engine::MeshRenderer> Arms;
    void SetSkin(const std::string& skin) override;
};

// The hero's dead body.
class HeroSkinableDeadPiece : public HeroSkinable {
  public:
    engine::Ref<engine::MeshRenderer> PieceTop;
    engine::Ref<engine::MeshRenderer> PieceBottom;
    void SetSkin(const std::string& skin) override;
};

}  // namespace duskveil
