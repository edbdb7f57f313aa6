/*
 * Opens a chest once, when the tagged hero enters during play, and pays its coins in delayed
 * steps: sound first, then the coin flight, then the balance and the cash on the HUD. Separately,
 * the hero's IsInChestZone flag is raised on entry and lowered when the animation reports its end
 * through OnMessage.
 */
#include "game/gameplay/level_objects/Chest.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/physics/Collider.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/frame/Menu.h"
#include "game/gameplay/hero/HeroBuilder.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/level_objects/HudFlights.h"
#include "game/gameplay/level_objects/LevelObjectPlay.h"
#include "game/services/SoundCalls.h"
#include "game/ui/screens/InGameController.h"

namespace duskveil {

namespace {

HeroController* Hero(engine::World& world) {
    engine::GameObject* hero = world.FindWithTag(kHeroTag);
    return hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
}

// Null when there is no engine, no menu or no in-game screen in it; the coins are then paid
// without a HUD update.
InGameController* Hud() {
    engine::ecs::Engine* engine = engine::ecs::Engine::Current();
    Menu* menu = engine != nullptr ? engine->Get<Menu>() : nullptr;
    return menu != nullptr && menu->ContainsController<InGameController>()
               ? menu->GetController<InGameController>()
               : nullptr;
}

}  // namespace

void Chest::Awake() {
    if (Animator.Get() == nullptr) {
        Animator = gameObject().GetComponent<engine::Animator>();
    }
    if (engine::Animator* animator = Animator.Get()) {
        // Kept off so that the opening does not play until the hero enters.
        animator->SetEnabled(false);
    }
}

int Chest::CoinsChest() {
    const GameSettings* settings = GameSettings::Current();
    // Without settings a chest is worth 0 coins, and the opening still runs through.
    return settings != nullptr ? settings->MoneySettings.CoinsChest : 0;
}

void Chest::OnTriggerEnter(engine::Collider& other) {
    if (!LevelObjectPlay::IsPlaying() || _played || !other.gameObject().CompareTag(kHeroTag)) {
        return;
    }
    // Set first, so that entering again during the opening cannot pay twice.
    _played = true;
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetEnabled(true);
    }
    if (auto* hero = other.gameObject().GetComponent<HeroController>()) {
        // Leaving the zone does not lower this; Anim_OnChestAnimPlayed does.
        hero->IsInChestZone = true;
    }
    PlayCoinsAdding();
}

// The opening's later steps run through the engine's delayed calls, whose clock is the frames'
// game time. They hold what they need rather than the chest: coins the player saw revealed
// reach the balance even when the level is left or replayed before they land.
void Chest::After(float seconds, std::function<void()> step) {
    if (engine::ecs::Engine* engine = engine::ecs::Engine::Current()) {
        engine->DelayedCall(seconds, std::move(step));
    } else {
        // With no engine to keep time the step runs at once, inside this call, so the coins are
        // still paid.
        step();
    }
}

void Chest::PlayCoinsAdding() {
    engine::log::Info("[Chest] Opened: " + std::to_string(CoinsChest()) + " coins.");
    SoundCalls::Play("Reveal");
    // Copied now, because the chest may be gone when the flight starts.
    const glm::vec3 from = transform().position();
    After(kRevealToFlight, [from] { PlayUICoins(from); });
}

void Chest::PlayUICoins(const glm::vec3& from) {
    HudFlights::FlyCoins(CoinsChest(), from);
    // The balance waits for the flight to end, so the figure rises as the coins land.
    After(HudFlights::kFlightSeconds, [] { AddCoinsToBalance(); });
}

void Chest::AddCoinsToBalance() {
    // Read again from the settings here; the amount is not carried along from the opening.
    const int coins = CoinsChest();
    if (GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr) {
        data->UserGameProgressData.SetPrefsCoins(data->UserGameProgressData.PrefsCoins() + coins);
    }
    if (InGameController* hud = Hud()) {
        // Adds to the figure on the HUD instead of copying the balance: 50 shown and 20 in the
        // chest give 70.
        hud->SetCash(hud->Cash() + coins);
    }
}

void Chest::Anim_OnChestAnimPlayed() {
    // An animation event brings no collider, so the hero is looked up by tag.
    if (HeroController* hero = Hero(world())) {
        hero->IsInChestZone = false;
    }
}

bool Chest::OnMessage(std::string_view name) {
    if (name == kAnimPlayedEvent) {
        Anim_OnChestAnimPlayed();
        return true;
    }
    // False for any other name tells the caller that the message was not taken here.
    return false;
}

}  // namespace duskveil
