#pragma once

namespace engine::ecs {

class Engine;

// A unit of game logic run by a scenario. Every pass is optional: the defaults
// do nothing, so a system overrides only the passes it takes part in.
//
// AddedToEngine runs as soon as the system is added to a scenario that is part
// of the engine (or when its scenario joins the engine later); RemovedFromEngine
// runs when it leaves. Systems take their node lists and injected services in
// the first and drop them in the second.
class System {
  public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void AddedToEngine(Engine& engine) { (void)engine; }
    virtual void RemovedFromEngine(Engine& engine) { (void)engine; }

    virtual void Initialize() {}
    virtual void Deinitialize() {}
    virtual void Execute() {}
    virtual void ExecuteFixed() {}
    virtual void Cleanup() {}
};

}  // namespace engine::ecs
