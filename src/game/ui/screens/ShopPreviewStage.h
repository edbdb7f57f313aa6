#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class World;
namespace ui {
class Widget;
}
}  // namespace engine

namespace duskveil {

class HeroSkinable;
class HeroSkinsSettings;
class WeaponContainer;

// The shop's preview hero: a second hero figure wearing every skin of the catalogue (one shown at
// a time) and holding the chosen weapon, turning slowly on a podium in front of a dark backdrop.
// Our renderer draws the UI over the world, so the preview is a world object that stands, every
// frame, just in front of the game camera where the shop's window (a widget between its bars)
// leaves the screen open: the backdrop hides the level behind, the shop's bars cover the rest.
// Inactive while the shop is closed.
class ShopPreviewStage : public engine::Component {
  public:
    static constexpr const char* kObjectName = "ShopPreviewStage";
    // Metres in front of the camera: nearer than any level geometry can be, farther than the
    // camera's near plane.
    static constexpr float kHeroDistance = 4.5f;
    static constexpr float kBackdropDistance = 7.0f;
    // The tallest look (a chef's hat) in metres, fitted into the window with a margin.
    static constexpr float kTallest = 1.35f;
    static constexpr float kWindowFill = 0.82f;
    static constexpr float kSwayDegrees = 35.0f;
    static constexpr float kSwaySpeed = 0.9f;
    static constexpr float kViewFromAboveDegrees = 14.0f;

    engine::Ref<HeroSkinable> HeroSkin;
    engine::Ref<duskveil::WeaponContainer> WeaponContainer;

    // Builds the stage in the world, inactive.
    static ShopPreviewStage& Build(engine::World& world, const HeroSkinsSettings& skins);

    // The widget whose screen rectangle the hero fills.
    void SetWindow(engine::ui::Widget* window);
    void Show(bool visible);
    bool IsShown() const;
    void SetSkin(const std::string& skin);
    // The player's own weapon in the hero's hand (the shop ignores a roulette weapon).
    void ShowCurrentWeapon();

    engine::GameObject* Turntable() const { return _turntable.Get(); }

  protected:
    void LateUpdate() override;

  private:
    void Place();

    engine::Ref<engine::ui::Widget> _window;
    engine::Ref<engine::GameObject> _heroFrame;
    engine::Ref<engine::GameObject> _turntable;
    engine::Ref<engine::GameObject> _figure;
    engine::Ref<engine::GameObject> _backdrop;
    float _turn = 0.0f;  // seconds shown
};

}  // namespace duskveil
