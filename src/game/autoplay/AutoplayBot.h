#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "game/autoplay/BotStyle.h"
#include "game/autoplay/PatrolMemory.h"
#include "game/autoplay/RouletteChoice.h"
#include "game/autoplay/SeenCone.h"
#include "game/autoplay/TouchHand.h"
#include "game/autoplay/TrapRhythm.h"

namespace engine {
class World;
class NavMesh;
}  // namespace engine

namespace duskveil {

class EyeDetector;

// Plays a level through the touch screen as a player would: it looks at the
// guards and their drawn cones, walks a navigation-mesh route that stays out
// of the cones and off the traps, picks up keys and chests on the way, frees a
// caged hostage when the HUD shows a key in hand, comes at each guard from
// behind and presses attack when the guard stands in the hero's attack zone.
// It never reads what a player could not see.
class AutoplayBot {
  public:
    explicit AutoplayBot(engine::World& world);

    // Called before each frame: queues this frame's touches.
    void Step();
    // Forget the held touch, the plan and what was learned of the guards.
    void Reset();
    // A fresh play of a level: Reset, with these habits, and the bot's clock from 0 again, so
    // that a level plays the same whatever was played before it.
    void Reset(BotStyle style);
    const BotStyle& style() const { return _style; }
    // Taps the screen once (the first touch starts a level).
    void TapToStart();
    // Taps the button on the object of that name once it is on screen and fully faded in;
    // false (and no touch) while it is not.
    bool TapButton(std::string_view name);
    // The ability roulette before a level: one look per frame; true once Play has been pressed.
    // The finger that started the level comes off the stick first, as a player's does to tap
    // the reels, so that play begins with a fresh press on the stick.
    bool ChooseBonus() {
        _hand.ReleaseStick();
        return _roulette.Step();
    }
    // The store's review sheet (the desktop's dialog) is drawn over the game.
    bool ReviewDialogShown() const;
    // Taps the dialog's "done" while it is drawn; false (and no touch) while it is not.
    bool AnswerReviewDialog();

  private:
    struct Plan {
        glm::vec3 direction{0.0f};
        bool attack = false;
        const char* why = "no guards";  // for the trace
    };

    void WatchSteps(SeenLevel& seen);
    static void MarkWalkers(SeenLevel& seen);
    // Adds each walker's drawn cones where he will carry them over the next `seconds` if he
    // walks on as he walks now, up to the wall ahead of him.
    void AddWalkAhead(SeenLevel& seen, float seconds) const;
    bool StillStriking(const SeenGuard& guard, float distance) const;
    const SeenGuard* Reachable(const SeenLevel& seen, const SeenLevel& ahead, const glm::vec3& hero) const;
    bool TurnsOnHero(const SeenLevel& ahead, int guardIndex, const glm::vec3& hero) const;
    bool CanRunDown(const SeenLevel& seen, const SeenLevel& ahead, const SeenGuard& guard,
                    const glm::vec3& hero) const;
    Plan Decide(const SeenLevel& seen, const SeenLevel& ahead, const glm::vec3& hero,
                const glm::vec3& heroForward);
    std::optional<glm::vec3> RouteStep(const SeenLevel& seen, const glm::vec3& from, const glm::vec3& to,
                                       float* length, int target) const;
    std::optional<glm::vec3> Escape(const SeenLevel& seen, const glm::vec3& hero) const;
    // Holds the hero still for a while once its plan keeps turning about (see kDanceTurns).
    void StopDancing(const glm::vec3& before, const SeenLevel& ahead, const glm::vec3& hero);
    // A guard seen walking a moment ago stands this near the hero.
    bool NearAWalker(const SeenLevel& seen, const glm::vec3& hero) const;
    bool TutorialArrowShown() const;
    // The way to the nearest key, chest or (with a key in hand) cage that can be walked to safely.
    std::optional<glm::vec3> TowardsPickup(const SeenLevel& seen, const glm::vec3& hero) const;
    const EyeDetector* HeroZone() const;
    float AttackReach() const;
    bool InAttackZone(const glm::vec3& hero, const glm::vec3& heroForward, const glm::vec3& guard) const;

    void Steer(const glm::vec3& worldDirection);
    void ReleaseStick();
    void PressAttack();

    engine::World& _world;
    BotStyle _style;
    TouchHand _hand;
    RouletteChoice _roulette{_world, _hand};
    int _attackCooldownFrames = 0;
    int _frame = 0;       // sixtieths of a second played since the level's first touch
    double _clock = 0.0;  // seconds played since then
    double _lastLook = 0.0;  // the clock at the last look
    int _trace = 0;  // print the bot's view every this many sixtieths (0: never)
    Plan _plan;
    std::vector<std::pair<const void*, glm::vec3>> _lastGuardPositions;
    std::unordered_map<const void*, int> _lastWalked;  // the bot's frame each guard last walked at
    PatrolMemory _patrols;
    TrapRhythm _rhythm;
    std::size_t _guardsLeft = 0;
    int _framesSinceKill = 0;
    const void* _struck = nullptr;  // the guard the last blow was aimed at
    int _framesSinceStrike = 0;
    int _turnAbouts = 0;
    int _framesSinceTurnAbout = 0;
    int _standStillFrames = 0;
};

}  // namespace duskveil
