#pragma once

#include <memory>

#include "engine/haptics/HapticsDevice.h"

struct _SDL_Haptic;
struct _SDL_GameController;

namespace engine::haptics {

// Vibration through SDL: the first haptic device with rumble (a phone's motor, a force-feedback
// stick) or, failing that, the first game controller that can rumble. Each haptic type is a
// short rumble of its own strength, length and motor balance. The devices are looked for once,
// when it is opened; with none, IsSupported() is false.
class SdlHaptics : public HapticsDevice {
  public:
    static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool IsSupported() const override { return _haptic != nullptr || _controller != nullptr; }
    void Play(HapticType type) override;
    void PlayTransient(float intensity, float sharpness) override;

  private:
    SdlHaptics() = default;
    void Rumble(float strength, float sharpness, unsigned milliseconds);

    _SDL_Haptic* _haptic = nullptr;
    _SDL_GameController* _controller = nullptr;
    bool _initialised = false;
};

}  // namespace engine::haptics
