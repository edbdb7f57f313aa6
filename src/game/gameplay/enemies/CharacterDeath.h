#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/HeroColorId.h"

namespace duskveil {

class EnemyController;
class HeroController;
class HeroDeadBodyPiece;
class IBloodEffects;
class PrerenderedGO;

// Turns a character whose health ran out into a dead body with blood, and tells its controller.
// The death system decides when; this component knows how.
class CharacterDeath : public engine::Component {
  public:
    bool UseBlood = true;
    bool IsAlive = false;
    bool isPlayer = false;
    bool isEnemy = false;

    // Alive again; finds the blood effects and the dead-body cache in the loaded scenes.
    void Init();
    // Called by the death system.
    void KillCharacter();

    // Scene references; found at Init when not set.
    // `effects` must also be an IBloodEffects.
    void SetBloodEffects(engine::Component* effects) { _bloodOwner = effects; }
    void SetDeadBodies(PrerenderedGO* cache);

  protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

  private:
    void FindOwners();
    void FindSceneServices();
    void KillHero(HeroController& hero);
    void DressHeroBody(HeroDeadBodyPiece& piece);
    void KillEnemy(EnemyController& enemy);
    IBloodEffects* BloodEffects() const;
    void PlayBlood(HeroColorId color, engine::GameObject* at);

    engine::Ref<engine::Component> _bloodOwner;
    engine::Ref<PrerenderedGO> _deadBodies;
};

}  // namespace duskveil
