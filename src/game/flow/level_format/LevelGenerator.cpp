/*
 * Builds a random but repeatable level map: outer walls, optional partitions with doorways, props,
 * traps, guards with their action chains, and sometimes a chest or a caged hostage. Generate
 * checks the options and hands them to a Generator, whose Run fills a TiledMapWriter step by step.
 * The steps share lists of blocks, props, traps, doorways and guards, and later steps test their
 * candidates against what earlier ones left there, so their order matters. Candidates are drawn at
 * random and rejected until one fits or the tries run out.
 */
#include "game/flow/level_format/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

namespace duskveil {
namespace {

// Map units: x to the right, y down the map (as Tiled shows it).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Zero for a point inside or on the edge, otherwise the straight distance to the nearest edge
    // or corner. For x = 2, w = 2 and p.x = 5, dx is max(-3, 0, 1) = 1.
    float DistanceTo(glm::vec2 p) const {
        const float dx = std::max({x - p.x, 0.0f, p.x - (x + w)});
        const float dy = std::max({y - p.y, 0.0f, p.y - (y + h)});
        return std::sqrt(dx * dx + dy * dy);
    }
    // The gap is applied to each axis separately, so near corners it is a square margin, not a
    // round one. The comparisons are strict: rectangles exactly `gap` apart do not overlap.
    bool Overlaps(const Rect& o, float gap) const {
        return x - gap < o.x + o.w && o.x - gap < x + w && y - gap < o.y + o.h && o.y - gap < y + h;
    }
};

// Unit vector of a heading in map units. Because y grows down the map, 0 gives (0, -1), up the
// map, 90 gives (1, 0), right, and 180 points down.
glm::vec2 DirectionOf(float facing) {
    const float r = glm::radians(facing);
    return {std::sin(r), -std::cos(r)};
}

constexpr float kWallHeight = 2.5f;
// How far characters' points keep from walls and props (the check wants 0.3).
constexpr float kPointClearance = 0.6f;
// Room left between two props, and between a prop and a wall: wider than a character.
constexpr float kPropGap = 1.3f;
constexpr float kSpawnRoom = 2.5f;       // kept free around the hero's spawn
constexpr float kGuardFromSpawn = 6.0f;  // no guard starts nearer than this
constexpr float kRouteFromTrap = 1.0f;   // guards' walks keep this far from traps
// Bounds every rejection loop, so generation ends even in a crowded room; what finds no place is
// left out or falls back to something simpler.
constexpr int kTries = 200;

// The order is tied to AddGuard, which draws a kind as a number from 0 to 3 and uses it as the
// index into the names there.
enum class GuardKind { Sentry, Walker, Patrol, Clerk };

struct Doorway {
    // Middle of the opening, halfway through the 0.5 thick wall.
    glm::vec2 center;
    bool horizontalWall = true;  // the wall it pierces runs along x
    float width = 0.0f;
};

struct Guard {
    GuardKind kind = GuardKind::Sentry;
    std::string name;
    glm::vec2 position{0.0f};
    std::vector<glm::vec2> route;  // the points he walks, his start first
    // Set once the enemy is written to the map; a key refers to its carrier by it.
    ObjectId id = 0;
};

class Generator {
  public:
    // The multiplication spreads neighbouring seeds over the 64-bit range; being unsigned, it
    // wraps on overflow without harm.
    explicit Generator(const LevelGeneratorOptions& options)
        : _o(options),
          _random(options.seed * 0x9E3779B97F4A7C15ull + 12345u),
          _map(options.width, options.height) {}

    // Walls and doorways come first because Free tests against them, and the spawn before the
    // props because they keep away from it. Guards need the props for desks and the traps for
    // their routes, and a key may need a guard to carry it. The map is moved out at the end, so
    // Run works once per Generator.
    TiledMapWriter Run() {
        Shell();
        Partitions();
        Spawn();
        Props();
        Traps();
        for (int i = 0; i < _o.guards; ++i) {
            AddGuard(i + 1);
        }
        Pickups();
        return std::move(_map);
    }

