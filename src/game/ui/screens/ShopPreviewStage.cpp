/*
 * Builds a hero figure on a turntable in the world and re-poses it each frame so that it fills a
 * given UI window as seen by the main camera. Build makes the object tree once and leaves it
 * inactive; SetWindow has to supply a widget before Place can do anything. Show and LateUpdate
 * both go through Place, which turns the window's rectangle into a camera ray and a scale, then
 * moves the backdrop, the hero frame and the turntable. Skin and weapon changes go to components
 * on the model and leave the pose alone.
 */
#include "game/ui/screens/ShopPreviewStage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/gameplay/enemies/HeroSkinable.h"
#include "game/gameplay/hero/WeaponContainer.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/FigureBuilder.h"
#include "game/gameplay/looks/HeroSkinLooks.h"
#include "game/gameplay/looks/LookShapes.h"

namespace duskveil {

namespace {

const glm::vec4 kBackdrop{0.11f, 0.10f, 0.17f, 1.0f};
const glm::vec4 kPodium{0.22f, 0.21f, 0.33f, 1.0f};
const glm::vec4 kPodiumRim{0.98f, 0.78f, 0.3f, 1.0f};

}  // namespace

ShopPreviewStage& ShopPreviewStage::Build(engine::World& world, const HeroSkinsSettings& skins) {
    engine::GameObject& root = world.CreateObject(kObjectName);
    auto& stage = root.AddComponent<ShopPreviewStage>();

    // The backdrop: a flat, unlit card square to the camera, scaled each frame to cover the view.
    engine::GameObject& backdrop = looks::AddPart(root, "Backdrop", {looks::Shape::Box, glm::vec3(1.0f), {}, {}, kBackdrop, false});
    stage._backdrop = &backdrop;

    // Hero frame (square to the camera, at the window) > turntable > figure on its podium.
    engine::GameObject& frame = looks::AddPivot(root, "HeroFrame", {});
    engine::GameObject& turntable = looks::AddPivot(frame, "Turntable", {});
    // The podium stands out above its rim: the rim is wider (1.16 against 1.1) but thinner and
    // centred lower, so its top stays below the podium's.
    looks::AddPart(turntable, "Podium", {looks::Shape::Cylinder, {1.1f, 0.08f, 1.1f}, {0, -0.04f, 0}, {}, kPodium});
    looks::AddPart(turntable, "PodiumRim",
                   {looks::Shape::Cylinder, {1.16f, 0.05f, 1.16f}, {0, -0.05f, 0}, {}, kPodiumRim});
    engine::GameObject& figure = looks::AddPivot(turntable, "PreviewHero", {});
    const CharacterLook look = BuildHeroLook(figure);
    // Without a model the stage still has its podium and backdrop; HeroSkin and WeaponContainer
    // stay empty, and SetSkin and ShowCurrentWeapon then do nothing.
    if (look.model != nullptr) {
        looks::AddHeroSkins(*look.model, looks::HeroProportions(), skins);
        stage.HeroSkin = &look.model->AddComponent<HeroSkinable>();
        // The namespace is spelled out because the member WeaponContainer hides the class of the
        // same name inside this class.
        auto& weapons = look.model->AddComponent<duskveil::WeaponContainer>();
        if (look.rightHand != nullptr) {
            const HeroWeaponLooks held = BuildHeroWeaponLooks(*look.rightHand);
            // A model's place in byWeapon is its WeaponNames value, so the two orders have to stay
            // in step.
            for (std::size_t i = 0; i < held.byWeapon.size(); ++i) {
                weapons.SetModel(static_cast<WeaponNames>(i), held.byWeapon[i]);
            }
        }
        stage.WeaponContainer = &weapons;
        // The arm holding the weapon out a little, as a hero posing does.
        if (engine::GameObject* arm = looks::FindDeep(*look.model, look_parts::kArmRight)) {
            arm->transform().SetLocalRotation(engine::math::EulerDegrees(-35.0f, 0.0f, 12.0f));
        }
    }
    stage._heroFrame = &frame;
    stage._turntable = &turntable;
    stage._figure = &figure;
    // Switched off last, once every part is in place; Show(true) turns it on.
    root.SetActive(false);
    return stage;
}

void ShopPreviewStage::SetWindow(engine::ui::Widget* window) {
    _window = window;
}

void ShopPreviewStage::Show(bool visible) {
    gameObject().SetActive(visible);
    // Placed at once, so the hero doesn't stand at its old pose until the next LateUpdate.
    if (visible) {
        Place();
    }
}

bool ShopPreviewStage::IsShown() const {
    return gameObject().activeSelf();
}

void ShopPreviewStage::SetSkin(const std::string& skin) {
    if (HeroSkinable* look = HeroSkin.Get()) {
        look->SetSkin(skin);
    }
}

void ShopPreviewStage::ShowCurrentWeapon() {
    if (duskveil::WeaponContainer* weapons = WeaponContainer.Get()) {
        weapons->UpdateCurShopWeapon();
        weapons->ShowShopWeapon();
    }
}

void ShopPreviewStage::LateUpdate() {
    _turn += world().time().deltaTime;
    Place();
}

// Everything square to the camera: the hero where the window is, sized to it; the backdrop far
// enough behind to cover the whole view.
void ShopPreviewStage::Place() {
    const engine::Camera* camera = engine::Camera::FindMain(world());
    const auto* screen = world().GetService<engine::Screen>();
    engine::ui::Widget* window = _window.Get();
    engine::ui::UIRoot* root = window != nullptr ? engine::ui::space::FindRoot(window->gameObject()) : nullptr;
    // With anything missing the last pose is kept. The height check also keeps the division by
    // screenSize.y below from dividing by zero, and a root that isn't null means window isn't null
    // either.
    if (camera == nullptr || screen == nullptr || root == nullptr || screen->height() <= 0) {
        return;
    }
    const engine::Transform& eye = camera->transform();
    const glm::vec2 screenSize(static_cast<float>(screen->width()), static_cast<float>(screen->height()));
    const float halfFov = glm::radians(camera->fieldOfView() * 0.5f);

    // The view's height at the backdrop's distance, with 15% to spare so no edge shows. At a 60
    // degree field of view that is 2 * 7 * 0.577 * 1.15, about 9.3.
    const float backHeight = 2.0f * kBackdropDistance * std::tan(halfFov) * 1.15f;
    if (engine::GameObject* backdrop = _backdrop.Get()) {
        backdrop->transform().SetPositionAndRotation(eye.position() + eye.forward() * kBackdropDistance,
                                                     eye.rotation());
        backdrop->transform().SetLocalScale({backHeight * screen->aspect(), backHeight, 0.05f});
    }

    // The window's rectangle in the UI root's units; its centre and height are then turned into
    // screen pixels.
    const engine::ui::UIRect rect =
        engine::ui::space::ConvertRect(window->transform(), window->localRect(), &root->transform());
    const glm::vec2 centre = root->FlipY(root->UnitsToPixel(rect.center()));
    const float heightPixels = rect.height() * root->pixelsPerUnit();
    const engine::Ray ray = camera->ScreenPointToRay(centre, screenSize);
    // The ray's length to the plane kHeroDistance in front of the camera.
    const float along = kHeroDistance / std::max(0.2f, glm::dot(ray.direction, eye.forward()));
    // The window's share of the view's height at the hero's distance. At 60 degrees the view is
    // about 5.2 high there; a window half the screen high gets 2.6, and the scale becomes 2.6 *
    // 0.82 / 1.35, about 1.58.
    const float worldHeight = 2.0f * kHeroDistance * std::tan(halfFov) * (heightPixels / screenSize.y);
    const float scale = worldHeight * kWindowFill / kTallest;
    if (engine::GameObject* frame = _heroFrame.Get()) {
        // The tilt is multiplied on the right of the camera's rotation, so it turns about the
        // camera's own sideways axis, whichever way the camera looks.
        frame->transform().SetPositionAndRotation(
            ray.origin + ray.direction * along,
            eye.rotation() * engine::math::EulerDegrees(kViewFromAboveDegrees, 0.0f, 0.0f));
        frame->transform().SetLocalScale(glm::vec3(scale));
    }
    if (engine::GameObject* turntable = _turntable.Get()) {
        // Feet at the bottom of the fitted height, facing the camera and turning from side to side,
        // so the skin's front stays in view.
        const float sway = kSwayDegrees * std::sin(_turn * kSwaySpeed);
        // The frame's origin is the window's centre, so the turntable goes down by half of
        // kTallest. The offset is in the frame's local units and scales along with the hero.
        turntable->transform().SetLocalPosition({0.0f, -kTallest * 0.5f, 0.0f});
        turntable->transform().SetLocalRotation(engine::math::EulerDegrees(0.0f, 180.0f + sway, 0.0f));
    }
}

}  // namespace duskveil
