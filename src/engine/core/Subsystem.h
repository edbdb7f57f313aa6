#pragma once

namespace engine {

class World;

// A frame service owned by the world (input, physics, tweens, animation,
// navigation, particles...). The world calls its hooks at fixed points of
// the frame; services with lower order run first at each point. See
// World::Frame for the whole sequence.
class Subsystem {
  public:
    virtual ~Subsystem() = default;

    // Lower runs earlier at each hook.
    virtual int Order() const { return 0; }

    // Start of the frame, before any component callback (input).
    virtual void BeginFrame(World& world, float unscaledDelta) {
        (void)world;
        (void)unscaledDelta;
    }
    // Once per physics step, after the components' FixedUpdate (simulation, contacts, physics waits).
    virtual void FixedStep(World& world, float step) {
        (void)world;
        (void)step;
    }
    // After every component's Update (tweens, waits, animation, agents, particles).
    virtual void Frame(World& world, float delta) {
        (void)world;
        (void)delta;
    }
    // After every component's LateUpdate.
    virtual void LateFrame(World& world, float delta) {
        (void)world;
        (void)delta;
    }
};

}  // namespace engine
