#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace duskveil {

// Shows or hides a part of a view at once, by its object; a part the template left out is
// skipped.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) {
        p->gameObject().SetActive(shown);
    }
}

}  // namespace duskveil
