/*
 * Groups model parts under a skin key and switches whole groups on or off. Show only turns parts
 * on, so a change of skin needs HideAll first, or the previous skin's parts stay active.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace duskveil {

// The parts of a model by skin, for the skinnables: all hidden, then one skin's shown.
template <class SkinKey>
class SkinParts {
  public:
    void Add(const SkinKey& skin, engine::GameObject& part) { _parts[skin].emplace_back(&part); }
    void HideAll() const {
        for (const auto& [skin, parts] : _parts) {
            SetActive(parts, false);
        }
    }
    void Show(const SkinKey& skin) const {
        if (auto it = _parts.find(skin); it != _parts.end()) {
            SetActive(it->second, true);
        }
    }
    // The number of skins that have parts, not of parts: three parts under one skin count as 1.
    std::size_t Count() const { return _parts.size(); }

  private:
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& parts, bool active) {
        for (const auto& part : parts) {
            if (engine::GameObject* go = part.Get()) {
                go->SetActive(active);
            }
        }
    }

    std::map<SkinKey, std::vector<engine::Ref<engine::GameObject>>> _parts;
};

}  // namespace duskveil
