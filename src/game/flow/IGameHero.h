#pragma once

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/gameplay/enemies/DamageCause.h"

namespace duskveil {

class EquipmentCooldownComponent;
class GameController;

// What the game flow needs of the hero. The hero's controller (a component on the hero object
// in the start scene) implements it; the game controller finds it in the loaded scenes by this
// type. Kept to the calls the flow makes, so that the hero can grow without touching the flow.
class IGameHero {
  public:
    virtual ~IGameHero() = default;

    // Once, when the game starts.
    virtual void Init(GameController& controller) = 0;
    // On entering Gameplay, LevelFailed and LevelCompleted.
    virtual void StartLevel() = 0;
    virtual void LevelFailed() = 0;
    virtual void LevelEnded() = 0;
    // The hero's menu states: IN_SHOP when the shop opens from the lobby, IN_MENU on going home.
    virtual void SetStateInShop() = 0;
    virtual void SetStateInMenu() = 0;
    // At level load: place at the spawn (velocities zeroed) and make opaque.
    virtual void SetStartLevelPosition(const glm::vec3& position, const glm::quat& rotation) = 0;
    virtual void SetTransparent(bool transparent) = 0;
    // When the previous level's objects are cleaned.
    virtual void ResetPrevLevelEffects() = 0;
    // Puts on a skin of the catalogue by its stored name ("Cop"): the shop's choice and a skin
    // claimed at a world's end are worn at once.
    virtual void SetSkin(const std::string& skin) = 0;
    // Asks the camera to jump (not glide) to its next view.
    virtual void SetTeleportCamera(bool teleport) = 0;

    // The hero's weapon cooldown; its state changes are forwarded to the HUD. May be null.
    virtual EquipmentCooldownComponent* HeroWeapon() = 0;

    // What dealt the hero's last blow this level (what killed it, once it is dead).
    virtual DamageCause LastDamage() const { return {}; }

    // The hero's death (after its death sequence).
    virtual engine::SubscriptionId SubscribeHeroDead(std::function<void()> onDead) = 0;
    virtual void UnsubscribeHeroDead(engine::SubscriptionId id) = 0;
    // Every kill the hero makes (the tutorial door opens on the first).
    virtual engine::SubscriptionId SubscribeMakeKill(std::function<void()> onKill) = 0;
    virtual void UnsubscribeMakeKill(engine::SubscriptionId id) = 0;
};

}  // namespace duskveil
