#include "game/flow/LevelValidation.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelNavMesh.h"
#include "game/flow/LevelSceneBuilder.h"
#include "game/data/PlayerDataContent.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/WorldPalettes.h"
#include "game/flow/level_format/LevelMap.h"
#include "game/flow/level_format/LevelMapError.h"
#include "game/flow/level_format/LevelMapParser.h"
#include "game/flow/level_format/LevelObjectSizes.h"
#include "game/gameplay/enemies/EnemyFactory.h"
#include "game/services/LocalizationTable.h"
#include "game/ui/toolkit/GameSprites.h"

namespace duskveil {
namespace {

std::string Units(float value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << value;
    return out.str();
}

void ObjectError(const LevelMap& map, std::vector<std::string>& errors, ObjectId id, const std::string& name,
                 const std::string& field, const std::string& message) {
    LevelMapError error;
    error.file = map.fileName;
    error.objectId = id;
    error.objectName = name;
    error.field = field;
    error.message = message;
    errors.push_back(error.ToString());
}

// How far from a chest's or a cage's centre the hero may stand and still touch its zone: half
// the box, the zone around it and the hero's own radius (the narrower side counts).
constexpr float kChestReach =
    LevelObjectSizes::kChestDepth * 0.5f + LevelObjectSizes::kChestZone + LevelObjectSizes::kHeroRadius;
constexpr float kCageReach =
    LevelObjectSizes::kCageSize * 0.5f + LevelObjectSizes::kCageZone + LevelObjectSizes::kHeroRadius;

class NavigationCheck {
  public:
    // `safeMesh`, when given, is the mesh with the pits closed: the walks a hero survives.
    NavigationCheck(const LevelMap& map, const engine::NavMesh& mesh, const engine::NavMesh* safeMesh,
                    std::vector<std::string>& errors)
        : _map(map), _mesh(mesh), _safeMesh(safeMesh), _errors(errors) {}

    void Run() {
        const glm::vec3 spawn = _map.heroSpawn.position;
        const bool spawnOnMesh = OnMesh(_map.heroSpawn.id, "", spawn, "the hero spawn");
        for (const EnemySpec& enemy : _map.enemies) {
            if (CheckPoint(enemy.id, enemy.name, enemy.position, "the enemy", spawnOnMesh)) {
                CheckSafeWalk(enemy);
            }
        }
        for (const ActionSpec& action : _map.actions) {
            if (action.type == ActionType::MOVE) {
                CheckPoint(action.id, action.name, action.position, "the walk target", spawnOnMesh);
            }
        }
        for (const KeySpec& key : _map.keys) {
            if (!key.carrier) {  // a carried key comes to the hero when its carrier dies
                CheckPoint(key.id, key.name, key.position, "the key", spawnOnMesh);
            }
        }
        for (const ChestSpec& chest : _map.chests) {
            CheckWalkUp(chest.id, chest.name, chest.position, kChestReach, "the chest", spawnOnMesh);
        }
        for (const CageSpec& cage : _map.cages) {
            CheckWalkUp(cage.id, cage.name, cage.position, kCageReach, "the cage", spawnOnMesh);
        }
    }

  private:
    void Error(ObjectId id, const std::string& name, const std::string& message) {
        ObjectError(_map, _errors, id, name, "x", message);
    }

    // A solid object stands off the mesh; what counts is a walkable spot beside it from which
    // the hero touches its zone, and a way there from the spawn.
    void CheckWalkUp(ObjectId id, const std::string& name, const glm::vec3& center, float reach,
                     const char* what, bool spawnOnMesh) {
        const auto beside = _mesh.SamplePosition(center, reach);
        if (!beside) {
            Error(id, name,
                  std::string(what) + " has no walkable spot within " + Units(reach) +
                      " units of it, so the hero cannot touch it");
            return;
        }
        const auto from = _mesh.SamplePosition(_map.heroSpawn.position, LevelValidation::kOnMeshTolerance);
        if (spawnOnMesh && from && !_mesh.IsReachable(*from, *beside)) {
            Error(id, name, std::string(what) + " cannot be reached from the hero spawn");
        }
    }

