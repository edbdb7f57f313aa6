#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "engine/ecs/NodeList.h"
#include "engine/ecs/Scenario.h"

namespace engine {
class World;
}

namespace engine::ecs {

// The root scenario: runs the passes of every system below it, keeps the
// entities and their node lists, and runs delayed calls.
//
// One engine is current at a time (Current()): the newest one constructed,
// until it is destroyed.
//
// Entities are scene objects. Entity changes (AddEntity, RemoveEntity, and the
// removal that follows an entity's object being destroyed) made while any
// engine pass runs are held back and applied, in order, when the outermost
// pass ends; outside passes they apply at once. Node-list events are raised
// when a change applies. An entity's components are read when it is added; to
// pick up components added or destroyed later, add it again.
class Engine final : public Scenario {
  public:
    Engine();
    ~Engine() override;

    static Engine* Current();

    // ---- passes ---------------------------------------------------------
    // The frame pass: the systems' Execute in priority order, then the delayed
    // calls that are due. deltaTime is this frame's duration in seconds.
    void Execute(float deltaTime);
    void ExecuteFixed() override;
    void Initialize() override;
    void Deinitialize() override;
    void Cleanup() override;

    // ---- entities -------------------------------------------------------
    // Adding an entity that is already in re-reads its components.
    void AddEntity(GameObject& entity);
    void RemoveEntity(GameObject& entity);
    // root and every object below it, active or not, depth first, root first.
    void AddEntitiesUnder(GameObject& root);
    void RemoveEntitiesUnder(GameObject& root);
    bool HasEntity(const GameObject& entity) const;
    std::size_t EntityCount() const;

    // The node list of a node type, created on first use from the entities in
    // the engine. It lives as long as the engine.
    template <NodeType NodeT>
    NodeList<NodeT>& GetNodeList() {
        const std::type_index key(typeid(NodeT));
        auto it = _nodeLists.find(key);
        if (it == _nodeLists.end()) {
            auto list = std::make_unique<NodeList<NodeT>>();
            FillNewList(*list);
            _listsInCreationOrder.push_back(list.get());
            it = _nodeLists.emplace(key, std::move(list)).first;
        }
        return static_cast<NodeList<NodeT>&>(*it->second);
    }

    // ---- delayed calls --------------------------------------------------
    // Runs callback once, in the first frame pass at which the durations of
    // the frames begun after this request add up to seconds. Frame durations
    // count from the next frame on, so a call asked for during a frame pass
    // does not count that frame; a call of 0 s asked for by a system runs in
    // the same pass, after the systems.
    DelayedCallHandle DelayedCall(float seconds, std::function<void()> callback);
    std::size_t PendingDelayedCallCount() const;

  private:
    struct EntityRecord {
        std::uint64_t order;
        World* world;
    };
    struct EntityOp {
        bool add;
        Ref<GameObject> object;  // for additions: skipped if it died meanwhile
        const GameObject* key;   // for removals: identity only, may be dead
    };
    struct WorldHook {
        SubscriptionId subscription;
        std::size_t entities;
    };
    struct PendingCall {
        double seconds;
        double elapsed;
        std::uint64_t requestedInFrame;
        std::function<void()> callback;
        std::shared_ptr<DelayedCallHandle::State> state;
    };

    // A frame pass needs the frame duration; this one is not for callers.
    void Execute() override { Execute(0.0f); }

    void BeginPass();
    void EndPass();
    void ApplyAdd(GameObject& entity);
    void ApplyRemove(const GameObject* entity);
    void ForEachList(const std::function<void(NodeListBase&)>& visit);
    static std::vector<Ref<GameObject>> Subtree(GameObject& root);
    void HookWorld(World& world);
    void UnhookWorld(World* world);
    void FillNewList(NodeListBase& list);
    void RunDelayedCalls(float deltaTime);

    static Engine* _current;

    std::unordered_map<const GameObject*, EntityRecord> _entities;
    std::uint64_t _nextEntityOrder = 0;
    std::vector<EntityOp> _heldEntityOps;
    std::map<World*, WorldHook> _worlds;
    std::unordered_map<std::type_index, std::unique_ptr<NodeListBase>> _nodeLists;
    // Walked by index: node-list handlers may create lists while it is walked.
    std::vector<NodeListBase*> _listsInCreationOrder;
    int _enginePassDepth = 0;

    std::vector<std::shared_ptr<PendingCall>> _calls;
    std::uint64_t _frameSerial = 0;
    int _delayedCallDepth = 0;
};

}  // namespace engine::ecs
