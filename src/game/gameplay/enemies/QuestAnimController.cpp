/*
 * Keeps an object's animator switched off from Awake until Play, then turns the "OnPlayed" message
 * into OnCompleteAnimation for listeners.
 */
#include "game/gameplay/enemies/QuestAnimController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace duskveil {

void QuestAnimController::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(false);
    }
}

void QuestAnimController::Play() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
    }
}

// True means the message was taken; other names return false and raise nothing.
bool QuestAnimController::OnMessage(std::string_view name) {
    if (name != "OnPlayed") {
        return false;
    }
    OnPlayed();
    return true;
}

}  // namespace duskveil