    bool OnMesh(ObjectId id, const std::string& name, const glm::vec3& point, const char* what) {
        if (_mesh.SamplePosition(point, LevelValidation::kOnMeshTolerance)) {
            return true;
        }
        const auto nearest = _mesh.SamplePosition(point, 1000.0f);
        std::string where = "no walkable point near it";
        if (nearest) {
            const glm::vec2 d(nearest->x - point.x, nearest->z - point.z);
            where = "the nearest walkable point is " + Units(glm::length(d)) + " units away";
        }
        Error(id, name, std::string(what) + " lies off the navigation mesh (" + where + ")");
        return false;
    }

    // Whether the point can be walked to from the spawn (false after reporting why not).
    bool CheckPoint(ObjectId id, const std::string& name, const glm::vec3& point, const char* what,
                    bool spawnOnMesh) {
        if (!OnMesh(id, name, point, what) || !spawnOnMesh) {
            return false;
        }
        const auto from = _mesh.SamplePosition(_map.heroSpawn.position, LevelValidation::kOnMeshTolerance);
        const auto to = _mesh.SamplePosition(point, LevelValidation::kOnMeshTolerance);
        if (!_mesh.IsReachable(*from, *to)) {
            Error(id, name, std::string(what) + " cannot be reached from the hero spawn");
            return false;
        }
        return true;
    }

    // Every enemy must die for the level to be won, so the hero must be able to walk up to each
    // without stepping into a pit. Where a pit spans the only way, the walk lies on the mesh
    // (pits are floor) but no hero lives through it.
    void CheckSafeWalk(const EnemySpec& enemy) {
        if (_safeMesh == nullptr) {
            return;
        }
        // The agent keeps its radius from a closed pit as from a wall: a guard standing at a
        // pit's rim counts by the nearest walkable point beside him.
        const float tolerance = LevelValidation::kOnMeshTolerance + 0.4f;
        const auto from = _safeMesh->SamplePosition(_map.heroSpawn.position, tolerance);
        const auto to = _safeMesh->SamplePosition(enemy.position, tolerance);
        if (from && to && _safeMesh->IsReachable(*from, *to)) {
            return;
        }
        Error(enemy.id, enemy.name,
              "the enemy can be reached from the hero spawn only across a pit (kill_volume), so the "
              "level cannot be won");
    }

    const LevelMap& _map;
    const engine::NavMesh& _mesh;
    const engine::NavMesh* _safeMesh;
    std::vector<std::string>& _errors;
};

// The distance from `from` to the hero standing at `target` when the cone, turned to `yaw`, sees
// him: the cones' own test (within reach of the hero's body, strictly inside the opening, no wall
// or obstacle on the line).
std::optional<float> ConeSees(const engine::PhysicsWorld& physics, const glm::vec3& from, const ConeSpec& cone,
                              float yaw, const glm::vec3& target) {
    const glm::vec3 to(target.x - from.x, 0.0f, target.z - from.z);
    const float distance = glm::length(to);
    if (distance > cone.viewRadius + LevelObjectSizes::kHeroRadius || distance < 1e-4f) {
        return std::nullopt;
    }
    const glm::vec3 forward = engine::math::EulerDegrees(0.0f, yaw, 0.0f) * engine::math::Forward;
    if (engine::math::Angle(forward, to) >= cone.viewAngle * 0.5f) {
        return std::nullopt;
    }
    const glm::vec3 eye = from + glm::vec3(0.0f, 0.3f, 0.0f);
    if (physics.Raycast(eye, to / distance, distance, GameLayers::SightBlockersMask)) {
        return std::nullopt;
    }
    return distance;
}

// The hero waits at the spawn until the first touch, and the guards' cones open when play
// starts: a spawn that a cone covers then loses the level before the player has done anything.
// The test is the cones' own: within reach of the hero's body, strictly inside the opening,
// and no wall or obstacle on the line. A guard whose chain begins by standing with a facing
// turns there at once, so that heading is checked too; one whose chain begins with a walk is
// followed for the first second of it, facing where he walks (he turns a quarter turn in a
// quarter second), since no player gets away in less. A guard standing on the spawn is refused
// as well: the two bodies would start inside each other.
class StartSightCheck {
  public:
    StartSightCheck(const LevelMap& map, const engine::PhysicsWorld& physics,
                    std::vector<std::string>& errors)
        : _map(map), _physics(physics), _errors(errors) {}

