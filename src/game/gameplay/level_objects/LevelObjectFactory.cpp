// Builds the level objects of a map (see flow/BuildLevelObjects.h): each from its spec, with its
// drawing, its colliders on the game's layers and its components wired to each other.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"
#include "game/flow/BuildLevelObjects.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelObjectIndex.h"
#include "game/flow/level_format/LevelMap.h"
#include "game/flow/level_format/LevelObjectSizes.h"
#include "game/frame/Menu.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/HealthBarParameters.h"
#include "game/gameplay/level_objects/AimIconController.h"
#include "game/gameplay/level_objects/ArrowJump.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/gameplay/level_objects/CharacterHud.h"
#include "game/gameplay/level_objects/Chest.h"
#include "game/gameplay/level_objects/HostageController.h"
#include "game/gameplay/level_objects/KeyPickup.h"
#include "game/gameplay/level_objects/KillingAllTrap.h"
#include "game/gameplay/level_objects/Laser.h"
#include "game/gameplay/level_objects/LaserBeam.h"
#include "game/gameplay/level_objects/LevelObjectAssets.h"
#include "game/gameplay/level_objects/SpikeBlades.h"
#include "game/gameplay/level_objects/Spikes.h"
#include "game/gameplay/level_objects/SpikesAnimController.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LevelObjectLooks.h"
#include "game/gameplay/looks/StatePartMotion.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/HealthBarController.h"
#include "game/ui/screens/HealthBarViewTemplate.h"

namespace duskveil {

namespace {

// A trap's trigger reaches this high; the floor is simulated flat, so only its footprint counts.
constexpr float kVolumeHeight = 1.0f;
// The narrowest beam that still catches a character walking through it.
constexpr float kMinBeamWidth = 0.2f;
constexpr float kHostageSpeed = 3.2f;
// Hostages wear plain clothes: a pale blue-grey.
const glm::vec4 kHostageColor{0.62f, 0.72f, 0.82f, 1.0f};
// Bars float over a guard's head; the hero's a little higher, clear of his arrow.
constexpr glm::vec3 kEnemyBarOffset{0.0f, 2.0f, 0.0f};
constexpr glm::vec3 kNameOffset{0.0f, 2.0f, 0.0f};

// Null in a world without the service, so each caller tests it and then builds its object without
// animation or sound.
const LevelObjectAssets* Assets(engine::World& world) {
    return world.GetService<LevelObjectAssets>();
}

// A name from the map wins. Without one, a laser with id 7 becomes "Laser 7", which keeps unnamed
// objects of a kind apart.
std::string ObjectName(const std::string& name, const char* kind, ObjectId id) {
    return name.empty() ? std::string(kind) + " " + std::to_string(id) : name;
}

// The object becomes a child of parent, but its position and yaw (in degrees, about the vertical
// axis) are set through the transform's own position and rotation, not the local ones.
engine::GameObject& Place(engine::World& world, engine::GameObject& parent, const std::string& name,
                          const glm::vec3& position, float yaw) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    object.transform().SetPositionAndRotation(position, engine::math::EulerDegrees(0.0f, yaw, 0.0f));
    return object;
}

// A trigger box on the Triggers layer, which only reports contacts.
engine::BoxCollider& Zone(engine::GameObject& object, glm::vec2 footprint) {
    object.SetLayer(GameLayers::Triggers);
    auto& zone = object.AddComponent<engine::BoxCollider>();
    zone.SetSize({footprint.x, kVolumeHeight, footprint.y});
    zone.SetCenter({0.0f, kVolumeHeight * 0.5f, 0.0f});
    zone.SetTrigger(true);
    return zone;
}

// Null without a controller, and no component is added. Callers use that null to leave out the
// part motion that would follow the animator.
engine::Animator* AddAnimator(engine::GameObject& object,
                              const std::shared_ptr<const engine::AnimatorController>& c) {
    return c ? &object.AddComponent<engine::Animator>(c) : nullptr;
}

// Without a clip no source is added and the null goes straight into the caller's reference,
// leaving it empty.
engine::AudioSource* AddSound(engine::GameObject& object,
                              const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) {
        return nullptr;
    }
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    return &source;
}

