#pragma once

#include <unordered_map>

#include "game/autoplay/SeenObjects.h"

namespace duskveil {

// What a player learns by watching a spike plate: how long the blades stay down between
// strokes. Once it has seen a whole pause, a plate counts as deadly from a moment before the
// next stroke is due until the blades are down again; before that, whenever the blades are not
// freshly down, since the next stroke could come at any moment.
class TrapRhythm {
  public:
    // Notes the plates' blades now; `now` is the bot's own clock in seconds.
    void Watch(const SeenObjects& seen, float now);
    // Marks as active the plates whose next stroke may come within `window` seconds.
    void MarkComingStrokes(SeenObjects& seen, float now, float window) const;
    void Clear() { _plates.clear(); }

  private:
    struct Plate {
        bool up = false;
        float downSince = -1.0f;  // when the blades last went down; -1 until seen
        float pause = -1.0f;      // the longest pause between strokes seen so far; -1 until seen
    };

    std::unordered_map<const void*, Plate> _plates;
};

}  // namespace duskveil