  private:
    // The result lies in [low, high), and low must not exceed high. Every draw advances the one
    // shared engine, so adding, removing or reordering a draw changes everything generated after
    // it for the same seed. The standard leaves the distribution's algorithm open, so another
    // standard library may give another map.
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    // A number from 0 to count - 1; count must be at least 1, so callers check that a list is not
    // empty first.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    bool Chance(float p) { return Between(0.0f, 1.0f) < p; }
    // Half units keep the map tidy in the editor.
    static float Snap(float v) { return std::round(v * 2.0f) * 0.5f; }

    float W() const { return static_cast<float>(_o.width); }
    float H() const { return static_cast<float>(_o.height); }

    void Wall(const Rect& r, const char* type = "wall", float height = kWallHeight) {
        // Slivers are dropped instead of being written as walls of almost no size.
        if (r.w <= 0.05f || r.h <= 0.05f) {
            return;
        }
        const ObjectId id = _map.AddRectangle(type, "", r.x, r.y, r.w, r.h, {{"height", height}});
        // Walls and props both block placement, but only props are also kept with their ids, so
        // that a clerk can be turned to face one.
        _blocks.push_back(r);
        if (std::string_view(type) == "obstacle") {
            _props.emplace_back(r, id);
        }
    }

    void Shell() {
        // The floor is the area inside the one-unit ring of outer walls; the side walls below
        // start at y = 1 and are two units shorter, so the corners are not covered twice.
        _map.AddRectangle("floor", "Room", 1.0f, 1.0f, W() - 2.0f, H() - 2.0f);
        Wall({0.0f, 0.0f, W(), 1.0f});
        Wall({0.0f, H() - 1.0f, W(), 1.0f});
        Wall({0.0f, 1.0f, 1.0f, H() - 2.0f});
        Wall({W() - 1.0f, 1.0f, 1.0f, H() - 2.0f});
    }

    // A wall across the room with one or two doorways in it.
    void HorizontalPartition(float y, float from, float to) {
        // The second door needs more than 12 units of wall. Each door gets an equal span of its
        // own and keeps at least one unit from the span's ends, so doors cannot overlap and come
        // out ordered left to right. From 1 to 17 with two doors the span is 8, and a door 2 wide
        // starts between 2 and 6 or between 10 and 14.
        const int doors = to - from > 12.0f && Chance(0.5f) ? 2 : 1;
        std::vector<std::pair<float, float>> gaps;
        for (int d = 0; d < doors; ++d) {
            const float width = Snap(Between(1.5f, 2.5f));
            const float span = (to - from) / static_cast<float>(doors);
            const float left = Snap(Between(from + span * d + 1.0f, from + span * (d + 1) - width - 1.0f));
            gaps.emplace_back(left, left + width);
            _doorways.push_back({{left + width * 0.5f, y + 0.25f}, true, width});
        }
        // Fills the wall between the gaps, relying on their left-to-right order. With gaps 4 to 6
        // and 11 to 13 in a wall from 1 to 17, the pieces run 1 to 4, 6 to 11 and 13 to 17.
        float x = from;
        for (const auto& [left, right] : gaps) {
            Wall({x, y, left - x, 0.5f});
            x = right;
        }
        Wall({x, y, to - x, 0.5f});
    }

    void VerticalPartition(float x, float from, float to) {
        const float width = Snap(Between(1.5f, 2.5f));
        // The range needs to - from to be at least width + 2. In the tightest case, a 16 high map,
        // `to` can be 5.5; with a 2.5 wide door both bounds are then 2.0.
        const float top = Snap(Between(from + 1.0f, to - width - 1.0f));
        _doorways.push_back({{x + 0.25f, top + width * 0.5f}, false, width});
        Wall({x, from, 0.5f, top - from});
        Wall({x, top + width, 0.5f, to - top - width});
    }

    void Partitions() {
        const int layout = Pick(3);  // 0: one hall, 1: two areas, 2: three areas
        if (layout == 0 || H() < 16.0f) {
            return;
        }
        const float y = Snap(Between(H() * 0.35f, H() * 0.55f));
        HorizontalPartition(y, 1.0f, W() - 1.0f);
        // Splits only the part above the horizontal wall. A map narrower than 14 that drew three
        // areas stays at two.
        if (layout == 2 && W() >= 14.0f) {
            VerticalPartition(Snap(Between(W() * 0.35f, W() * 0.6f)), 1.0f, y);
        }
    }

