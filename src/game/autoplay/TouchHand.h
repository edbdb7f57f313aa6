#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace duskveil {

// A player's fingers on the phone's screen: one on the touch stick, one for taps and buttons.
// Everything goes through the touch input as real touches, in platform pixels; the bot and the
// scenario tests play through it.
class TouchHand {
  public:
    explicit TouchHand(engine::World& world) : _world(world) {}

    // Holds the stick deflected so that the hero walks along `worldDirection` (on the floor).
    // The first call only puts the finger down: the stick settles where it lands.
    void Steer(const glm::vec3& worldDirection);
    void ReleaseStick();
    bool IsSteering() const { return _stickDown; }
    // Presses and lifts a finger at once in the middle of the lower screen (the first touch
    // starts a level).
    void Tap();
    // Taps the centre of the on-screen button on the object of that name; false when there is
    // no such button.
    bool PressButton(std::string_view objectName);
    // Taps the named button only once it is on screen and has faded fully in, as a player waits
    // to read a button before pressing it; false until then.
    bool TapShownButton(std::string_view objectName);

    glm::vec2 ScreenSize() const;
    // The floor direction of the screen's right, as the camera shows it.
    glm::vec3 ScreenRight() const;

  private:
    glm::vec2 ScreenDelta(const glm::vec3& worldDirection) const;
    bool TapWidget(std::string_view objectName, int touchId, bool whenShown);

    engine::World& _world;
    bool _stickDown = false;
};

}  // namespace duskveil
