#pragma once

#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "game/autoplay/SeenCone.h"

namespace duskveil {

// What a player learns by watching guards walk their rounds: where each one
// went and when. Once a guard comes round again, the bot can tell which way
// he will face over the next few seconds (round a corner, back from a stop)
// before he turns.
class PatrolMemory {
  public:
    // Notes where every guard stands now; `now` is the bot's own clock in seconds.
    void Watch(const SeenLevel& seen, float now);
    // Adds the drawn cones each guard is due to carry within `window` seconds,
    // as he carried them on his last round from here.
    void AddComingCones(SeenLevel& seen, float now, float window) const;
    // Adds a ring of his cone's reach all round each guard who stopped after a walk and whose
    // round is not learned yet: a walk ends in a turn, and which way he turns is not known.
    void AddTurnRings(SeenLevel& seen, float now) const;
    void Clear();

  private:
    struct Sample {
        glm::vec3 position{0.0f};
        glm::vec3 heading{0.0f, 0.0f, 1.0f};
        float time = 0.0f;
    };
    struct Track {
        std::vector<Sample> samples;
        glm::vec3 lastSeen{0.0f};
        float stillSince = 0.0f;  // when he was last seen moving
        bool walked = false;      // seen moving at least once
        float coneRadius = 0.0f;  // the reach of his drawn cone when last lit
    };

    static int LastRoundIndex(const Track& track, const SeenGuard& guard, float now);
    static std::vector<SeenCone> DrawnConesOf(const SeenLevel& seen, int owner);

    std::unordered_map<const void*, Track> _tracks;
    float _longestCone = 0.0f;  // of every guard's, for one whose cone was never seen lit
};

}  // namespace duskveil