    void Spawn() {
        // Always 2.5 units above the lower edge and facing up the map. This lies below the
        // horizontal partition: at height 16 that wall ends at 9.5 at most, and the spawn is at
        // 13.5.
        _spawn = {Snap(Between(3.0f, W() - 3.0f)), H() - 2.5f};
        _map.AddPoint("hero_spawn", "HeroSpawn", _spawn.x, _spawn.y, {{"facing", 0.0}});
    }

    bool NearDoorway(const Rect& r, float gap) const {
        for (const Doorway& door : _doorways) {
            // Keeps the opening itself and `gap` around it free: for a door 2 wide and a gap of
            // 1.3, nothing may come within 2.3 of its centre.
            if (r.DistanceTo(door.center) < door.width * 0.5f + gap) {
                return true;
            }
        }
        return false;
    }

    // Test for rectangles, used for props and for traps other than the doorway beam. Besides the
    // gap to blocks, traps and doorways it keeps kSpawnRoom around the hero. Points go through
    // Clear instead, which does not look at doorways or the spawn.
    bool Free(const Rect& r, float gap) const {
        for (const Rect& block : _blocks) {
            if (r.Overlaps(block, gap)) {
                return false;
            }
        }
        for (const Rect& trap : _traps) {
            if (r.Overlaps(trap, gap)) {
                return false;
            }
        }
        return r.DistanceTo(_spawn) > kSpawnRoom && !NearDoorway(r, gap);
    }

    void Props() {
        // Grows with the area: 20 x 24 units give 480 / 60 = 8, so 2 to 9 props. The max keeps
        // Pick's argument at 1 or more on small maps. A prop that finds no place in its tries is
        // skipped, so the map may hold fewer.
        const int count = 2 + Pick(std::max(1, static_cast<int>(W() * H() / 60.0f)));
        static constexpr std::array<glm::vec2, 5> kSizes = {
            glm::vec2{1.0f, 1.0f}, {2.0f, 1.0f}, {1.0f, 2.0f}, {1.5f, 1.5f}, {2.0f, 0.5f}};
        for (int i = 0; i < count; ++i) {
            for (int attempt = 0; attempt < kTries; ++attempt) {
                const glm::vec2 size = kSizes[static_cast<std::size_t>(Pick(kSizes.size()))];
                const Rect r{Snap(Between(1.0f + kPropGap, W() - 1.0f - kPropGap - size.x)),
                             Snap(Between(1.0f + kPropGap, H() - 1.0f - kPropGap - size.y)), size.x, size.y};
                if (Free(r, kPropGap)) {
                    Wall(r, "obstacle", Chance(0.5f) ? 1.0f : 1.6f);
                    break;
                }
            }
        }
    }