// ---- traps -----------------------------------------------------------------------------------

void BuildLaser(engine::GameObject& parent, const LaserSpec& spec, LevelObjectIndex& index) {
    // Turns the map's rectangle into a beam along the root's local x axis, so that the look and
    // the kill zone need only a length and a thickness. The Laser on the root then gets the
    // timings from the spec and references to the beam object and the two spark emitters made by
    // the look.
    engine::World& world = parent.world();
    // The beam runs along the longer side of the rectangle.
    const bool alongWidth = spec.size.x >= spec.size.y;
    // A rectangle of 1 by 6 gives length 6, thickness 1 and an extra quarter turn, since its long
    // side lies along z. A square counts as running along its width and gets no turn.
    const float length = alongWidth ? spec.size.x : spec.size.y;
    const float thickness = std::max(kMinBeamWidth, alongWidth ? spec.size.y : spec.size.x);
    engine::GameObject& root = Place(world, parent, ObjectName(spec.name, "Laser", spec.id), spec.center,
                                     spec.yaw + (alongWidth ? 0.0f : 90.0f));
    const LaserLook look = BuildLaserLook(root, length, thickness);
    engine::GameObject& beam = *look.beam;
    // The kill zone is 0.3 shorter than the drawn beam, 0.15 at each end, so a beam of length 6
    // kills over 5.7. The lower limit of 0.1 keeps the box from shrinking to nothing or turning
    // negative on a very short laser.
    Zone(beam, {std::max(0.1f, length - 0.3f), thickness});
    beam.AddComponent<LaserBeam>();
    auto& laser = root.AddComponent<Laser>();
    laser.DelayInSeconds = spec.delay;
    laser.WorkingInSeconds = spec.working;
    laser.SetLaserPrewarmDuration(spec.prewarm);
    laser.BeamObject = &beam;
    laser.L1 = look.sparksA;
    laser.L2 = look.sparksB;
    if (const LevelObjectAssets* assets = Assets(world)) {
        laser.SoundPrepare = AddSound(root, assets->laserPrepare);
        // The beam's source hangs on a child of the root and not on the beam object, which the
        // Laser switches on and off. The source's own object therefore stays out of that
        // switching.
        laser.SoundWorking = AddSound(root.world().CreateObject("BeamSound", &root), assets->laserWorking);
    }
    index.Add(spec.id, root);
}

// The root holds the plate and the Spikes component with its delay. The blades are a child that
// carries the kill volume and everything that moves, so the plate stays still while they strike.
void BuildSpikes(engine::GameObject& parent, const SpikesSpec& spec, LevelObjectIndex& index) {
    engine::World& world = parent.world();
    engine::GameObject& root =
        Place(world, parent, ObjectName(spec.name, "Spikes", spec.id), spec.center, spec.yaw);
    BuildSpikesPlateLook(root, spec.size);
    engine::GameObject& blades = world.CreateObject("Blades", &root);
    // The resting height of the blades. The volume's centre and the strike offset below are both
    // reckoned from it, so all three must change together.
    blades.transform().SetLocalPosition({0.0f, kSpikesDown, 0.0f});
    BuildSpikesBladesLook(blades, spec.size);
    auto& spikes = root.AddComponent<Spikes>();
    spikes.DelayInSeconds = spec.delay;
    engine::BoxCollider& volume = Zone(blades, spec.size);
    // Replaces the centre that Zone has just set, so it must come after that call. The blades rest
    // at kSpikesDown, and adding -kSpikesDown cancels this: at rest the box is centred 0.5 above
    // the root and spans heights 0 to 1.
    volume.SetCenter({0.0f, -kSpikesDown + kVolumeHeight * 0.5f, 0.0f});
    blades.AddComponent<KillingAllTrap>();
    blades.AddComponent<SpikeBlades>().Volume = &volume;
    const LevelObjectAssets* assets = Assets(world);
    // Without an animator the blades get neither SpikesAnimController nor StatePartMotion, so
    // nothing built here lifts them from their resting height. The trap components and the volume
    // are there either way.
    if (engine::Animator* animator = AddAnimator(blades, assets != nullptr ? assets->spikes : nullptr)) {
        spikes.Animator = animator;
        blades.AddComponent<SpikesAnimController>().Spikes = &spikes;
        auto& motion = blades.AddComponent<StatePartMotion>();
        motion.Animator = animator;
        motion.Part = &blades;
        motion.stateName = "Strike";
        // The opposite of the resting height: kSpikesDown plus the full offset is 0, level with
        // the root.
        motion.offset = {0.0f, -kSpikesDown, 0.0f};
        // Up in a tenth of the stroke, held, down again before its end.
        motion.keys = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.79f, 1.0f}, {0.95f, 0.0f}};
    }
    index.Add(spec.id, root);
}

