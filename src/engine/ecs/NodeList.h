#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ecs/Node.h"

namespace engine::ecs {

class Engine;

// What the engine needs of a node list without knowing its node type.
class NodeListBase {
  public:
    virtual ~NodeListBase() = default;

  private:
    friend class Engine;

    // Adds a node when the entity matches and has none, rebinds it when it
    // has one, removes it when it no longer matches (a component is gone).
    virtual void Consider(GameObject& entity) = 0;
    // The entity pointer is used as a key only: the object may already be gone.
    virtual void Drop(const GameObject* entity) = 0;
    virtual void ReleaseRetired() = 0;
};

template <class NodeT>
concept NodeType = std::derived_from<NodeT, NodeBase> && std::default_initializable<NodeT> &&
    requires(const GameObject& entity) {
    { NodeT::Matches(entity) } -> std::same_as<bool>;
};

// The nodes of one node type: one per engine entity that has all its
// components, in the order the entities were added. Nodes keep their address
// for as long as they are in the list, so they can serve as map keys.
//
// Iteration goes by index and is checked against the current size, so it
// never reads past the end if nodes are removed meanwhile. Inside engine
// passes entity changes are held back until the pass ends (see Engine), which
// makes iteration exact there. A removed node is destroyed only when the
// engine's next pass begins, so a loop may still read the node whose entity
// it has just removed.
template <class NodeT>
class NodeList final : public NodeListBase {
    static_assert(NodeType<NodeT>, "node types derive from ecs::Node<Components...>");

  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = NodeT;
        using difference_type = std::ptrdiff_t;
        using pointer = NodeT*;
        using reference = NodeT&;

        Iterator() = default;
        Iterator(const NodeList* list, std::size_t index) : _list(list), _index(index) {}

        NodeT& operator*() const { return (*_list)[_index]; }
        NodeT* operator->() const { return &(*_list)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++_index;
            return old;
        }
        // Every position at or past the end equals end().
        bool operator==(const Iterator& other) const {
            return AtEnd() == other.AtEnd() && (AtEnd() || _index == other._index);
        }

      private:
        bool AtEnd() const { return _list == nullptr || _index >= _list->Count(); }

        const NodeList* _list = nullptr;
        std::size_t _index = 0;
    };

    std::size_t Count() const { return _nodes.size(); }
    bool Empty() const { return _nodes.empty(); }
    NodeT& operator[](std::size_t index) const { return *_nodes[index]; }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _nodes.size()); }

    // The node of an entity, or nullptr when the entity has none in this list.
    NodeT* Find(const GameObject& entity) const {
        auto it = _byEntity.find(&entity);
        return it == _byEntity.end() ? nullptr : it->second;
    }

    // Raised after a node joins the list / after it has left it (the node is
    // still readable in the handler).
    Event<NodeT&>& OnNodeAdded() { return _onNodeAdded; }
    Event<NodeT&>& OnNodeRemoved() { return _onNodeRemoved; }

  private:
    void Consider(GameObject& entity) override {
        const bool has = _byEntity.contains(&entity);
        const bool matches = NodeT::Matches(entity);
        if (matches && !has) {
            auto node = std::make_unique<NodeT>();
            node->Bind(entity);
            NodeT& ref = *node;
            _nodes.push_back(std::move(node));
            _byEntity.emplace(&entity, &ref);
            _onNodeAdded.Raise(ref);
        } else if (matches) {
            // Still a member; a component may have been replaced since.
            _byEntity.at(&entity)->Bind(entity);
        } else if (has) {
            Drop(&entity);
        }
    }

    void Drop(const GameObject* entity) override {
        auto found = _byEntity.find(entity);
        if (found == _byEntity.end()) {
            return;
        }
        NodeT* node = found->second;
        _byEntity.erase(found);
        auto it =
            std::find_if(_nodes.begin(), _nodes.end(), [node](const auto& n) { return n.get() == node; });
        _retired.push_back(std::move(*it));
        _nodes.erase(it);
        _onNodeRemoved.Raise(*node);
    }

    void ReleaseRetired() override { _retired.clear(); }

    std::vector<std::unique_ptr<NodeT>> _nodes;
    std::unordered_map<const GameObject*, NodeT*> _byEntity;
    std::vector<std::unique_ptr<NodeT>> _retired;
    Event<NodeT&> _onNodeAdded;
    Event<NodeT&> _onNodeRemoved;
};

}  // namespace engine::ecs