    void Run() {
        for (const EnemySpec& enemy : _map.enemies) {
            if (const float d = Flat(_map.heroSpawn.position - enemy.position); d < kCrowdedStart) {
                ObjectError(_map, _errors, enemy.id, enemy.name, "x",
                            "the enemy stands " + Units(d) + " units from the hero spawn (at least " +
                                Units(kCrowdedStart) + " wanted), so they start inside each other");
            } else if (const auto d1 = Sees(enemy.position, enemy.cone, enemy.yaw)) {
                Lost(enemy.id, enemy.name, "coneRadius", "the enemy's cone covers", *d1);
            } else if (const auto d2 =
                           enemy.secondCone ? Sees(enemy.position, *enemy.secondCone, enemy.yaw) : std::nullopt) {
                Lost(enemy.id, enemy.name, "secondConeRadius", "the enemy's cone covers", *d2);
            } else if (const ActionSpec* first = FirstAction(enemy); first == nullptr) {
                continue;
            } else if (first->type == ActionType::STAND && first->facing) {
                if (const auto turned = SeesAt(enemy, enemy.position, *first->facing)) {
                    Lost(first->id, first->name, "facing", "turned this way at the start, the enemy's cone covers",
                         *turned);
                }
            } else if (first->type == ActionType::MOVE) {
                CheckFirstWalk(enemy, *first);
            }
        }
    }

    // Nearer than this to the spawn a guard's body touches the hero's (with a step between).
    static constexpr float kCrowdedStart = LevelObjectSizes::kHeroRadius + EnemyFactory::kBodyRadius + 0.2f;
    // The first moments of play in which a walking guard may not see the spawn.
    static constexpr float kFairStartSeconds = 1.0f;

  private:
    static float Flat(const glm::vec3& v) { return glm::length(glm::vec2(v.x, v.z)); }

    const ActionSpec* FirstAction(const EnemySpec& enemy) const {
        const std::vector<const ActionSpec*> chain = _map.ChainOf(enemy);
        return chain.empty() ? nullptr : chain.front();
    }

    void CheckFirstWalk(const EnemySpec& enemy, const ActionSpec& walk) {
        const glm::vec3 leg(walk.position.x - enemy.position.x, 0.0f, walk.position.z - enemy.position.z);
        const float length = glm::length(leg);
        if (length < 1e-3f) {
            return;
        }
        const float heading = engine::math::YawDegrees(leg);
        constexpr int kSamples = 8;
        for (int i = 0; i <= kSamples; ++i) {
            const float walked =
                std::min(length, EnemyFactory::kWalkSpeed * kFairStartSeconds * static_cast<float>(i) / kSamples);
            if (const auto d = SeesAt(enemy, enemy.position + leg * (walked / length), heading)) {
                Lost(walk.id, walk.name, "x", "walking here first, the enemy's cone covers", *d,
                     " within " + Units(kFairStartSeconds) + " s of the start", "before a player can get away");
                return;
            }
        }
    }

    // The distance to the spawn when either cone, turned to `yaw` at `from`, covers it.
    std::optional<float> SeesAt(const EnemySpec& enemy, const glm::vec3& from, float yaw) const {
        if (auto d = Sees(from, enemy.cone, yaw)) {
            return d;
        }
        return enemy.secondCone ? Sees(from, *enemy.secondCone, yaw) : std::nullopt;
    }

    std::optional<float> Sees(const glm::vec3& from, const ConeSpec& cone, float yaw) const {
        return ConeSees(_physics, from, cone, yaw, _map.heroSpawn.position);
    }

    void Lost(ObjectId id, const std::string& name, const char* field, const std::string& what, float distance,
              const std::string& when = " when the level starts", const std::string& lost = "before the first touch") {
        ObjectError(_map, _errors, id, name, field,
                    what + " the hero spawn" + when + " (" + Units(distance) + " units away), so the level is lost " +
                        lost);
    }