// A kill volume has no cycle and no moving part, so look, trigger and trap component all sit on
// the root.
void BuildKillVolume(engine::GameObject& parent, const AreaSpec& spec, LevelObjectIndex& index) {
    engine::GameObject& root =
        Place(parent.world(), parent, ObjectName(spec.name, "KillVolume", spec.id), spec.center, spec.yaw);
    BuildKillVolumeLook(root, spec.size);
    Zone(root, spec.size);
    root.AddComponent<KillingAllTrap>();
    index.Add(spec.id, root);
}

// ---- pickups --------------------------------------------------------------------------------

engine::GameObject& KeyModel(engine::GameObject& parent, const glm::vec3& at, float scale) {
    // Shared by loose and carried keys, which differ in place and scale. The returned object is
    // only the drawing; the callers put KeyPickup on its parent.
    engine::GameObject& model = parent.world().CreateObject("KeyModel", &parent);
    model.transform().SetLocalPosition(at);
    model.transform().SetLocalScale(glm::vec3(scale));
    BuildKeyLook(model);
    return model;
}

// The model floats 0.35 above the root and carries ArrowJump, while the trigger and KeyPickup stay
// on the root. The reach of the key is thus measured from the spot the map gives, not from the
// model.
void BuildLooseKey(engine::GameObject& parent, const KeySpec& spec, LevelObjectIndex& index) {
    engine::GameObject& root =
        Place(parent.world(), parent, ObjectName(spec.name, "Key", spec.id), spec.position, 0.0f);
    KeyModel(root, {0.0f, 0.35f, 0.0f}, 1.0f).AddComponent<ArrowJump>();
    // The reach is a sphere, so Zone cannot build it. The layer and the trigger flag that Zone
    // would set have to be set here.
    root.SetLayer(GameLayers::Triggers);
    auto& zone = root.AddComponent<engine::SphereCollider>();
    zone.SetRadius(LevelObjectSizes::kKeyReach);
    zone.SetTrigger(true);
    root.AddComponent<KeyPickup>();
    index.Add(spec.id, root);
}