    // A point on the floor clear of walls, props and traps by `clearance`.
    std::optional<glm::vec2> FreePoint(float clearance, const Rect& within) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const glm::vec2 p{Snap(Between(within.x, within.x + within.w)),
                              Snap(Between(within.y, within.y + within.h))};
            if (Clear(p, clearance)) {
                return p;
            }
        }
        return std::nullopt;
    }

    bool Clear(glm::vec2 p, float clearance) const {
        // The limits are measured from the inner faces of the outer walls, which are one unit
        // thick.
        if (p.x < 1.0f + clearance || p.x > W() - 1.0f - clearance || p.y < 1.0f + clearance ||
            p.y > H() - 1.0f - clearance) {
            return false;
        }
        for (const Rect& block : _blocks) {
            if (block.DistanceTo(p) < clearance) {
                return false;
            }
        }
        for (const Rect& trap : _traps) {
            // Traps get 0.3 more room than blocks, so a character's point with a clearance of 0.6
            // stays 0.9 from them.
            if (trap.DistanceTo(p) < clearance + 0.3f) {
                return false;
            }
        }
        return true;
    }

    Rect Floor() const { return {1.0f, 1.0f, W() - 2.0f, H() - 2.0f}; }

    void Traps() {
        // The doorway beam skips Free, which would reject it for lying in a doorway. The second
        // draw happens only when the first branch is not taken: with doorways on the map the
        // chances are 0.3 for a doorway beam and 0.7 x 0.2 = 0.14 for a loose one; without
        // doorways a loose one has 0.2.
        if (Chance(0.3f) && !_doorways.empty()) {
            // A beam across a doorway: the way through is timed.
            const Doorway& door =
                _doorways[static_cast<std::size_t>(Pick(static_cast<int>(_doorways.size())))];
            // The beam is 0.25 thick, centred in the wall and as long as the opening is wide, so
            // its longer side, along which a laser runs, spans the doorway.
            const Rect beam =
                door.horizontalWall
                    ? Rect{door.center.x - door.width * 0.5f, door.center.y - 0.125f, door.width, 0.25f}
                    : Rect{door.center.x - 0.125f, door.center.y - door.width * 0.5f, 0.25f, door.width};
            AddLaser(beam);
        } else if (Chance(0.2f)) {
            const float length = Snap(Between(2.5f, 4.5f));
            for (int attempt = 0; attempt < kTries; ++attempt) {
                const Rect beam{Snap(Between(1.0f, W() - 1.0f - length)),
                                Snap(Between(3.0f, H() - 5.0f)) + 0.375f, length, 0.25f};
                if (Free(beam, 1.0f)) {
                    AddLaser(beam);
                    break;
                }
            }
        }
        if (Chance(0.25f)) {
            AddPlate("spikes", "Spikes", {{"delay", static_cast<double>(Snap(Between(1.5f, 3.0f)))}});
        }
        if (Chance(0.2f)) {
            AddPlate("kill_volume", "Pit", {});
        }
    }

    void AddLaser(const Rect& beam) {
        _map.AddRectangle("laser", "Laser", beam.x, beam.y, beam.w, beam.h,
                          {{"delay", static_cast<double>(Snap(Between(1.5f, 3.0f)))},
                           {"working", static_cast<double>(Snap(Between(1.5f, 2.5f)))}});
        // Recorded so that later traps, guards' points and routes, and pickups keep away from it.
        _traps.push_back(beam);
    }

    void AddPlate(std::string_view type, const char* name, std::vector<TiledMapWriter::Property> properties) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Rect plate{Snap(Between(2.0f, W() - 4.0f)), Snap(Between(2.0f, H() - 6.0f)),
                             Snap(Between(1.5f, 2.5f)), Snap(Between(1.0f, 2.0f))};
            if (Free(plate, kPropGap)) {
                // Moving the properties inside the loop is fine because the function returns right
                // after.
                _map.AddRectangle(type, name, plate.x, plate.y, plate.w, plate.h, std::move(properties));
                _traps.push_back(plate);
                return;
            }
        }
    }

    // Tests the closed loop, including the leg from the last point back to the first, at steps of
    // a twentieth: on a 7 unit leg the samples lie 0.35 apart. Rounding may end the inner loop
    // just short of t = 1, but that point is the start of the next leg and is tested there at t =
    // 0.
    bool RouteClearOfTraps(const std::vector<glm::vec2>& route) const {
        for (std::size_t i = 0; i < route.size(); ++i) {
            const glm::vec2 a = route[i];
            const glm::vec2 b = route[(i + 1) % route.size()];
            for (const Rect& trap : _traps) {
                for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
                    if (trap.DistanceTo(a + (b - a) * t) < kRouteFromTrap) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // The facing a guard starts with: any of eight, turned away from the spawn when his cone
    // could reach it (the check refuses a spawn seen at the start).
    float StartFacing(glm::vec2 at, float reach, float halfAngle) {
        float facing = 45.0f * static_cast<float>(Pick(8));
        const glm::vec2 toSpawn = _spawn - at;
        // Angle between the facing and the line to the spawn; the clamp keeps rounding from
        // pushing the dot product outside acos's range. The spawn must not coincide with `at`, as
        // a zero vector cannot be normalised; guards' starts are at least kGuardFromSpawn away.
        const float angle = glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(toSpawn), DirectionOf(facing)), -1.0f, 1.0f)));
        // The margins are 1.5 units and 20 degrees. With a radius of 5 and a 60 degree cone, a
        // spawn 6.2 away and less than 50 degrees off the facing makes him turn round. Smaller
        // radii do not get here, since 4.5 + 1.5 is already the least distance of a guard from the
        // spawn.
        if (glm::length(toSpawn) < reach + 1.5f && angle < halfAngle + 20.0f) {
            facing = std::fmod(facing + 180.0f, 360.0f);
        }
        return facing;
    }

    // A spot beside a prop where a clerk works, and the prop.
    std::optional<std::pair<glm::vec2, ObjectId>> DeskSpot() {
        for (int attempt = 0; attempt < kTries && !_props.empty(); ++attempt) {
            const auto& [prop, id] = _props[static_cast<std::size_t>(Pick(static_cast<int>(_props.size())))];
            const glm::vec2 c = prop.Center();
            // The middle of each side, 0.8 out from the prop, which is more than the
            // kPointClearance that Clear asks for, so the prop does not rule out its own spots.
            const std::array<glm::vec2, 4> sides = {glm::vec2{c.x, prop.y - 0.8f},
                                                    {c.x, prop.y + prop.h + 0.8f},
                                                    {prop.x - 0.8f, c.y},
                                                    {prop.x + prop.w + 0.8f, c.y}};
            const glm::vec2 spot = sides[static_cast<std::size_t>(Pick(4))];
            if (Clear(spot, kPointClearance) && glm::length(spot - _spawn) > kGuardFromSpawn) {
                return std::pair{spot, id};
            }
        }
        return std::nullopt;
    }

    std::optional<glm::vec2> GuardStart() {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const auto p = FreePoint(kPointClearance, Floor());
            // FreePoint knows nothing of the spawn or the other guards, so both distances are
            // checked here and a failure costs one try.
            if (!p || glm::length(*p - _spawn) < kGuardFromSpawn) {
                continue;
            }
            bool apart = true;
            for (const Guard& other : _guards) {
                apart = apart && glm::length(other.position - *p) > 2.0f;
            }
            if (apart) {
                return p;
            }
        }
        return std::nullopt;
    }

    // Draws whole routes until one has all its points and passes the trap test. Each point is
    // looked for in a square around the previous one, more than 2 units from it and more than 3.5
    // from the spawn. When no route works out, the start alone is returned.
    std::vector<glm::vec2> Route(glm::vec2 start, int points) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            std::vector<glm::vec2> route{start};
            for (int i = 1; i < points; ++i) {
                const glm::vec2 from = route.back();
                const float reach = Between(3.0f, 7.0f);
                const Rect around{from.x - reach, from.y - reach, reach * 2.0f, reach * 2.0f};
                const auto next = FreePoint(kPointClearance, around);
                // An unsuitable point is not drawn again; the route then ends up too short and the
                // size check below discards the whole attempt.
                if (next && glm::length(*next - from) > 2.0f &&
                    glm::length(*next - _spawn) > kSpawnRoom + 1.0f) {
                    route.push_back(*next);
                }
            }
            if (static_cast<int>(route.size()) == points && RouteClearOfTraps(route)) {
                return route;
            }
        }
        return {start};
    }

    void AddGuard(int number) {
        Guard guard;
        guard.kind = static_cast<GuardKind>(Pick(4));
        std::optional<std::pair<glm::vec2, ObjectId>> desk;
        if (guard.kind == GuardKind::Clerk) {
            desk = DeskSpot();
            // Without a usable desk he becomes a sentry and looks for a start like the other
            // kinds.
            if (!desk) {
                guard.kind = GuardKind::Sentry;
            }
        }
        const auto start = desk ? std::optional<glm::vec2>(desk->first) : GuardStart();
        // A guard without a place is dropped, so the map may hold fewer than asked for and the
        // numbers in the names may have a gap.
        if (!start) {
            return;
        }
        guard.position = *start;
        static constexpr std::array<const char*, 4> kNames = {"Sentry", "Walker", "Patrol", "Clerk"};
        guard.name = std::string(kNames[static_cast<std::size_t>(guard.kind)]) + " " + std::to_string(number);
        switch (guard.kind) {
            case GuardKind::Sentry:
            case GuardKind::Clerk:
                guard.route = {guard.position};
                break;
            case GuardKind::Walker:
                guard.route = Route(guard.position, 2);
                break;
            case GuardKind::Patrol:
                guard.route = Route(guard.position, 3 + Pick(2));
                break;
        }

        const bool armed = Chance(0.3f);
        static constexpr std::array<const char*, 4> kWeapons = {"Gun", "Uzi", "Ak47", "Hammer"};
        static constexpr std::array<const char*, 5> kColours = {"CYAN", "BLUE", "GREEN", "RED", "PINK"};
        const float radius = Snap(Between(3.5f, 5.0f));
        // Rounded to steps of 5 degrees: 67 becomes 65.
        const float angle = std::round(Between(50.0f, 80.0f) / 5.0f) * 5.0f;
        std::vector<TiledMapWriter::Property> properties = {
            {"facing", static_cast<double>(StartFacing(guard.position, radius, angle * 0.5f))},
            {"coneRadius", static_cast<double>(radius)},
            {"coneAngle", static_cast<double>(angle)},
            {"colour", kColours[static_cast<std::size_t>(Pick(5))]},
        };
        if (armed) {
            properties.emplace_back("armed", true);
            properties.emplace_back("weapon", kWeapons[static_cast<std::size_t>(Pick(4))]);
            if (Chance(0.2f)) {
                properties.emplace_back("health", 50);
                properties.emplace_back("build", "BIG");
            }
        } else {
            // An unarmed enemy must have this value; an armed one does not use it.
            properties.emplace_back("timeoutAfterView", static_cast<double>(Snap(Between(2.0f, 4.0f))));
        }
        if (Chance(0.15f)) {
            properties.emplace_back("secondCone", true);
            properties.emplace_back("secondConeDrawn", Chance(0.5f));
            properties.emplace_back("secondConeRadius", static_cast<double>(Snap(Between(1.5f, 2.5f))));
            // Wide, but with a blind back a player can use: an undrawn cone of the default 300
            // degrees would leave no fair way up to him.
            properties.emplace_back("secondConeAngle",
                                    static_cast<double>(std::round(Between(160.0f, 240.0f) / 10.0f) * 10.0f));
        }
        guard.id =
            _map.AddPoint("enemy", guard.name, guard.position.x, guard.position.y, std::move(properties));
        // The enemy has to be in the map before its chain so that its id is known here, while the
        // first action's id exists only after Chain has written the links; hence the property is
        // added afterwards. A desk of 0 means none.
        _map.SetProperty(guard.id, "firstAction", Chain(guard, desk ? desk->second : 0));
        _guards.push_back(std::move(guard));
    }

    // Writes the guard's chain from its last link back; returns the first action's id.
    ObjectId Chain(const Guard& guard, ObjectId desk) {
        struct Link {
            const char* type;
            glm::vec2 at;
            float duration;
        };
        std::vector<Link> links;
        switch (guard.kind) {
            case GuardKind::Sentry:
                links.push_back({"STAND", guard.position, Snap(Between(4.0f, 8.0f))});
                break;
            case GuardKind::Clerk:
                links.push_back({"DO_QUEST", guard.position, Snap(Between(3.0f, 6.0f))});
                links.push_back({"STAND", guard.position, Snap(Between(1.5f, 3.0f))});
                break;
            case GuardKind::Walker:
            case GuardKind::Patrol:
                // Starts at the second point, because he already stands on the first, and wraps
                // round to end there: a route A, B, C gives moves to B, C and A. With a route of
                // one point, 1 % 1 = 0 makes it a single move to where he stands.
                for (std::size_t i = 1; i <= guard.route.size(); ++i) {
                    const glm::vec2 to = guard.route[i % guard.route.size()];
                    links.push_back({"MOVE", to, 0.0f});
                    // A walker pauses at each end; a patrol pauses at about six points in ten.
                    if (guard.kind == GuardKind::Walker || Chance(0.6f)) {
                        links.push_back({"STAND", to, Snap(Between(1.0f, 3.0f))});
                    }
                }
                break;
        }
        // Each link names the id of the one after it, so the later link has to be written first.
        // The last link gets no `next`, which makes the chain start again at the first action. The
        // names still count in walking order, as they use i + 1.
        ObjectId next = 0;
        for (std::size_t i = links.size(); i-- > 0;) {
            const Link& link = links[i];
            std::vector<TiledMapWriter::Property> properties;
            if (std::string_view(link.type) != "MOVE") {
                properties.emplace_back("duration", static_cast<double>(link.duration));
            }
            if (std::string_view(link.type) == "DO_QUEST" && desk != 0) {
                properties.emplace_back("faceTarget", desk);
            }
            if (next != 0) {
                properties.emplace_back("next", next);
            }
            next = _map.AddPoint(link.type, guard.name + " " + std::to_string(i + 1), link.at.x, link.at.y,
                                 std::move(properties));
        }
        return next;
    }

    void Pickups() {
        if (Chance(0.4f)) {
            // One point is drawn, and if it lies too near the spawn there is no chest; it is not
            // tried again.
            if (const auto at = FreePoint(1.2f, Floor()); at && glm::length(*at - _spawn) > kSpawnRoom) {
                _map.AddPoint("chest", "Chest", at->x, at->y, {{"facing", 180.0}});
                // The chest's footprint, centred on its point, joins the blocks so that the cage
                // and a loose key keep clear of it.
                _blocks.push_back({at->x - 0.5f, at->y - 0.4f, 1.0f, 0.8f});
            }
        }
        if (!Chance(0.35f)) {
            return;
        }
        const auto cageAt = FreePoint(1.4f, Floor());
        if (!cageAt || glm::length(*cageAt - _spawn) < kSpawnRoom + 1.0f) {
            return;
        }
        // Written before the cage, which links to the hostage by id; both stand on the same point.
        const ObjectId hostage = _map.AddPoint("hostage", "Cage Hostage", cageAt->x, cageAt->y);
        // The door opens towards the middle of the map: up from the lower half, down from the
        // upper half.
        const float facing = cageAt->y > H() * 0.5f ? 0.0f : 180.0f;
        _map.AddPoint("cage", "Cage", cageAt->x, cageAt->y,
                      {{"facing", static_cast<double>(facing)}, {"hostage", hostage}});
        _blocks.push_back({cageAt->x - 0.6f, cageAt->y - 0.6f, 1.2f, 1.2f});
        // Its key: carried by a guard, or lying somewhere.
        if (!_guards.empty() && Chance(0.5f)) {
            // A carried key is placed on its carrier's start; `carrier` ties it to him.
            const Guard& carrier = _guards[static_cast<std::size_t>(Pick(static_cast<int>(_guards.size())))];
            _map.AddPoint("key", "Key", carrier.position.x, carrier.position.y, {{"carrier", carrier.id}});
        } else if (const auto keyAt = FreePoint(kPointClearance, Floor())) {
            _map.AddPoint("key", "Key", keyAt->x, keyAt->y);
        }
    }

    LevelGeneratorOptions _o;
    std::mt19937_64 _random;
    TiledMapWriter _map;
    // Walls and props, later also the footprints of the chest and the cage.
    std::vector<Rect> _blocks;
    std::vector<std::pair<Rect, ObjectId>> _props;
    std::vector<Rect> _traps;
    std::vector<Doorway> _doorways;
    std::vector<Guard> _guards;
    glm::vec2 _spawn{0.0f};
};

}  // namespace

// Reports the first problem found; an empty result means the options can be used.
std::string LevelGenerator::Problem(const LevelGeneratorOptions& options) {
    if (options.width < kMinWidth || options.height < kMinHeight) {
        return "a level needs at least " + std::to_string(kMinWidth) + " x " + std::to_string(kMinHeight) +
               " units";
    }
    if (options.guards < 1) {
        return "a level needs at least one guard";
    }
    if (options.width > 64 || options.height > 64) {
        return "at most 64 x 64 units";
    }
    return {};
}

TiledMapWriter LevelGenerator::Generate(const LevelGeneratorOptions& options) {
    // Unusable options give a map of the asked size with nothing added, so a caller who wants the
    // reason asks Problem.
    if (!Problem(options).empty()) {
        return TiledMapWriter(options.width, options.height);
    }
    return Generator(options).Run();
}

}  // namespace duskveil
