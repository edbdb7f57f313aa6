#pragma once

#include <string>

namespace engine {
class World;
}

namespace duskveil {

class TouchHand;

// How the bot takes the ability roulette before a level, as a player who watches no videos: it
// waits for the reels to stop, taps one (the coins when a reel shows them, since they change
// nothing in play; then the box, then speed, then whatever is there), and presses Play once it
// has faded in. It looks only at what is drawn: the reels' titles and the symbols they stop on.
class RouletteChoice {
  public:
    RouletteChoice(engine::World& world, TouchHand& hand) : _world(world), _hand(hand) {}

    // A new roulette: nothing taken yet.
    void Reset() {
        _taken = false;
        _played = false;
    }
    // One look at the screen per frame; true once Play has been pressed.
    bool Step();

  private:
    // The picture at rest in reel k's window, "" while it still spins or is not shown.
    std::string RestingSymbol(int k) const;
    bool TakeOne();

    engine::World& _world;
    TouchHand& _hand;
    bool _taken = false;
    bool _played = false;
};

}  // namespace duskveil