// A chest needs two colliders with different duties: a solid body that blocks the way and a larger
// trigger that notices who comes near. A layer belongs to a whole object, so the body is a child
// on Obstacles while the root goes on Triggers.
void BuildChest(engine::GameObject& parent, const ChestSpec& spec, LevelObjectIndex& index) {
    engine::World& world = parent.world();
    engine::GameObject& root =
        Place(world, parent, ObjectName(spec.name, "Chest", spec.id), spec.position, spec.yaw);
    engine::GameObject& lid = world.CreateObject("Lid", &root);
    BuildChestLook(root, lid);
    engine::GameObject& body = world.CreateObject("Body", &root);
    body.SetLayer(GameLayers::Obstacles);
    body.AddComponent<engine::BoxCollider>().SetSize(
        {LevelObjectSizes::kChestWidth, 0.5f, LevelObjectSizes::kChestDepth});
    // The zone reaches kChestZone beyond the body on each side, hence twice that value on both
    // width and depth. A zone no larger than the body would be out of reach, since the body keeps
    // characters off.
    Zone(root, {LevelObjectSizes::kChestWidth + 2.0f * LevelObjectSizes::kChestZone,
                LevelObjectSizes::kChestDepth + 2.0f * LevelObjectSizes::kChestZone});
    const LevelObjectAssets* assets = Assets(world);
    engine::Animator* animator = AddAnimator(root, assets != nullptr ? assets->chest : nullptr);
    auto& chest = root.AddComponent<Chest>();
    chest.Animator = animator;
    // The lid follows the animator's Open state. Without an animator there is no motion component,
    // and Chest gets a null Animator.
    if (animator != nullptr) {
        auto& motion = root.AddComponent<StatePartMotion>();
        motion.Animator = animator;
        motion.Part = &lid;
        motion.stateName = "Open";
        // The lid swings 110 degrees about its own x axis, and holdAtEnd keeps it there once the
        // state has run out.
        motion.euler = {-110.0f, 0.0f, 0.0f};
        motion.holdAtEnd = true;
    }
    index.Add(spec.id, root);
}

// Builds the hostage as a child of its cage, dressed with the hero's look in another colour.
// BuildCage is the only caller, so a hostage that no cage names is never built.
void BuildHostage(engine::GameObject& cage, const HostageSpec& spec, LevelObjectIndex& index) {
    engine::World& world = cage.world();
    engine::GameObject& hostage = world.CreateObject(ObjectName(spec.name, "Hostage", spec.id), &cage);
    // Where the map puts it, facing out of the door; the validator keeps it inside.
    hostage.transform().SetPosition({spec.position.x, cage.transform().position().y, spec.position.z});
    hostage.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const CharacterLook look = BuildHeroLook(hostage, kHostageColor);
    const LevelObjectAssets* assets = Assets(world);
    if (look.model != nullptr) {
        AddAnimator(*look.model, assets != nullptr ? assets->hostage : nullptr);
    }
    // The agent is set up but left disabled, so it does not steer the hostage while the cage is
    // shut. Its speed and acceleration are ready for when it is enabled.
    auto& agent = hostage.AddComponent<engine::NavMeshAgent>();
    agent.speed = kHostageSpeed;
    agent.acceleration = 12.0f;
    agent.SetEnabled(false);
    hostage.AddComponent<HostageController>();
    index.Add(spec.id, hostage);
}

// Puts together the solid bars, the trigger around them, the key bubble above and the hostage
// inside. The Cage component gets references to the bubble, the animator and the bars' collider;
// the hostage is tied to it here only by being a child of the same root.
void BuildCage(engine::GameObject& parent, const CageSpec& spec, const LevelMap& map,
               LevelObjectIndex& index) {
    engine::World& world = parent.world();
    engine::GameObject& root =
        Place(world, parent, ObjectName(spec.name, "Cage", spec.id), spec.position, spec.yaw);
    engine::GameObject& bars = world.CreateObject("Bars", &root);
    BuildCageLook(root, bars);
    bars.SetLayer(GameLayers::Obstacles);
    auto& solid = bars.AddComponent<engine::BoxCollider>();
    solid.SetSize({LevelObjectSizes::kCageSize, 1.6f, LevelObjectSizes::kCageSize});
    // Half the height of 1.6, so the box stands on the floor and spans heights 0 to 1.6.
    solid.SetCenter({0.0f, 0.8f, 0.0f});
    // As with the chest, the trigger must reach beyond the solid box to be entered at all:
    // kCageZone further on each side.
    const float zone = LevelObjectSizes::kCageSize + 2.0f * LevelObjectSizes::kCageZone;
    Zone(root, {zone, zone});
    engine::GameObject& bubble = world.CreateObject("KeyBubble", &root);
    bubble.transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    BuildKeyBubbleLook(bubble);
    bubble.AddComponent<ArrowJump>();
    const LevelObjectAssets* assets = Assets(world);
    engine::Animator* animator = AddAnimator(root, assets != nullptr ? assets->cage : nullptr);
    // A cage whose hostage id is not found in the map is still built, only empty.
    if (const HostageSpec* hostage = map.FindHostage(spec.hostage)) {
        BuildHostage(root, *hostage, index);
    }
    auto& cage = root.AddComponent<Cage>();
    cage.keyBubble = &bubble;
    cage.animator = animator;
    cage.bars = &solid;
    if (animator != nullptr) {
        auto& motion = root.AddComponent<StatePartMotion>();
        motion.Animator = animator;
        motion.Part = &bars;
        motion.stateName = "Open";
        // The bars go up by 1.75, a little more than the 1.6 height of their box, and holdAtEnd
        // leaves them up. The collider sits on the same object as the bars.
        motion.offset = {0.0f, 1.75f, 0.0f};
        motion.holdAtEnd = true;
    }
    index.Add(spec.id, root);
}

