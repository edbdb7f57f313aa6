#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/NodeList.h"
#include "engine/ecs/System.h"
#include "game/frame/A.h"
#include "game/frame/Game.h"
#include "game/frame/IController.h"
#include "game/ui/screens/FlyingItem.h"

namespace duskveil {

// What the flying coins and the flying keys share: a pool of items made in advance in the scene
// panel TView (found by its object's name), bursts of them started from one point towards
// another, each item an engine entity while it flies, and one completion callback for the
// latest burst. TItem is the item component (a FlyingItem), TNode its node type.
//
// The concrete controllers name their view and raise their own events in the two hooks.
template <class TItem, class TNode, class TView>
class FlyingItemsController : public engine::ecs::System, public IController {
  public:
    void AddedToEngine(engine::ecs::Engine& engine) override {
        if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
            _game = injector->Resolve<duskveil::Game>();
        }
        _engine = &engine;
        engine::GameObject* object =
            _game != nullptr ? _game->gameObject().world().FindIncludingInactive(TView::kObjectName)
                             : nullptr;
        TView* view = object != nullptr ? object->GetComponent<TView>() : nullptr;
        A::Assert(view == nullptr, std::string("`") + TView::kObjectName + "` is not found!");
        _view = view;
        _nodes = &engine.GetNodeList<TNode>();
        FillPool();
    }

    void RemovedFromEngine(engine::ecs::Engine& engine) override {
        for (const engine::Ref<TItem>& item : _pool) {
            if (TItem* i = item.Get()) {
                engine.RemoveEntity(i->gameObject());
                i->gameObject().world().Destroy(i->gameObject());
            }
        }
        _pool.clear();
        _nodes = nullptr;
        _engine = nullptr;
    }

    void ShowView() override {}
    void HideView() override {}
    void Release() override {}

    // One frame of every item in flight, newest first.
    void Execute() override {
        if (_nodes == nullptr || _game == nullptr) {
            return;
        }
        const float dt = _game->gameObject().world().time().deltaTime;
        for (std::size_t i = _nodes->Count(); i-- > 0;) {
            TItem* item = (*_nodes)[i].template Get<TItem>();
            if (item == nullptr || item->IsFree) {
                continue;
            }
            item->UpdateLogic(dt);
            if (item->CurrentState == FlyingItemState::Spawn && item->PrevState != FlyingItemState::Spawn) {
                OnItemSpawned();
            }
            item->PrevState = item->CurrentState;
            if (item->CurrentState == FlyingItemState::Finish) {
                Arrive(*item);
            }
        }
    }

    // Bursts aAmount items from aSpawnPos to aTargetPos (local to the panel). The count of the
    // burst replaces the one under way, so the completion follows the latest burst.
    void Spawn(int aAmount, glm::vec3 aSpawnPos, glm::vec3 aTargetPos) {
        for (int i = 0; i < aAmount; ++i) {
            TItem* item = TakeFree();
            if (item == nullptr) {
                break;
            }
            item->Spawn(aSpawnPos, aTargetPos);
            if (_engine != nullptr) {
                _engine->AddEntity(item->gameObject());
            }
        }
        _spawnCount = aAmount;
    }

    void SetOnComplete(std::function<void()> callback) { _completeCallback.Set(std::move(callback)); }

    TView* View() const { return _view.Get(); }
    int PendingCount() const { return _spawnCount; }
    std::size_t PoolSize() const { return _pool.size(); }
    int FlyingCount() const { return _nodes != nullptr ? static_cast<int>(_nodes->Count()) : 0; }

  protected:
    virtual void OnItemSpawned() = 0;
    virtual void OnItemCollected() = 0;

  private:
    void FillPool() {
        const TView* view = _view.Get();
        if (view == nullptr) {
            return;
        }
        for (const auto& kind : view->Items()) {
            for (int i = 0; i < kind.quantity; ++i) {
                if (!MakeItem(kind.path)) {
                    break;
                }
            }
        }
    }

    TItem* MakeItem(const std::string& path) {
        TView* view = _view.Get();
        engine::GameObject* container =
            view == nullptr
                ? nullptr
                : (view->Container() != nullptr ? &view->Container()->gameObject() : &view->gameObject());
        if (container == nullptr) {
            return nullptr;
        }
        engine::GameObject* object = container->world().Instantiate(path, container);
        TItem* item = object != nullptr ? object->GetComponent<TItem>() : nullptr;
        A::Assert(item == nullptr, "Can't make a flying item from {0}", path);
        if (item == nullptr) {
            return nullptr;
        }
        object->SetActive(false);
        item->IsFree = true;
        _pool.emplace_back(item);
        return item;
    }

    // The first free item, or one more made from the first kind when all are flying.
    TItem* TakeFree() {
        for (const engine::Ref<TItem>& item : _pool) {
            if (TItem* i = item.Get(); i != nullptr && i->IsFree) {
                return i;
            }
        }
        const TView* view = _view.Get();
        if (view == nullptr || view->Items().empty()) {
            return nullptr;
        }
        return MakeItem(view->Items().front().path);
    }

    void Arrive(TItem& item) {
        item.Free();
        if (_engine != nullptr) {
            _engine->RemoveEntity(item.gameObject());
        }
        OnItemCollected();
        --_spawnCount;
        if (_spawnCount <= 0) {
            _completeCallback.Run();
        }
    }

    duskveil::Game* _game = nullptr;
    engine::ecs::Engine* _engine = nullptr;
    engine::Ref<TView> _view;
    engine::ecs::NodeList<TNode>* _nodes = nullptr;
    std::vector<engine::Ref<TItem>> _pool;
    engine::Callback<> _completeCallback;
    int _spawnCount = 0;
};

}  // namespace duskveil
