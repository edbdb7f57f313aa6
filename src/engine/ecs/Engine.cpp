/*
 * Runs the systems in passes, keeps the node lists in step with the set of entities, and runs
 * delayed calls. AddEntity and RemoveEntity queue a change while _enginePassDepth is above zero
 * and otherwise pass it straight to ApplyAdd or ApplyRemove; EndPass replays the queue. Applying a
 * change updates the entity map, the per-world subscription and then the node lists. Execute
 * closes its pass before running delayed calls, so callbacks of an outermost frame pass change
 * entities at once.
 */
#include "engine/ecs/Engine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ecs/TimeTolerance.h"

namespace engine::ecs {

Engine* Engine::_current = nullptr;

Engine::Engine() : Scenario("Engine") {
    if (_current != nullptr) {
        log::Error("ecs::Engine: duplicate instance");
    }
    _current = this;
    // The engine is its own root: systems added to it are told at once.
    Scenario::AddedToEngine(*this);
}

Engine::~Engine() {
    // Systems leave while node lists and entities still exist, so they can unsubscribe.
    RemoveAllSystems();
    // UnhookWorld erases the entry it is given, which is what ends this loop.
    while (!_worlds.empty()) {
        UnhookWorld(_worlds.begin()->first);
    }
    // A newer engine may have taken over as current; its pointer must then stay.
    if (_current == this) {
        _current = nullptr;
    }
}

Engine* Engine::Current() {
    return _current;
}

// ---- passes ------------------------------------------------------------

void Engine::Execute(float deltaTime) {
    // Raised before the systems run, so a call they request carries this frame's number and
    // RunDelayedCalls adds no time to it yet.
    ++_frameSerial;
    BeginPass();
    Scenario::Execute();
    EndPass();
    RunDelayedCalls(deltaTime);
}

void Engine::ExecuteFixed() {
    BeginPass();
    Scenario::ExecuteFixed();
    EndPass();
}

void Engine::Initialize() {
    BeginPass();
    Scenario::Initialize();
    EndPass();
}

void Engine::Deinitialize() {
    BeginPass();
    Scenario::Deinitialize();
    EndPass();
}

void Engine::Cleanup() {
    BeginPass();
    Scenario::Cleanup();
    EndPass();
}

void Engine::BeginPass() {
    // Only the outermost pass frees retired nodes; doing it in a nested one would destroy nodes
    // that a loop in the outer pass may still be reading.
    if (_enginePassDepth++ == 0) {
        for (NodeListBase* list : _listsInCreationOrder) {
            list->ReleaseRetired();
        }
    }
}

void Engine::EndPass() {
    if (--_enginePassDepth > 0) {
        return;
    }
    // Node-list handlers may change entities again; those apply at once now.
    std::vector<EntityOp> ops;
    // The queue is emptied before the replay because a handler may run a pass of its own, which
    // would append to or replay _heldEntityOps while this loop walks it.
    ops.swap(_heldEntityOps);
    for (EntityOp& op : ops) {
        if (!op.add) {
            ApplyRemove(op.key);
        } else if (GameObject* object = op.object.Get()) {
            ApplyAdd(*object);
        }
    }
}

// ---- entities ----------------------------------------------------------

void Engine::AddEntity(GameObject& entity) {
    if (!entity.IsAlive()) {
        return;
    }
    if (_enginePassDepth > 0) {
        _heldEntityOps.push_back({true, Ref<GameObject>(&entity), &entity});
        return;
    }
    ApplyAdd(entity);
}

void Engine::RemoveEntity(GameObject& entity) {
    if (_enginePassDepth > 0) {
        _heldEntityOps.push_back({false, Ref<GameObject>(), &entity});
        return;
    }
    ApplyRemove(&entity);
}

void Engine::AddEntitiesUnder(GameObject& root) {
    for (const Ref<GameObject>& object : Subtree(root)) {
        // A handler run for an earlier object may have destroyed this one.
        if (GameObject* live = object.Get()) {
            AddEntity(*live);
        }
    }
}

void Engine::RemoveEntitiesUnder(GameObject& root) {
    for (const Ref<GameObject>& object : Subtree(root)) {
        if (GameObject* live = object.Get()) {
            RemoveEntity(*live);
        }
    }
}

// Taken before any change: node-list handlers may create or destroy objects
// in the tree while it is being registered.
std::vector<Ref<GameObject>> Engine::Subtree(GameObject& root) {
    std::vector<Ref<GameObject>> out;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        out.emplace_back(object);
        const auto& children = object->children();
        // Children are pushed last to first so that the first is popped next: a root with children
        // A and B gives root, A, everything below A, then B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    return out;
}

void Engine::ForEachList(const std::function<void(NodeListBase&)>& visit) {
    for (std::size_t i = 0; i < _listsInCreationOrder.size(); ++i) {
        visit(*_listsInCreationOrder[i]);
    }
}

bool Engine::HasEntity(const GameObject& entity) const {
    return _entities.contains(&entity);
}

std::size_t Engine::EntityCount() const {
    return _entities.size();
}

void Engine::ApplyAdd(GameObject& entity) {
    // Only a first add takes an order number and counts towards its world; a repeated add goes
    // straight to the lists, which rebind, create or drop nodes.
    if (!_entities.contains(&entity)) {
        World& world = entity.world();
        _entities.emplace(&entity, EntityRecord{_nextEntityOrder++, &world});
        HookWorld(world);
    }
    ForEachList([&](NodeListBase& list) { list.Consider(entity); });
}

void Engine::ApplyRemove(const GameObject* entity) {
    auto it = _entities.find(entity);
    if (it == _entities.end()) {
        return;
    }
    World* world = it->second.world;
    // Erased before the lists drop their nodes, so removal handlers already see HasEntity return
    // false. The world pointer is copied first because the record dies here.
    _entities.erase(it);
    ForEachList([&](NodeListBase& list) { list.Drop(entity); });
    auto hook = _worlds.find(world);
    if (hook != _worlds.end() && --hook->second.entities == 0) {
        UnhookWorld(world);
    }
}

// The engine follows a world only while it holds entities of it: a world is
// torn down by destroying its objects, which empties that count before the
// world itself goes, so the engine never unsubscribes from a dead world.
void Engine::HookWorld(World& world) {
    // The count starts at 0 for a new world and is raised below for new and known worlds alike,
    // once per entity.
    auto [it, inserted] = _worlds.try_emplace(&world, WorldHook{0, 0});
    if (inserted) {
        it->second.subscription = world.OnObjectDestroying().Subscribe([this](GameObject& object) {
            // The event reports objects of the world that were never entities too. During a pass
            // the removal is queued like any other.
            if (HasEntity(object)) {
                RemoveEntity(object);
            }
        });
    }
    ++it->second.entities;
}

void Engine::UnhookWorld(World* world) {
    auto it = _worlds.find(world);
    if (it == _worlds.end()) {
        return;
    }
    world->OnObjectDestroying().Unsubscribe(it->second.subscription);
    _worlds.erase(it);
}

void Engine::FillNewList(NodeListBase& list) {
    std::vector<std::pair<std::uint64_t, const GameObject*>> ordered;
    ordered.reserve(_entities.size());
    for (const auto& [entity, record] : _entities) {
        ordered.emplace_back(record.order, entity);
    }
    // The map has no defined order, so the numbers given on adding decide: entities numbered 7, 2
    // and 5 are considered as 2, 5, 7, matching lists that existed all along.
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [order, entity] : ordered) {
        list.Consider(const_cast<GameObject&>(*entity));
    }
}