// ---- enemies' extras ------------------------------------------------------------------------

void CarryKey(engine::GameObject& enemy) {
    // The pickup goes on a holder at full scale and only the model inside is shrunk to 0.6. Unlike
    // a loose key, this one gets no trigger of its own here, nor an entry in the index.
    engine::GameObject& key = enemy.world().CreateObject("CarriedKey", &enemy);
    // At the belt, on the side a player sees from behind.
    key.transform().SetLocalPosition({0.22f, 0.75f, -0.2f});
    KeyModel(key, glm::vec3(0.0f), 0.6f);
    key.AddComponent<KeyPickup>();
}

// The controller sits on a holder above the icon, so the icon can be hidden without stopping the
// component that controls it. EquipEnemies later finds this controller by searching the enemy's
// children.
void AddAimIcon(engine::GameObject& enemy) {
    engine::World& world = enemy.world();
    engine::GameObject& holder = world.CreateObject("Aim", &enemy);
    engine::GameObject& icon = world.CreateObject("AimIcon", &holder);
    BuildAimIconLook(icon);
    holder.AddComponent<AimIconController>().aimIcon = &icon;
}

// Finds the health-bar view's layer for names, or null when there is none: no engine running, no
// menu, no health-bar controller, no view yet, or no label resource to build from.
// ContainsController is asked before GetController, so the lookup is made only for a controller
// that is there.
engine::GameObject* NameLayer(engine::World& world) {
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Menu* menu = engine != nullptr ? engine->Get<Menu>() : nullptr;
    if (menu == nullptr || !menu->ContainsController<HealthBarController>()) {
        return nullptr;
    }
    HealthBarView* view = menu->GetController<HealthBarController>()->View();
    if (view == nullptr || !world.resources().Has(HealthBarViewTemplate::NameLabelPath)) {
        return nullptr;
    }
    return view->names.Get();
}

// The plate starts as wide as its text reads; the name view keeps it so from then on.
float PlateWidth(const std::string& text) {
    // 40 for the margins, then 19 a character, or 34 from code point 0x2E80 up, where the wide
    // East Asian scripts begin. "Bob" gives 40 + 3 x 19 = 97 and two Chinese characters give 40 +
    // 2 x 34 = 108. The text is decoded first because such a character takes several bytes in
    // UTF-8 and would be counted more than once.
    float width = 40.0f;
    for (char32_t c : engine::ui::utf8::Decode(text)) {
        width += c >= 0x2E80 ? 34.0f : 19.0f;
    }
    return width;
}

