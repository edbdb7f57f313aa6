#pragma once

#include <tuple>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ecs {

template <class NodeT>
class NodeList;

// What every node has, whatever its components: the entity it stands for.
class NodeBase {
  public:
    NodeBase() = default;
    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;
    virtual ~NodeBase() = default;

    // nullptr once the entity's object is destroyed.
    GameObject* entity() const { return _entity.Get(); }

  protected:
    Ref<GameObject> _entity;
};

// A node type names the components a system needs from an entity:
//
//   struct DeathNode : ecs::Node<Health, CharacterDeath> {};
//
// An entity yields a DeathNode when it has both components; the node list
// fills them in. Access is typed: node.Get<Health>(), or
// auto [health, death] = node.All(). The components are held through Ref, so
// a component destroyed on its own reads as nullptr rather than dangling;
// systems check for that and remove the entity.
template <class... Components>
class Node : public NodeBase {
    static_assert(sizeof...(Components) > 0, "a node needs at least one component");
    static_assert((std::is_base_of_v<Component, Components> && ...), "node properties are components");

  public:
    template <class C>
    C* Get() const {
        static_assert((std::is_same_v<C, Components> || ...), "this node type has no such component");
        return std::get<Ref<C>>(_components).Get();
    }

    std::tuple<Components*...> All() const { return {Get<Components>()...}; }

    // Whether an entity has every component this node type needs.
    static bool Matches(const GameObject& entity) {
        return ((entity.GetComponent<Components>() != nullptr) && ...);
    }

  private:
    template <class>
    friend class NodeList;

    void Bind(GameObject& entity) {
        _entity = Ref<GameObject>(&entity);
        _components = std::tuple<Ref<Components>...>(Ref<Components>(entity.GetComponent<Components>())...);
    }

    std::tuple<Ref<Components>...> _components;
};

}  // namespace engine::ecs
