#pragma once

#include <memory>

#include "engine/haptics/HapticType.h"

namespace engine::haptics {

// What the game can ask of the device's vibration motor. A device without one reports
// IsSupported() false and plays nothing.
class HapticsDevice {
  public:
    virtual ~HapticsDevice() = default;

    virtual bool IsSupported() const = 0;
    virtual void Play(HapticType type) = 0;
    // One short tap; both values 0..1 (sharpness leans towards the high-frequency motor).
    virtual void PlayTransient(float intensity, float sharpness) = 0;
};

// No motor: headless runs, tests, desktops without a pad.
class NoHaptics : public HapticsDevice {
  public:
    bool IsSupported() const override { return false; }
    void Play(HapticType) override {}
    void PlayTransient(float, float) override {}
};

}  // namespace engine::haptics