// A name over a guard the map names, on the health-bar layer (shown only in play). The label
// lives beside the screens and removes itself when its guard is gone.
engine::GameObject* AddNameLabel(engine::GameObject& enemy, const std::string& key) {
    // Returns null when the layer, the text loader or the label itself cannot be had, and the
    // guard then simply goes without a name. The key is looked up in TextLoader, so the plate
    // shows the text found there and not the key.
    engine::World& world = enemy.world();
    engine::GameObject* layer = NameLayer(world);
    const TextLoader* texts = world.FindObjectOfType<TextLoader>(true);
    if (layer == nullptr || texts == nullptr) {
        return nullptr;
    }
    engine::GameObject* label = world.Instantiate(HealthBarViewTemplate::NameLabelPath, layer);
    if (label == nullptr) {
        return nullptr;
    }
    // The label resource must have a CharacterHud on its top object. It links the label to the
    // guard, which is not the label's parent: the label hangs under the UI layer.
    auto* hud = label->GetComponent<CharacterHud>();
    hud->WorldObject = &enemy;
    hud->worldPositionOffset = kNameOffset;
    const std::string text = texts->Get(key);
    if (engine::ui::Widget* plate = hud->UI_Element.Get()) {
        plate->SetWidth(PlateWidth(text));
        if (auto* name = plate->gameObject().GetComponentInChildren<engine::ui::Label>(true)) {
            name->SetText(text);
        }
    }
    return label;
}

}  // namespace

// Builds the traps first and then the pickups, under two parent objects, adding each to the index
// under its map id. Enemies are not touched here; EquipEnemies does that once they exist.
void BuildLevelObjects(engine::GameObject& levelRoot, const LevelMap& map, LevelObjectIndex& index) {
    engine::World& world = levelRoot.world();
    engine::GameObject& traps = world.CreateObject("Traps", &levelRoot);
    for (const LaserSpec& laser : map.lasers) {
        BuildLaser(traps, laser, index);
    }
    for (const SpikesSpec& spikes : map.spikes) {
        BuildSpikes(traps, spikes, index);
    }
    for (const AreaSpec& volume : map.killVolumes) {
        BuildKillVolume(traps, volume, index);
    }
    engine::GameObject& pickups = world.CreateObject("Pickups", &levelRoot);
    for (const KeySpec& key : map.keys) {
        // A key with a carrier has no place on the floor. EquipEnemies hangs it on its carrier
        // instead.
        if (!key.carrier) {
            BuildLooseKey(pickups, key, index);
        }
    }
    for (const ChestSpec& chest : map.chests) {
        BuildChest(pickups, chest, index);
    }
    // The whole map is passed on because a cage names its hostage only by id, and the hostage is
    // built along with it.
    for (const CageSpec& cage : map.cages) {
        BuildCage(pickups, cage, map, index);
    }
}

// Adds the extras to enemies that are already built, so it must run after they have been put in
// the index. An enemy whose id is not there is skipped.
void EquipEnemies(const LevelMap& map, const LevelObjectIndex& index) {
    for (const EnemySpec& spec : map.enemies) {
        engine::GameObject* enemy = index.Find(spec.id);
        if (enemy == nullptr) {
            continue;
        }
        // Has to come before the name label, which is handed to the AimIconController this call
        // creates.
        AddAimIcon(*enemy);
        // A bar tells something only of a guard who takes more than one blow.
        if (spec.maxHealth > 1) {
            enemy->AddComponent<HealthBarParameters>(kEnemyBarOffset, HealthBarKind::Enemy);
        }
        if (!spec.label.empty()) {
            engine::GameObject* label = AddNameLabel(*enemy, spec.label);
            // The aim controller gets the label only if one was made; otherwise its enemyName is
            // left as it was.
            if (auto* aim = enemy->GetComponentInChildren<AimIconController>(true);
                aim != nullptr && label != nullptr) {
                aim->enemyName = label;
            }
        }
    }
    // A separate pass over the keys, as the link is stored on the key and not on the enemy. The
    // carrier is optional and is read only when set; an id that is not in the index gives no key.
    // Two keys naming the same guard give him two carried keys.
    for (const KeySpec& key : map.keys) {
        if (engine::GameObject* carrier = key.carrier ? index.Find(*key.carrier) : nullptr) {
            CarryKey(*carrier);
        }
    }
}

}  // namespace duskveil
