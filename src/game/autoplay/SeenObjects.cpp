/*
 * Takes one snapshot of the traps, pickups and key count in the world. Look starts empty and runs
 * the LookAt helpers in turn, which append to its hazards and pickups; nothing is kept between
 * calls. Lasers and spikes that show no danger stay listed with active false, so later code can
 * still judge them. Closed cages become hazards last, because that step needs both the gathered
 * pickups and the key count.
 */
#include "game/autoplay/SeenObjects.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "game/flow/level_format/LevelObjectSizes.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/gameplay/level_objects/Chest.h"
#include "game/gameplay/level_objects/KeyPickup.h"
#include "game/gameplay/level_objects/KillingAllTrap.h"
#include "game/gameplay/level_objects/Laser.h"
#include "game/gameplay/level_objects/Spikes.h"
#include "game/gameplay/looks/LevelObjectLooks.h"

namespace duskveil {

namespace {

// The floor a trap object covers, as its drawing shows it: the trigger box under it.
SeenHazard AreaOf(const engine::GameObject& object, const engine::BoxCollider* box, SeenHazard::Kind kind) {
    SeenHazard hazard;
    hazard.kind = kind;
    hazard.identity = &object;
    hazard.center = engine::math::Flat(object.transform().position());
    hazard.yaw = engine::math::ToEulerDegrees(object.transform().rotation()).y;
    // With no box the half size stays zero, so Covers matches only within the margin around the
    // centre.
    if (box != nullptr) {
        hazard.halfSize = {box->size().x * 0.5f, box->size().z * 0.5f};
    }
    return hazard;
}

void LookAtLasers(const engine::World& world, SeenObjects& seen) {
    for (Laser* laser : world.FindObjectsOfType<Laser>()) {
        engine::GameObject* beam = laser->BeamObject.Get();
        if (beam == nullptr) {
            continue;
        }
        SeenHazard hazard =
            AreaOf(laser->gameObject(), beam->GetComponent<engine::BoxCollider>(), SeenHazard::Kind::Laser);
        const engine::ParticleSystem* sparks = laser->L1.Get();
        // Sparks alone are enough, so the laser already counts as active during its warning;
        // without a particle system the beam decides.
        hazard.active = beam->activeSelf() || (sparks != nullptr && sparks->IsEmitting());
        seen.hazards.push_back(hazard);
    }
}

void LookAtSpikes(const engine::World& world, SeenObjects& seen) {
    for (Spikes* spikes : world.FindObjectsOfType<Spikes>()) {
        const engine::Transform* blades = spikes->transform().Find("Blades");
        if (blades == nullptr) {
            continue;
        }
        SeenHazard hazard =
            AreaOf(spikes->gameObject(), blades->gameObject().GetComponent<engine::BoxCollider>(),
                   SeenHazard::Kind::Spikes);
        // The 0.05 keeps blades resting at kSpikesDown from reading as raised through tiny
        // differences in height.
        hazard.active = blades->localPosition().y > kSpikesDown + 0.05f;
        seen.hazards.push_back(hazard);
    }
}

void LookAtPits(const engine::World& world, SeenObjects& seen) {
    for (KillingAllTrap* trap : world.FindObjectsOfType<KillingAllTrap>()) {
        const engine::GameObject* parent = trap->gameObject().parent();
        // LookAtSpikes already lists this plate. Added here as a pit, it would keep the default
        // active flag and stay deadly even with its blades down.
        if (parent != nullptr && parent->GetComponent<Spikes>() != nullptr) {
            continue;  // the spikes' own blades
        }
        seen.hazards.push_back(AreaOf(trap->gameObject(),
                                      trap->gameObject().GetComponent<engine::BoxCollider>(),
                                      SeenHazard::Kind::Pit));
    }
}

void LookAtPickups(const engine::World& world, SeenObjects& seen) {
    for (KeyPickup* key : world.FindObjectsOfType<KeyPickup>()) {
        // A key with an enemy controller set is left out until that reference is empty.
        if (key->enemyController.Get() == nullptr && !key->isPickedUp) {
            seen.pickups.push_back(
                {SeenPickup::Kind::Key, key->transform().position(), LevelObjectSizes::kKeyReach});
        }
    }
    for (Chest* chest : world.FindObjectsOfType<Chest>()) {
        if (!chest->played()) {
            // Reach is measured from the chest's centre, hence half its depth plus the zone.
            seen.pickups.push_back({SeenPickup::Kind::Chest, chest->transform().position(),
                                    LevelObjectSizes::kChestDepth * 0.5f + LevelObjectSizes::kChestZone});
        }
    }
    for (Cage* cage : world.FindObjectsOfType<Cage>()) {
        if (!cage->opened()) {
            seen.pickups.push_back({SeenPickup::Kind::Cage, cage->transform().position(),
                                    LevelObjectSizes::kCageSize * 0.5f + LevelObjectSizes::kCageZone});
        }
    }
}

int KeysOnTheBar(const engine::World& world) {
    engine::GameObject* bar = world.Find("Keybar");
    const engine::ui::Label* label =
        bar != nullptr ? bar->GetComponentInChildren<engine::ui::Label>() : nullptr;
    if (label == nullptr) {
        return 0;
    }
    int keys = 0;
    const std::string& text = label->text();
    // A label that does not start with a number leaves keys at 0; reading stops at the first other
    // character, so "3/5" gives 3.
    std::from_chars(text.data(), text.data() + text.size(), keys);
    return keys;
}

}  // namespace

// Turns the offset from the centre into the box's own right and forward axes, then compares each
// with its half size. With yaw 90, half size (2, 0.5) and margin 0, a point 1.5 along world z
// gives alongRight -1.5 and is covered; 1.5 along world x gives alongForward 1.5 and is not.
bool SeenHazard::Covers(const glm::vec3& point, float margin) const {
    const float r = glm::radians(yaw);
    const float dx = point.x - center.x;
    const float dz = point.z - center.z;
    const float alongRight = dx * std::cos(r) - dz * std::sin(r);
    const float alongForward = dx * std::sin(r) + dz * std::cos(r);
    return std::abs(alongRight) <= halfSize.x + margin && std::abs(alongForward) <= halfSize.y + margin;
}

SeenObjects SeenObjects::Look(const engine::World& world) {
    SeenObjects seen;
    LookAtLasers(world, seen);
    LookAtSpikes(world, seen);
    LookAtPits(world, seen);
    LookAtPickups(world, seen);
    seen.keysInHand = KeysOnTheBar(world);
    if (seen.keysInHand <= 0) {
        for (const SeenPickup& pickup : seen.pickups) {
            if (pickup.kind == SeenPickup::Kind::Cage) {
                SeenHazard keep;
                keep.kind = SeenHazard::Kind::CageWithoutKey;
                keep.center = engine::math::Flat(pickup.position);
                // Yaw stays 0 and active stays true, so the cage blocks a square along the world
                // axes, as wide each way as its reach.
                keep.halfSize = glm::vec2(pickup.reach);
                seen.hazards.push_back(keep);
            }
        }
    }
    return seen;
}

}  // namespace duskveil