    const LevelMap& _map;
    const engine::PhysicsWorld& _physics;
    std::vector<std::string>& _errors;
};

// A guard who never leaves his spot must be struck from where his cones do not reach: somewhere
// within the hero's melee reach of him, on the mesh and reachable from the spawn, that at least
// one of the headings he stands at leaves outside both cones. A guard standing with his back to
// a wall and a wide second cone has no such spot, and the level cannot be won with the weapon
// every player has. Guards who walk, and clerks (whose cones go dark at their task), turn their
// backs some time and are not judged here.
class StrikeSpotCheck {
  public:
    StrikeSpotCheck(const LevelMap& map, const engine::NavMesh& mesh, const engine::PhysicsWorld& physics,
                    std::vector<std::string>& errors)
        : _map(map), _mesh(mesh), _physics(physics), _errors(errors) {}

    void Run() {
        const auto spawn = _mesh.SamplePosition(_map.heroSpawn.position, LevelValidation::kOnMeshTolerance);
        if (!spawn) {
            return;  // the navigation check has said so
        }
        for (const EnemySpec& enemy : _map.enemies) {
            const auto headings = StandingHeadings(enemy);
            if (headings && !HasStrikeSpot(enemy, *headings, *spawn)) {
                ObjectError(_map, _errors, enemy.id, enemy.name, "facing",
                            "no spot within the hero's reach of the standing enemy (" + Units(kReach) +
                                " units) lies outside his cones at every heading he stands at, so he cannot "
                                "be struck unseen and the level cannot be won");
            }
        }
    }

    // From the hero's centre to the enemy's: the melee cone's 1.1 units reach the enemy's hit
    // volume (0.25 units round him). The widest reach a player has, so that only a guard no
    // player can strike is refused.
    static constexpr float kReach = 1.35f;

  private:
    // The headings of a guard whose whole chain is standing, or none for one who walks or works.
    std::optional<std::vector<float>> StandingHeadings(const EnemySpec& enemy) const {
        std::vector<float> headings{enemy.yaw};
        const std::vector<const ActionSpec*> chain = _map.ChainOf(enemy);
        for (const ActionSpec* action : chain) {
            if (action == nullptr || action->type != ActionType::STAND) {
                return std::nullopt;
            }
            if (action->facing) {
                headings.push_back(*action->facing);
            }
        }
        return headings;
    }

    bool HasStrikeSpot(const EnemySpec& enemy, const std::vector<float>& headings, const glm::vec3& spawn) const {
        constexpr float kNearest = LevelObjectSizes::kHeroRadius + EnemyFactory::kBodyRadius + 0.05f;
        for (float distance = kNearest; distance <= kReach + 1e-3f; distance += (kReach - kNearest) / 4.0f) {
            for (int step = 0; step < 36; ++step) {
                const float angle = glm::radians(10.0f * static_cast<float>(step));
                const glm::vec3 spot =
                    enemy.position + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * distance;
                if (Unseen(enemy, headings, spot) && Walkable(spot, spawn)) {
                    return true;
                }
            }
        }
        return false;
    }

    bool Unseen(const EnemySpec& enemy, const std::vector<float>& headings, const glm::vec3& spot) const {
        for (float yaw : headings) {
            const bool seen = ConeSees(_physics, enemy.position, enemy.cone, yaw, spot) ||
                              (enemy.secondCone && ConeSees(_physics, enemy.position, *enemy.secondCone, yaw, spot));
            if (!seen) {
                return true;
            }
        }
        return false;
    }

    bool Walkable(const glm::vec3& spot, const glm::vec3& spawn) const {
        const auto on = _mesh.SamplePosition(spot, 0.05f);
        return on && _mesh.IsReachable(spawn, *on);
    }

