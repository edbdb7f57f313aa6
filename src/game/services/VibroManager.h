#pragma once

#include "engine/core/Component.h"
#include "game/services/HapticKind.h"

namespace engine::haptics {
class HapticsDevice;
}

namespace duskveil {

// The game's haptic feedback. One component in the start scene, reached as
// VibroManager::Current() once it has started (before its first frame there is none, and a
// haptic asked for then is simply not felt). Nothing is played on a device without haptics,
// when the component is switched off, or when the player turned vibration off in the settings.
class VibroManager : public engine::Component {
  public:
    // `device` belongs to the program's host and outlives the world.
    explicit VibroManager(engine::haptics::HapticsDevice& device);
    ~VibroManager() override;

    static VibroManager* Current();
    // Current()->Haptic(kind) when there is a manager.
    static void Play(HapticKind kind);

    bool isActive = true;
    bool debugLog = false;

    void Haptic(HapticKind kind);
    void TransientHaptic(float intensity, float sharpness);
    bool IsSupported() const;

  protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    bool Allowed() const;

    engine::haptics::HapticsDevice& _device;
    bool _supported = false;
    bool _isCurrent = false;
};

}  // namespace duskveil