// ---- delayed calls -----------------------------------------------------

DelayedCallHandle Engine::DelayedCall(float seconds, std::function<void()> callback) {
    auto state = std::make_shared<DelayedCallHandle::State>();
    _calls.push_back(std::make_shared<PendingCall>(
        PendingCall{static_cast<double>(seconds), 0.0, _frameSerial, std::move(callback), state}));
    return DelayedCallHandle(std::move(state));
}

// Finished and cancelled calls can stay in _calls until the next sweep, so they are filtered out
// here.
std::size_t Engine::PendingDelayedCallCount() const {
    return static_cast<std::size_t>(std::count_if(
        _calls.begin(), _calls.end(), [](const auto& c) { return !c->state->cancelled && !c->state->done; }));
}

void Engine::RunDelayedCalls(float deltaTime) {
    // Calls requested by these callbacks wait for a later frame.
    const std::size_t count = _calls.size();
    ++_delayedCallDepth;
    for (std::size_t i = 0; i < count && i < _calls.size(); ++i) {
        // Shares ownership of the entry, since a callback that requests another call can
        // reallocate _calls.
        std::shared_ptr<PendingCall> call = _calls[i];
        if (call->state->cancelled || call->state->done) {
            continue;
        }
        // A 0.5 s call requested in frame 10 gains nothing there; with frames of 0.2 s it reaches
        // 0.2 in frame 11, 0.4 in frame 12 and 0.6 in frame 13, where it runs.
        if (call->requestedInFrame < _frameSerial) {
            call->elapsed += deltaTime;
        }
        if (!WaitReached(call->elapsed, call->seconds)) {
            continue;
        }
        // Set before the callback runs, so a frame pass started inside it skips this call, and its
        // handle no longer reports it as pending.
        call->state->done = true;
        std::function<void()> callback = std::move(call->callback);
        try {
            if (callback) {
                callback();
            }
        } catch (const std::exception& e) {
            log::Error(std::string("[ecs] delayed call: ") + e.what());
        } catch (...) {
            log::Error("[ecs] delayed call: unknown exception");
        }
    }
    // A callback that runs a frame pass itself must not have the list shrink under this loop.
    if (--_delayedCallDepth == 0) {
        std::erase_if(_calls, [](const auto& c) { return c->state->cancelled || c->state->done; });
    }
}

}  // namespace engine::ecs
