#include "game/autoplay/PatrolMemory.h"

#include <algorithm>

#include "engine/core/MathUtil.h"

namespace duskveil {
namespace {

constexpr float kSampleSpacing = 0.25f;   // units walked between remembered points
constexpr float kSampleTurn = 15.0f;      // degrees turned between remembered points
constexpr float kStillStep = 0.02f;       // less than this between glances is standing
constexpr float kSameSpot = 0.35f;        // how near a remembered point counts as the same place
constexpr float kSameStop = 0.1f;         // a stop is matched closer: the points either side are near
constexpr float kSameHeading = 0.7f;      // cosine: walking the same way as back then
constexpr float kRoundAtLeast = 4.0f;     // seconds: anything newer is this round, not the last
constexpr std::size_t kMaxSamples = 600;  // a few rounds of the longest walk
constexpr float kTurnRingSeconds = 6.0f;  // how long after his walk a stopped walker may still turn
constexpr float kUnseenConeRadius = 3.0f;  // a cone's reach before any cone was seen lit

}  // namespace

void PatrolMemory::Clear() {
    _tracks.clear();
    _longestCone = 0.0f;
}

void PatrolMemory::Watch(const SeenLevel& seen, float now) {
    for (std::size_t g = 0; g < seen.guards.size(); ++g) {
        const SeenGuard& guard = seen.guards[g];
        auto [it, fresh] = _tracks.try_emplace(guard.identity);
        Track& track = it->second;
        for (const SeenCone& cone : DrawnConesOf(seen, static_cast<int>(g))) {
            track.coneRadius = cone.radius;
            _longestCone = std::max(_longestCone, cone.radius);
        }
        if (fresh) {
            track.samples.push_back({guard.position, engine::math::Flat(guard.forward), now});
            track.lastSeen = guard.position;
            track.stillSince = now;
            continue;
        }
        const bool moved = engine::math::FlatDistance(track.lastSeen, guard.position) > kStillStep;
        if (moved) {
            track.stillSince = now;
            track.walked = true;
        }
        track.lastSeen = guard.position;
        const Sample& last = track.samples.back();
        const glm::vec3 facing = engine::math::Flat(guard.forward);
        const float walked = engine::math::FlatDistance(guard.position, last.position);
        // Where he stops and where he turns on the spot are remembered too:
        // the wait and the sweep of his cone are part of his round.
        const bool stopped = !moved && walked > kStillStep;
        const bool turned = engine::math::Angle(last.heading, facing) > kSampleTurn;
        if (stopped || turned || walked >= kSampleSpacing) {
            track.samples.push_back({guard.position, facing, now});
            if (track.samples.size() > kMaxSamples) {
                track.samples.erase(track.samples.begin());
            }
        }
    }
}

int PatrolMemory::LastRoundIndex(const Track& track, const SeenGuard& guard, float now) {
    // The latest point of an earlier round where he stood here going the same
    // way; standing guards may face anywhere, so only walkers match heading.
    const bool walking = track.stillSince >= now;
    const float spot = walking ? kSameSpot : kSameStop;
    const glm::vec3 facing = engine::math::Flat(guard.forward);
    for (int i = static_cast<int>(track.samples.size()) - 2; i >= 0; --i) {
        const Sample& sample = track.samples[static_cast<std::size_t>(i)];
        if (now - sample.time < kRoundAtLeast ||
            engine::math::FlatDistance(sample.position, guard.position) > spot) {
            continue;
        }
        if (walking) {
            if (glm::dot(sample.heading, facing) < kSameHeading) {
                continue;
            }
            return i;
        }
        // Standing: back then he stood here a while too, turning on the spot;
        // his wait is counted from when he got here.
        while (i > 0 && engine::math::FlatDistance(track.samples[static_cast<std::size_t>(i) - 1].position,
                                                   guard.position) <= spot) {
            --i;
        }
        return i;
    }
    return -1;
}

std::vector<SeenCone> PatrolMemory::DrawnConesOf(const SeenLevel& seen, int owner) {
    std::vector<SeenCone> drawn;
    for (const SeenCone& cone : seen.cones) {
        if (cone.owner == owner && !cone.personal) {
            drawn.push_back(cone);
        }
    }
    return drawn;
}

void PatrolMemory::AddComingCones(SeenLevel& seen, float now, float window) const {
    for (std::size_t g = 0; g < seen.guards.size(); ++g) {
        const SeenGuard& guard = seen.guards[g];
        const auto it = _tracks.find(guard.identity);
        if (it == _tracks.end()) {
            continue;
        }
        const Track& track = it->second;
        const int from = LastRoundIndex(track, guard, now);
        if (from < 0) {
            continue;
        }
        // Time already spent standing here counts against the wait he made last round.
        const float standing = now - track.stillSince;
        const float start = track.samples[static_cast<std::size_t>(from)].time + standing;
        const std::vector<SeenCone> drawn = DrawnConesOf(seen, static_cast<int>(g));
        for (std::size_t k = static_cast<std::size_t>(from) + 1; k < track.samples.size(); ++k) {
            const Sample& next = track.samples[k];
            if (next.time - start > window) {
                break;
            }
            if (next.time < start) {
                continue;  // that part of his wait is over this time round
            }
            for (const SeenCone& cone : drawn) {
                seen.cones.push_back(
                    {next.position, next.heading, cone.radius, cone.halfAngle, cone.owner, false});
            }
        }
    }
}

void PatrolMemory::AddTurnRings(SeenLevel& seen, float now) const {
    for (std::size_t g = 0; g < seen.guards.size(); ++g) {
        const SeenGuard& guard = seen.guards[g];
        const auto it = _tracks.find(guard.identity);
        if (it == _tracks.end() || LastRoundIndex(it->second, guard, now) >= 0) {
            continue;
        }
        const Track& track = it->second;
        const float still = now - track.stillSince;
        // One at a task (cones dark) is left to the approach: he is best taken while busy.
        const bool busy = DrawnConesOf(seen, static_cast<int>(g)).empty();
        if (busy || !track.walked || still <= 0.0f || still >= kTurnRingSeconds) {
            continue;
        }
        float radius = track.coneRadius > 0.0f ? track.coneRadius : _longestCone;
        if (radius <= 0.0f) {
            radius = kUnseenConeRadius;
        }
        seen.cones.push_back({guard.position, guard.forward, radius, 180.0f, static_cast<int>(g), false});
    }
}

}  // namespace duskveil
