/*
 * Runs the scenes, objects and components of one game, a frame at a time. Frame carries out queued
 * scene loads and unloads, starts new components, takes the fixed steps that are due, then
 * updates, and destroys what was marked at the very end. Components go through Awake, OnEnable,
 * Start, the updates, OnDisable and OnDestroy, with flags on each one recording how far it got.
 * Because callbacks may create or destroy things while a list is being walked, loops go by index
 * and removed entries are set to null until Compact closes the gaps.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void World::RestartRandom(std::uint64_t stream) {
    // SplitMix64 of the pair, so that neighbouring streams (levels 4 and 5) draw unalike.
    std::uint64_t x = _options.seed * 0x9E3779B97F4A7C15ull + stream;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    _random.Seed(x ^ (x >> 31));
}

World::World(WorldOptions options) : _options(std::move(options)), _random(_options.seed) {
    _scheduler = &AddService<Scheduler>(*this);
    auto start = std::make_unique<Scene>(*this, _options.startSceneName);
    // The start scene is loaded but empty here; its builder runs when LoadSceneNow is called with
    // its name. It stays at the front of _scenes, which UnloadSceneNow relies on when it picks a
    // new active scene.
    start->_loaded = true;
    _activeScene = start.get();
    _scenes.push_back(std::move(start));
}

World::~World() {
    // Tear down in reverse load order so level scenes go before the start scene,
    // with the usual OnDisable/OnDestroy calls.
    while (!_scenes.empty()) {
        UnloadSceneNow(*_scenes.back());
    }
}

void World::SortServices() {
    _orderedServices.clear();
    for (auto& s : _services) {
        _orderedServices.push_back(s.get());
    }
    // Stable, so services with equal Order() keep the order in which they were added.
    std::stable_sort(_orderedServices.begin(), _orderedServices.end(),
                     [](const Subsystem* a, const Subsystem* b) { return a->Order() < b->Order(); });
}

// ---- the frame ------------------------------------------------------------

void World::Frame(float unscaledDelta) {
    const auto frameStart = std::chrono::steady_clock::now();
    // A negative duration becomes 0 and a long one is cut to maximumDeltaTime. Only
    // realtimeSinceStartup below counts the uncut duration.
    const float clamped = std::clamp(unscaledDelta, 0.0f, _time.maximumDeltaTime);
    _time.frameCount += 1;
    _time.unscaledDeltaTime = clamped;
    _time.deltaTime = clamped * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += clamped;
    _time.realtimeSinceStartup += std::max(0.0f, unscaledDelta);

    // Scene changes come before anything else, so the objects of a newly loaded scene are started
    // and updated within this same frame.
    ProcessSceneOps();
    for (Subsystem* s : _orderedServices) {
        s->BeginFrame(*this, clamped);
    }
    RunStarts();

    // Scaled time is collected and paid out in whole steps: with a step of 0.02, a frame of 0.05
    // runs two steps and leaves 0.01 for the next frame. A time scale of 0 adds nothing, so
    // physics stands still.
    _fixedAccumulator += _time.deltaTime;
    const double step = _time.fixedDeltaTime;
    // The small tolerance keeps rounding from pushing a step that is due into the next frame.
    while (_fixedAccumulator + 1e-7 >= step) {
        _fixedAccumulator -= step;
        _time.fixedTime += step;
        _time.inFixedStep = true;
        RunFixedUpdates();
        for (Subsystem* s : _orderedServices) {
            s->FixedStep(*this, static_cast<float>(step));
        }
        _time.inFixedStep = false;
    }

    // Components created during the fixed steps get their Start before the first Update.
    RunStarts();
    RunUpdates();
    for (Subsystem* s : _orderedServices) {
        s->Frame(*this, _time.deltaTime);
    }
    RunLateUpdates();
    for (Subsystem* s : _orderedServices) {
        s->LateFrame(*this, _time.deltaTime);
    }
    // Marked objects live through the whole frame, so pointers to them held by update code stay
    // usable until here.
    DestroyPending();
    _frameStats.AddWorldTime(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
}

// Calls Start once on each waiting component that is active and enabled. Those that are switched
// off stay in the list, and the version and count let later calls return at once while nothing has
// changed.
void World::RunStarts() {
    if (_structureVersion == _pendingCheckedVersion && _pendingStart.size() == _pendingCheckedCount) {
        return;  // the parked components (those switched off before their start) stay parked
    }
    // Taken before the starts: a Start that changes the world has the list looked at again.
    const std::uint64_t version = _structureVersion;
    // Index loop: Start may create components that need starting too.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i];
        if (c == nullptr || c->_destroyed || c->_started) {
            _pendingStart[i] = nullptr;
            continue;
        }
        if (c->IsActiveAndEnabled()) {
            c->_started = true;
            // The slot is cleared before Start runs, since Start may add components and so move
            // the list's storage.
            _pendingStart[i] = nullptr;
            c->Start();
        }
    }
    std::erase(_pendingStart, nullptr);
    _pendingCheckedVersion = version;
    _pendingCheckedCount = _pendingStart.size();
}

void World::RunFixedUpdates() {
    // The count is taken once, so components added during the pass wait for the next one.
    // Destroyed ones are nulled in place; the list must not be compacted while a pass is running,
    // or the count would reach past its end.
    const std::size_t count = _updatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updatables[i];
        if (c != nullptr && c->_started && c->IsActiveAndEnabled()) {
            c->FixedUpdate();
        }
    }
}

void World::RunUpdates() {
    const std::size_t count = _updatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updatables[i];
        if (c != nullptr && c->_started && c->IsActiveAndEnabled()) {
            c->Update();
        }
    }
}

void World::RunLateUpdates() {
    const std::size_t count = _updatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updatables[i];
        if (c != nullptr && c->_started && c->IsActiveAndEnabled()) {
            c->LateUpdate();
        }
    }
}

// ---- scenes -----------------------------------------------------------------

void World::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    _sceneBuilders[std::move(name)] = std::move(builder);
}

bool World::HasSceneBuilder(std::string_view name) const {
    return _sceneBuilders.find(name) != _sceneBuilders.end();
}

Scene& World::BuildScene(std::string_view name) {
    auto scene = std::make_unique<Scene>(*this, std::string(name));
    Scene& ref = *scene;
    ref._loaded = true;
    // The scene joins the list before it is filled, so lookups made by its builder or by Awake
    // already find it.
    _scenes.push_back(std::move(scene));
    FillScene(ref);
    return ref;
}

void World::FillScene(Scene& scene) {
    auto it = _sceneBuilders.find(scene.name());
    if (it == _sceneBuilders.end()) {
        // Without a builder the scene simply stays empty.
        return;
    }
    Scene* previousBuild = _buildScene;
    // While the builder runs, CreateObject puts parentless objects into this scene. The raised
    // depth holds back Awake until the whole scene stands, so an Awake can find objects that were
    // built after its own. The previous scene is put back because a builder may build another
    // scene.
    _buildScene = &scene;
    ++_constructionDepth;
    it->second(scene);
    --_constructionDepth;
    _buildScene = previousBuild;
    if (Constructing()) {
        return;
    }
    // Roots may be added by Awake; index loop.
    for (std::size_t i = 0; i < scene._roots.size(); ++i) {
        GameObject& root = *scene._roots[i];
        if (root.activeInHierarchy()) {
            ActivateTree(root);
        }
    }
}

Scene& World::LoadSceneNow(std::string_view name) {
    if (name == startScene().name()) {
        // The start scene exists from construction; its builder fills it once.
        FillScene(startScene());
        return startScene();
    }
    if (!HasSceneBuilder(name)) {
        // An unknown name is only logged: the caller still gets a scene, an empty one.
        log::Error("World: no scene named \"" + std::string(name) + "\" is registered");
    }
    return BuildScene(name);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    // Nothing is loaded yet. The request waits for the next ProcessSceneOps, and the caller
    // watches the shared operation for isDone.
    _pendingSceneOps.push_back({true, op});
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    _pendingSceneOps.push_back({false, op});
    return op;
}

void World::ProcessSceneOps() {
    std::vector<PendingSceneOp> ops;
    // Taking the list away first means that requests made by builders or callbacks during this
    // loop wait for the next frame.
    ops.swap(_pendingSceneOps);
    for (PendingSceneOp& pending : ops) {
        AsyncOperation& op = *pending.op;
        if (pending.load) {
            if (!HasSceneBuilder(op.sceneName)) {
                log::Error("World: cannot load scene \"" + op.sceneName + "\": no such scene");
                op.failed = true;
            } else {
                BuildScene(op.sceneName);
            }
        } else {
            Scene* scene = GetScene(op.sceneName);
            if (scene == nullptr || scene == &startScene()) {
                // Unloading a scene that is not there counts as done; asking to unload the start
                // scene counts as failed.
                op.failed = scene != nullptr;
            } else {
                UnloadSceneNow(*scene);
            }
        }
        // Set after failures too, so waiting code must look at failed as well.
        op.isDone = true;
    }
}

void World::UnloadSceneNow(Scene& scene) {
    // Raised first, so that lookups and SetActiveScene pass over the scene while its objects are
    // being torn down.
    scene._unloading = true;
    // Checked afresh each round, so roots added by a destruction callback are removed as well.
    while (!scene._roots.empty()) {
        GameObject& root = *scene._roots.back();
        // The callbacks run while the root still belongs to the scene; only then is it detached.
        DestroyTree(root);
        scene.DetachRoot(root);
    }
    if (_activeScene == &scene) {
        // The active scene falls back to the front one, or to null when the front one itself is
        // going, as at shutdown.
        _activeScene = _scenes.front().get() == &scene ? nullptr : _scenes.front().get();
    }
    // The scene object ends here; the reference must not be used afterwards.
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    Compact();
}

Scene* World::GetScene(std::string_view name) const {
    for (const auto& s : _scenes) {
        // When two scenes share a name, the one loaded first is returned.
        if (s->name() == name && !s->_unloading) {
            return s.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : _scenes) {
        if (!s->_unloading) {
            out.push_back(s.get());
        }
    }
    return out;
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded() || scene._unloading) {
        return false;
    }
    _activeScene = &scene;
    return true;
}

// ---- objects ---------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    if (parent != nullptr) {
        auto object = std::make_unique<GameObject>(*this, parent->scene(), std::move(name));
        GameObject& ref = *object;
        parent->AdoptChild(std::move(object));
        return ref;
    }
    Scene& scene = _buildScene != nullptr ? *_buildScene : *_activeScene;
    auto object = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& ref = *object;
    scene.AdoptRoot(std::move(object));
    return ref;
}

GameObject& World::Build(std::string name, GameObject* parent, const std::function<void(GameObject&)>& fill) {
    // With the depth raised, components added by fill are not woken one by one; ActivateTree wakes
    // them together once the object is complete. Inside an outer build this is left out.
    ++_constructionDepth;
    GameObject& root = CreateObject(std::move(name), parent);
    fill(root);
    --_constructionDepth;
    if (!Constructing() && root.activeInHierarchy()) {
        ActivateTree(root);
    }
    return root;
}

GameObject* World::Instantiate(std::string_view path, GameObject* parent) {
    const Resources::Builder* builder = _resources.Find(path);
    if (builder == nullptr) {
        log::Error("Resources: no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return &Build(Resources::TemplateName(path) + "(Clone)", parent, *builder);
}

void World::Destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        // The Ref lets the object be destroyed by other means before the delay is over; the
        // callback then does nothing.
        Ref<GameObject> ref(&object);
        _scheduler->After(delay, Clock::Game, [this, ref] {
            if (GameObject* o = ref.Get()) {
                Destroy(*o);
            }
        });
        return;
    }
    // The flag keeps an object from being queued twice and hides it from the Find methods at once.
    // Its children are not flagged and can still be found until the end of the frame.
    if (!object._pendingDestroy) {
        object._pendingDestroy = true;
        _destroyQueue.emplace_back(&object);
    }
}

void World::Destroy(Component& component, float delay) {
    if (delay > 0.0f) {
        Ref<Component> ref(&component);
        _scheduler->After(delay, Clock::Game, [this, ref] {
            if (Component* c = ref.Get()) {
                Destroy(*c);
            }
        });
        return;
    }
    if (!component._pendingDestroy) {
        component._pendingDestroy = true;
        _componentDestroyQueue.emplace_back(&component);
    }
}

void World::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
    if (object._parent != nullptr) {
        object._parent->DetachChild(object);
    } else {
        object._scene->DetachRoot(object);
    }
}

void World::DestroyPending() {
    // Destruction callbacks may mark more objects; keep going until none is left.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        // Swapped out so that callbacks can queue more without disturbing this loop; the outer
        // loop picks those up.
        components.swap(_componentDestroyQueue);
        for (Ref<Component>& ref : components) {
            if (Component* c = ref.Get()) {
                GameObject& owner = c->gameObject();
                DestroyComponentNow(*c);
                std::erase_if(owner._components, [c](const auto& p) { return p.get() == c; });
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyQueue);
        for (Ref<GameObject>& ref : objects) {
            // Empty when the object already went with a parent from the same batch.
            if (GameObject* o = ref.Get()) {
                DestroyImmediate(*o);
            }
        }
    }
    Compact();
}

void World::Compact() {
    if (!_hasNulls) {
        return;
    }
    std::erase(_updatables, nullptr);
    for (std::size_t i = 0; i < _updatables.size(); ++i) {
        // Each component remembers its own slot: after [A, null, C] closes up, C must change from
        // 2 to 1, or destroying it later would clear the wrong entry.
        _updatables[i]->_updateIndex = static_cast<long>(i);
    }
    _hasNulls = false;
}

void World::DestroyTree(GameObject& object) {
    StructureChanged();
    // Children go before their parent, the last one first.
    for (std::size_t i = object._children.size(); i-- > 0;) {
        DestroyTree(*object._children[i]);
    }
    // Listeners are told while this object's own components are still undestroyed, though its
    // children are already gone.
    _onObjectDestroying.Raise(object);
    for (auto& c : object._components) {
        DestroyComponentNow(*c);
    }
    object.CutLifeline();
}

void World::DestroyComponentNow(Component& c) {
    if (c._destroyed) {
        return;
    }
    StructureChanged();
    // Each closing call needs its opening one: OnDisable only follows an OnEnable, and OnDestroy
    // only an Awake. A component that was never woken gets neither.
    if (c._enabledCalled) {
        c._enabledCalled = false;
        c.OnDisable();
    }
    if (c._awoken) {
        c.OnDestroy();
    }
    c._destroyed = true;
    if (c._updateIndex >= 0) {
        // Nulled rather than erased, because an update pass may be walking this list right now.
        // The same holds for _pendingStart below.
        _updatables[static_cast<std::size_t>(c._updateIndex)] = nullptr;
        c._updateIndex = -1;
        _hasNulls = true;
    }
    std::replace(_pendingStart.begin(), _pendingStart.end(), &c, static_cast<Component*>(nullptr));
    c.CutLifeline();
}

// ---- lifecycle ---------------------------------------------------------------

void World::OnComponentAttached(Component& c) {
    StructureChanged();
    // Listed even when the object is inactive or still being built; the passes check the state
    // each time.
    if (c.WantsUpdates()) {
        c._updateIndex = static_cast<long>(_updatables.size());
        _updatables.push_back(&c);
    }
    // Awake is put off here. ActivateTree makes up for it when the object is complete or becomes
    // active.
    if (Constructing() || !c.gameObject().activeInHierarchy()) {
        return;
    }
    c._awoken = true;
    c.Awake();
    // Everything is asked again because Awake may have disabled or destroyed the component, or
    // already caused its OnEnable.
    if (c._enabled && !c._destroyed && c.gameObject().activeInHierarchy() && !c._enabledCalled) {
        c._enabledCalled = true;
        c.OnEnable();
    }
    _pendingStart.push_back(&c);
}

void World::ActivateTree(GameObject& object) {
    if (!object.activeInHierarchy() || !object.IsAlive()) {
        return;
    }
    // Index loops throughout: Awake and OnEnable may add components or children.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._destroyed) {
            continue;
        }
        // Awake happens once in a component's life, even for a disabled one, while OnEnable below
        // comes with every activation. Queuing for Start here keeps a component from being queued
        // again on later activations.
        if (!c._awoken) {
            c._awoken = true;
            c.Awake();
            _pendingStart.push_back(&c);
        }
        if (c._enabled && !c._enabledCalled && !c._destroyed && object.activeInHierarchy()) {
            c._enabledCalled = true;
            c.OnEnable();
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        ActivateTree(*object._children[i]);
    }
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    StructureChanged();
    if (nowActive) {
        ActivateTree(object);
        return;
    }
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._enabledCalled) {
            c._enabledCalled = false;
            c.OnDisable();
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        GameObject& child = *object._children[i];
        // A child that is itself switched off was already inactive, so nothing below it needs an
        // OnDisable.
        if (child._activeSelf) {
            OnActiveChanged(child, false);
        }
    }
}

void World::CallEnableState(Component& c, bool activeAndEnabled) {
    // Acts only on a change: a repeated call with the same state does nothing.
    if (activeAndEnabled && !c._enabledCalled) {
        c._enabledCalled = true;
        c.OnEnable();
    } else if (!activeAndEnabled && c._enabledCalled) {
        c._enabledCalled = false;
        c.OnDisable();
    }
}

// ---- lookups -------------------------------------------------------------------

namespace {

// Visits an object before its children and stops as soon as visit returns true, passing that up.
// The size is read each time, so children added by the visitor are seen too.
bool VisitTree(GameObject& o, const std::function<bool(GameObject&)>& visit) {
    if (visit(o)) {
        return true;
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        if (VisitTree(*o.children()[i], visit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool World::VisitUntil(const std::function<bool(GameObject&)>& visit) const {
    // The visitor must not load or unload scenes, since that would change _scenes under this loop.
    for (const auto& scene : _scenes) {
        if (scene->_unloading) {
            continue;
        }
        for (std::size_t i = 0; i < scene->_roots.size(); ++i) {
            if (VisitTree(*scene->_roots[i], visit)) {
                return true;
            }
        }
    }
    return false;
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    VisitUntil([&](GameObject& o) {
        visit(o);
        // Never true, so the walk goes through all objects.
        return false;
    });
}

// The first match wins, in scene load order and from parent to child. Inactive objects are
// skipped; FindIncludingInactive is for those.
GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    VisitUntil([&](GameObject& o) {
        if (o.name() == name && o.activeInHierarchy() && !o._pendingDestroy) {
            found = &o;
        }
        return found != nullptr;
    });
    return found;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    GameObject* found = nullptr;
    VisitUntil([&](GameObject& o) {
        if (o.name() == name && !o._pendingDestroy) {
            found = &o;
        }
        return found != nullptr;
    });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitUntil([&](GameObject& o) {
        if (o.tag() == tag && o.activeInHierarchy() && !o._pendingDestroy) {
            found = &o;
        }
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (o.tag() == tag && o.activeInHierarchy() && !o._pendingDestroy) {
            out.push_back(&o);
        }
    });
    return out;
}

}  // namespace engine
