/*
 * Owns the root objects of one scene and exposes them read-only, while World and GameObject, as
 * friends, can move roots in or out and set the load flags.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

// A loaded scene: a name and the root objects it owns.
class Scene {
  public:
    Scene(World& world, std::string name) : _world(&world), _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    World& world() const { return *_world; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
    bool isLoaded() const { return _loaded; }

  private:
    friend class World;
    friend class GameObject;

    // Passes ownership to the caller, or returns null when the object is not a root here;
    // discarding the result destroys the object.
    std::unique_ptr<GameObject> DetachRoot(GameObject& root);
    void AdoptRoot(std::unique_ptr<GameObject> root);

    World* _world;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _loaded = false;
    bool _unloading = false;
};

}  // namespace engine
