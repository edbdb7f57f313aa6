#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/gameplay/hero/HeroAnimEventType.h"

namespace duskveil {

// Sits next to the hero model's Animator and turns the clips' event handlers ("OnKnifeKill",
// "OnKnifeAnimationEnd", "OnShootBullet", "OnShootAnimEnd") into one typed event.
class HeroAnimController : public engine::Component {
  public:
    static constexpr std::string_view kKnifeKill = "OnKnifeKill";
    static constexpr std::string_view kKnifeAnimationEnd = "OnKnifeAnimationEnd";
    static constexpr std::string_view kShootBullet = "OnShootBullet";
    static constexpr std::string_view kShootAnimEnd = "OnShootAnimEnd";

    engine::Event<HeroAnimEventType> OnAnimEvent;

    void OnKnifeKill() { OnAnimEvent.Raise(HeroAnimEventType::KNIFE_KILL_FRAME); }
    void OnKnifeAnimationEnd() { OnAnimEvent.Raise(HeroAnimEventType::KNIFE_ANIM_END); }
    void OnShootBullet() { OnAnimEvent.Raise(HeroAnimEventType::SHOOT_BULLET); }
    void OnShootAnimEnd() { OnAnimEvent.Raise(HeroAnimEventType::SHOOT_ANIM_END); }

    bool OnMessage(std::string_view name) override;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
