#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

struct WorldOptions {
    std::uint64_t seed = 1;
    std::string startSceneName = "Start";
};

// The running game world: scenes and their objects, the clocks, the random
// generator, templates and the frame services. Frame() runs one frame:
//   1. pending scene loads and unloads take effect
//   2. services' BeginFrame (input)
//   3. Start of components that have not started
//   4. for each whole physics step: components' FixedUpdate, then services'
//      FixedStep (simulation and contacts, then physics-clock waits)
//   5. Start of components created during the physics steps
//   6. components' Update
//   7. services' Frame (tweens, game/real waits and routines, animation,
//      navigation, particles)
//   8. components' LateUpdate, then services' LateFrame
//   9. objects and components marked for destruction are destroyed
// Rendering, when there is a window, reads the world after Frame returns.
class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Frame(float unscaledDelta);

    // What frames cost (see FrameStats): Frame reports its own time, the UI
    // system its part; the loop that drives the world brackets the frames.
    FrameStats& frameStats() { return _frameStats; }
    const FrameStats& frameStats() const { return _frameStats; }

    // Raised by the runner when the application goes to the background (true) or comes back
    // (false); the clocks are already stopped or running again.
    Event<bool> ApplicationPaused;

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    // The next fixed step comes a whole step after this frame, whatever part of a step the
    // frames before left over: what starts now then runs alike however it was reached.
    void RestartFixedSteps() { _fixedAccumulator = 0.0; }
    // The random generator starts afresh from the world's seed and `stream`: what draws from it
    // from now on does not depend on how many draws came before.
    void RestartRandom(std::uint64_t stream);
    Random& random() { return _random; }
    Scheduler& scheduler() { return *_scheduler; }
    Resources& resources() { return _resources; }

    // ---- services -------------------------------------------------------
    template <class T, class... Args>
    T& AddService(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *service;
        _services.push_back(std::move(service));
        _serviceIndex[std::type_index(typeid(T))] = &ref;
        SortServices();
        return ref;
    }
    template <class T>
    T* GetService() const {
        auto it = _serviceIndex.find(std::type_index(typeid(T)));
        return it == _serviceIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- scenes ---------------------------------------------------------
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterSceneBuilder(std::string name, SceneBuilder builder);
    bool HasSceneBuilder(std::string_view name) const;
    // Builds a scene at once (the start scene, tests).
    Scene& LoadSceneNow(std::string_view name);
    // The load takes effect at the start of the next frame: objects are built,
    // then woken; isDone is true from that frame on.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    Scene* GetScene(std::string_view name) const;
    bool IsSceneLoaded(std::string_view name) const { return GetScene(name) != nullptr; }
    std::vector<Scene*> LoadedScenes() const;
    Scene& startScene() { return *_scenes.front(); }
    Scene& activeScene() const { return *_activeScene; }
    bool SetActiveScene(Scene& scene);

    // ---- objects --------------------------------------------------------
    // New object in the active scene (or under parent, in the parent's scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template under parent, keeping the template's local placement.
    // nullptr (and an error in the log) when no template has that path.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // Builds an object tree with lifecycle held back until the whole tree
    // exists; Awake and OnEnable then run for everything active in it.
    GameObject& Build(std::string name, GameObject* parent, const std::function<void(GameObject&)>& fill);

    // Marks for destruction at the end of this frame (or after a delay in game time).
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);
    void DestroyImmediate(GameObject& object);

    // Lookups over every loaded scene, roots in load order, depth first.
    // Find and FindWithTag see only active objects, like a player would.
    GameObject* Find(std::string_view name) const;
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitUntil([&](GameObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) {
                return false;
            }
            found = o.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject& o) {
            if (includeInactive || o.activeInHierarchy()) {
                for (T* t : o.GetComponents<T>()) {
                    out.push_back(t);
                }
            }
        });
        return out;
    }

    // Changes whenever objects or components are created, destroyed,
    // re-parented, switched on or off: code that walks parts of the tree every
    // frame (the UI layout) keeps what it found while it stays the same.
    std::uint64_t structureVersion() const { return _structureVersion; }
    void StructureChanged() { ++_structureVersion; }

    // Hooks the services use to follow object lifetimes (e.g. physics bodies).
    Event<GameObject&>& OnObjectDestroying() { return _onObjectDestroying; }

  private:
    friend class GameObject;
    friend class Component;

    struct PendingSceneOp {
        bool load;
        std::shared_ptr<AsyncOperation> op;
    };

    void SortServices();
    void ProcessSceneOps();
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyPending();
    void Compact();

    Scene& BuildScene(std::string_view name);
    // Runs the scene's builder with lifecycle held back, then wakes what it made.
    void FillScene(Scene& scene);
    void UnloadSceneNow(Scene& scene);

    // Lifecycle plumbing, called by GameObject and Component.
    void OnComponentAttached(Component& component);
    void ActivateTree(GameObject& root);
    void OnActiveChanged(GameObject& root, bool nowActive);
    void CallEnableState(Component& c, bool activeAndEnabled);
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    bool Constructing() const { return _constructionDepth > 0; }

    bool VisitUntil(const std::function<bool(GameObject&)>& visit) const;

    WorldOptions _options;
    Time _time;
    Random _random;
    Resources _resources;
    Scheduler* _scheduler = nullptr;
    std::vector<std::unique_ptr<Subsystem>> _services;
    std::vector<Subsystem*> _orderedServices;
    std::map<std::type_index, Subsystem*> _serviceIndex;

    std::map<std::string, SceneBuilder, std::less<>> _sceneBuilders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _buildScene = nullptr;  // where rootless objects go while a scene is built
    std::vector<PendingSceneOp> _pendingSceneOps;

    std::vector<Component*> _updatables;    // creation order; nulled on destruction
    std::vector<Component*> _pendingStart;  // awoken, not yet started
    // What the world looked like when every pending component last waited on: a component
    // waits while it or its object is off, and only a change of the world's structure (which
    // every enabling and activating is) or a new pending one can let it start.
    std::uint64_t _pendingCheckedVersion = 0;
    std::size_t _pendingCheckedCount = 0;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    int _constructionDepth = 0;
    double _fixedAccumulator = 0.0;
    bool _hasNulls = false;
    std::uint64_t _structureVersion = 1;
    FrameStats _frameStats;
    Event<GameObject&> _onObjectDestroying;
};

}  // namespace engine
