/*
 * Carries out a character's death: a cached body takes its place, blood and a sound play, and its
 * controller is told. KillCharacter picks the hero or the enemy path by the controller found on
 * the same object. Both paths take a body from the PrerenderedGO cache, place and activate it,
 * then call PlayBlood if UseBlood is set. The cache and the blood provider are references that
 * FindSceneServices fills only while they are empty. Without a cache only the body is left out;
 * blood, sound and the controller calls still happen.
 */
#include "game/gameplay/enemies/CharacterDeath.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EnemyDeadBodyPiece.h"
#include "game/gameplay/enemies/EnemySkinable.h"
#include "game/gameplay/enemies/HeroDeadBodyPiece.h"
#include "game/gameplay/enemies/IBloodEffects.h"
#include "game/gameplay/enemies/PrerenderedGO.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/looks/LookTemplates.h"
#include "game/services/AppSoundPlayer.h"

namespace duskveil {

namespace {

constexpr float kBodyScale = 0.7f;
// A blood effect made from its template (when the scene has no pre-made ones) is removed after this.
constexpr float kLooseBloodLifetime = 3.0f;

// Gives the body the world position and rotation of the marker object, or of the fallback when the
// character has no marker.
void PlaceAt(engine::GameObject& body, engine::GameObject* at, const engine::Transform& fallback) {
    const engine::Transform& where = at != nullptr ? at->transform() : fallback;
    body.transform().SetPositionAndRotation(where.position(), where.rotation());
}

}  // namespace

void CharacterDeath::Start() {
    FindOwners();
    // Only an enemy initialises itself here; a hero's Init has to be called from elsewhere.
    if (isEnemy) {
        Init();
    }
}

void CharacterDeath::FindOwners() {
    isPlayer = gameObject().GetComponent<HeroController>() != nullptr;
    isEnemy = gameObject().GetComponent<EnemyController>() != nullptr;
}

void CharacterDeath::Init() {
    IsAlive = true;
    FindSceneServices();
}

void CharacterDeath::SetDeadBodies(PrerenderedGO* cache) {
    _deadBodies = cache;
}

// References that are already set are kept, so those given through the setters win over the search
// and repeated calls do no harm.
void CharacterDeath::FindSceneServices() {
    if (!_deadBodies) {
        _deadBodies = world().FindObjectOfType<PrerenderedGO>(true);
    }
    if (!_bloodOwner) {
        if (IBloodEffects* effects = world().FindObjectOfType<IBloodEffects>(true)) {
            // The reference can only hold a Component, and IBloodEffects is not one, so this casts
            // across to the Component side of the same object; BloodEffects casts back.
            _bloodOwner = dynamic_cast<engine::Component*>(effects);
        }
    }
}

IBloodEffects* CharacterDeath::BloodEffects() const {
    return dynamic_cast<IBloodEffects*>(_bloodOwner.Get());
}

void CharacterDeath::KillCharacter() {
    // Repeated here so that the flags are right even if Start has not run yet.
    FindOwners();
    if (auto* hero = gameObject().GetComponent<HeroController>()) {
        KillHero(*hero);
    } else if (auto* enemy = gameObject().GetComponent<EnemyController>()) {
        KillEnemy(*enemy);
    }
}

void CharacterDeath::KillHero(HeroController& hero) {
    IsAlive = false;
    hero.OnDead();
    hero.SetTransparent(true);
    if (!_deadBodies) {
        FindSceneServices();
    }
    if (PrerenderedGO* cache = _deadBodies.Get()) {
        if (HeroDeadBodyCacheData* entry = cache->GetCachedHeroDeadBody()) {
            entry->IsUsed = true;
            HeroDeadBodyPiece* piece = entry->BodyPiece.Get();
            engine::GameObject& body = piece->gameObject();
            PlaceAt(body, hero.DeadBodyPosition.Get(), transform());
            piece->OnRenderFromCache();
            body.SetActive(true);
            // The body follows the character's own scale: at scale 2 it becomes 1.4.
            body.transform().SetLocalScale(transform().localScale() * kBodyScale);
        }
    }
    if (UseBlood) {
        PlayBlood(HeroColorId::HERO_YELLOW, hero.BloodParticlePos.Get());
    }
    AppSoundPlayer::Play(SoundName::Kill);
    // Raised last, so whatever it triggers runs after the body is placed and the blood and sound
    // have been started.
    hero.RiseOnDeadEvent();
}

void CharacterDeath::KillEnemy(EnemyController& enemy) {
    if (!gameObject().IsAlive() || gameObject().IsMarkedForDestroy()) {
        engine::log::Error("Destroyed enemy kill! " + gameObject().name());
    }
    if (!_deadBodies) {
        FindSceneServices();
    }
    if (PrerenderedGO* cache = _deadBodies.Get()) {
        // A fourth death of one build finds every cached body in use; the cache then makes one
        // more, so this death ends like every other.
        if (EnemyDeadBodyCacheData* entry = cache->GetOrCreateEnemyDeadBody(enemy.ModelId)) {
            entry->IsUsed = true;
            EnemyDeadBodyPiece* piece = entry->BodyPieces.Get();
            engine::GameObject& body = piece->gameObject();
            PlaceAt(body, enemy.DeadBodyPosition.Get(), transform());
            piece->OnRenderFromCache();
            // Material and skin are set before SetActive, so an inactive body appears already
            // dressed.
            piece->SetMaterial(cache->Settings.GetEnemyColorMaterial(enemy.ColorId));
            if (EnemySkinable* skin = piece->EnemySkin()) {
                skin->SetSkin(enemy.EnemySkinId);
            }
            body.SetActive(true);
            body.transform().SetLocalScale(transform().localScale() * kBodyScale);
            cache->MarkBodyInLevel(body);
        }
    }
    // Blood is placed after this call and still reads the enemy and this component, so
    // KillAndDestroy must leave both usable until this method returns.
    enemy.KillAndDestroy();
    if (UseBlood) {
        PlayBlood(enemy.ColorId, enemy.BloodParticlePos.Get());
    }
    AppSoundPlayer::Play(SoundName::Kill);
}

void CharacterDeath::PlayBlood(HeroColorId color, engine::GameObject* at) {
    const engine::Transform& where = at != nullptr ? at->transform() : transform();
    if (IBloodEffects* effects = BloodEffects()) {
        if (engine::ParticleSystem* blood = effects->GetBloodByColor(color)) {
            blood->transform().SetPosition(where.position());
            blood->Play();
        }
        // Returns even when the provider has no effect for this colour; the loose effect below is
        // only for scenes with no provider at all.
        return;
    }
    // No pre-made effects in the scene: a loose one from the looks' template, of this colour.
    const std::string path = std::string(look_paths::kBloodPrefix) + std::string(HeroColorIdName(color));
    // A colour without a template simply gets no blood.
    if (!world().resources().Has(path)) {
        return;
    }
    engine::GameObject* effect = world().Instantiate(path, nullptr);
    if (effect == nullptr) {
        return;
    }
    effect->transform().SetPosition(where.position());
    if (auto* blood = effect->GetComponentInChildren<engine::ParticleSystem>()) {
        blood->Play();
    }
    // Scheduled even when no particle system was found, so the instantiated object does not stay
    // in the scene.
    world().Destroy(*effect, kLooseBloodLifetime);
}

}  // namespace duskveil
