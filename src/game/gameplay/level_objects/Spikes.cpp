#include "game/gameplay/level_objects/Spikes.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace duskveil {

// Disabled, the animator rests in its initial pose: the blades down in the plate.
void Spikes::Awake() {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetEnabled(false);
    }
    SpikesDelayPlay();
}

void Spikes::OnDisable() {
    _delay.Cancel();
}

void Spikes::SpikesDelayPlay() {
    _delay.Cancel();
    _delay = world().scheduler().After(
        DelayInSeconds, engine::Clock::Game, [this] { Strike(); }, this);
}

// The animation graph goes from "Empty" into the stroke while "PlaySpikes" holds; nothing ever
// sets it back, so each play of "Empty" is one stroke.
void Spikes::Strike() {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr) {
        return;
    }
    animator->SetEnabled(true);
    animator->SetBool(kPlaySpikes, true);
    animator->Play(kEmptyState, 0, 0.0f);
}

void Spikes::OnAnimEnd() {
    SpikesDelayPlay();
}

bool Spikes::OnMessage(std::string_view name) {
    if (name == kAnimEndEvent) {
        OnAnimEnd();
        return true;
    }
    return false;
}

}  // namespace duskveil