    const LevelMap& _map;
    const engine::NavMesh& _mesh;
    const engine::PhysicsWorld& _physics;
    std::vector<std::string>& _errors;
};

void MapError(LevelValidation::LevelResult& result, const std::string& field, const std::string& message) {
    LevelMapError error;
    error.file = result.file;
    error.field = field;
    error.message = message;
    result.errors.push_back(error.ToString());
}

// The level's mesh with every pit closed like furniture; none when the level has no pit (or the
// mesh cannot be built, which the level's own mesh reports).
std::unique_ptr<engine::NavMesh> PitlessMesh(const LevelMap& map) {
    if (map.killVolumes.empty()) {
        return nullptr;
    }
    engine::NavMeshBuildInput input = LevelSceneBuilder::NavigationInput(map);
    for (const AreaSpec& pit : map.killVolumes) {
        input.obstacles.push_back(
            {pit.center + glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(pit.size.x, 2.0f, pit.size.y), pit.yaw});
    }
    return engine::NavMesh::Build(input, nullptr);
}

// Builds the level the way the game does, in a world of its own with physics and navigation, and
// checks what the built level holds.
void CheckBuiltLevel(const LevelMap& map, LevelValidation::LevelResult& result) {
    engine::World world(engine::WorldOptions{1, "Validate"});
    world.AddService<engine::PhysicsWorld>();
    world.AddService<engine::NavigationSystem>();
    world.RegisterSceneBuilder(result.levelName,
                               [&world, &map](engine::Scene&) { LevelSceneBuilder::Build(world, map); });
    world.LoadSceneNow(result.levelName);

    engine::GameObject* root = world.FindIncludingInactive("Level");
    BaseLevel* level = root == nullptr ? nullptr : root->GetComponent<BaseLevel>();
    if (level == nullptr || level->HeroSpawnTransform() == nullptr) {
        MapError(result, "Level", "the built level has no level root with a hero spawn");
        return;
    }
    auto* navigation = root->GetComponent<LevelNavMesh>();
    const engine::NavMesh* mesh = navigation == nullptr ? nullptr : navigation->mesh();
    if (mesh == nullptr) {
        MapError(result, "floor",
                 "the navigation mesh cannot be built: " +
                     (navigation ? navigation->error() : std::string("no mesh")));
        return;
    }
    const std::unique_ptr<engine::NavMesh> safeMesh = PitlessMesh(map);
    NavigationCheck(map, *mesh, safeMesh.get(), result.errors).Run();
    if (const auto* physics = world.GetService<engine::PhysicsWorld>()) {
        StartSightCheck(map, *physics, result.errors).Run();
        StrikeSpotCheck(map, *mesh, *physics, result.errors).Run();
    }
}

// What the worlds need beyond their levels: a palette each (its own file's checks, then the
// match with the list), the pictures the list names among the game's sprites, and the world's
// name in the translation table.
void CheckWorlds(const std::filesystem::path& levelListPath, const std::filesystem::path& contentDir,
                 const LevelsPreset& preset, std::vector<std::string>& errors) {
    const std::filesystem::path palettesFile =
        levelListPath.parent_path() / WorldPalettes::DefaultPath("").filename();
    WorldPalettes palettes;
    if (std::string error = palettes.LoadFile(palettesFile); !error.empty()) {
        errors.push_back(error);
        return;
    }
    for (std::string& error : palettes.CheckAgainst(preset, palettesFile.string())) {
        errors.push_back(std::move(error));
    }
    // The skins' and the weapons' pictures are painted into the same atlas.
    const std::filesystem::path dataDir = contentDir / "data";
    const auto skins = PlayerDataContent::LoadSkins(dataDir / "skins.json");
    const auto weapons = PlayerDataContent::LoadWeapons(dataDir / "weapons.json");
    for (const std::string* error : {&skins.error, &weapons.error}) {
        if (!error->empty()) {
            errors.push_back(*error);
        }
    }
    const HeroSkinsSettings catalogue(skins.Ok() ? *skins.value : std::vector<HeroSkin>{});
    const auto sprites = GameSprites::Create(&catalogue);
    if (weapons.Ok()) {
        for (std::size_t w = 0; w < weapons.value->size(); ++w) {
            const std::string& sprite = (*weapons.value)[w].spriteID;
            if (sprites->Find(sprite) == nullptr) {
                errors.push_back((dataDir / "weapons.json").string() + ": weapons[" + std::to_string(w) +
                                 "].spriteID: no sprite \"" + sprite + "\" among the game's sprites");
            }
        }
    }
    for (std::size_t b = 0; b < preset.bioms.size(); ++b) {
        const Biom& biom = preset.bioms[b];
        for (const auto& [field, name] :
             {std::pair{"spriteName", &biom.spriteName}, {"bigSpriteName", &biom.bigSpriteName}}) {
            if (sprites->Find(*name) == nullptr) {
                errors.push_back(levelListPath.string() + ": bioms[" + std::to_string(b) + "]." + field +
                                 ": no sprite \"" + *name + "\" among the game's sprites");
            }
        }
    }
    Duskveil3DLocalization texts;
    const std::filesystem::path textsFile = Duskveil3DLocalization::DefaultPath(contentDir);
    if (!texts.LoadFile(textsFile).Ok()) {
        return;  // the game's own start reports the table's faults
    }
    for (std::size_t i = 0; i < palettes.palettes.size(); ++i) {
        if (texts.Find(palettes.palettes[i].title) == nullptr) {
            errors.push_back(palettesFile.string() + ": palettes[" + std::to_string(i) +
                             "].title: no text \"" + palettes.palettes[i].title + "\" in " +
                             textsFile.string());
        }
    }
    for (std::size_t i = 0; i < catalogue.Items.size(); ++i) {
        if (texts.Find(catalogue.Items[i].TitleKey) == nullptr) {
            errors.push_back((dataDir / "skins.json").string() + ": skins[" + std::to_string(i) + "].title: no text \"" +
                             catalogue.Items[i].TitleKey + "\" in " + textsFile.string());
        }
    }
}

}  // namespace

bool LevelValidation::Report::Ok() const {
    if (!listErrors.empty()) {
        return false;
    }
    for (const LevelResult& level : levels) {
        if (!level.Ok()) {
            return false;
        }
    }
    return true;
}

LevelValidation::LevelResult LevelValidation::ValidateLevel(const std::string& levelName,
                                                            const std::filesystem::path& mapFile) {
    LevelResult result;
    result.levelName = levelName;
    result.file = mapFile.string();
    const LevelMapParseResult parsed = LevelMapParser::LoadFile(mapFile);
    for (const LevelMapError& error : parsed.errors) {
        result.errors.push_back(error.ToString());
    }
    for (const LevelMapError& warning : parsed.warnings) {
        result.warnings.push_back(warning.ToString());
    }
    if (parsed.Ok()) {
        CheckBuiltLevel(*parsed.map, result);
    }
    return result;
}

LevelValidation::Report LevelValidation::Validate(const std::filesystem::path& levelListPath,
                                                  const std::filesystem::path& contentDir) {
    Report report;
    LevelsPreset preset;
    report.listErrors = preset.LoadFile(levelListPath).errors;
    if (report.listErrors.empty()) {
        CheckWorlds(levelListPath, contentDir.empty() ? levelListPath.parent_path().parent_path() : contentDir,
                    preset, report.listErrors);
    }
    const std::filesystem::path folder = levelListPath.parent_path();
    for (const Biom& biom : preset.bioms) {
        for (std::size_t i = 0; i < biom.levelSceneNames.size() && i < biom.levelsScenes.size(); ++i) {
            report.levels.push_back(ValidateLevel(biom.levelSceneNames[i], folder / biom.levelsScenes[i]));
        }
    }
    return report;
}

int LevelValidation::Run(const std::filesystem::path& levelListPath, std::FILE* out,
                         const std::filesystem::path& contentDir) {
    const Report report = Validate(levelListPath, contentDir);
    for (const std::string& error : report.listErrors) {
        std::fprintf(out, "%s\n", error.c_str());
    }
    for (const LevelResult& level : report.levels) {
        std::fprintf(out, "%s %s (%s)%s\n", level.Ok() ? "ok  " : "FAIL", level.levelName.c_str(),
                     level.file.c_str(),
                     level.Ok() ? "" : (": " + std::to_string(level.errors.size()) + " error(s)").c_str());
        for (const std::string& error : level.errors) {
            std::fprintf(out, "    %s\n", error.c_str());
        }
        for (const std::string& warning : level.warnings) {
            std::fprintf(out, "    warning: %s\n", warning.c_str());
        }
    }
    std::fprintf(out, "%s: %zu level(s) checked\n", report.Ok() ? "levels ok" : "levels FAILED",
                 report.levels.size());
    return report.Ok() ? 0 : 1;
}

}  // namespace duskveil
