/*
 * Passes the game's haptic requests to the device when support and settings allow it. Start
 * publishes the component as the current manager, Play forwards to it, and OnDestroy or the
 * destructor withdraws it.
 */
#include "game/services/VibroManager.h"

#include "engine/haptics/HapticsDevice.h"
#include "game/data/GameSettings.h"
#include "game/frame/A.h"

namespace duskveil {

namespace {
VibroManager* gCurrent = nullptr;
}

VibroManager::VibroManager(engine::haptics::HapticsDevice& device) : _device(device) {}

VibroManager::~VibroManager() {
    // Covers a manager destroyed without OnDestroy; after OnDestroy the flag is already false.
    if (_isCurrent) {
        gCurrent = nullptr;
    }
}

VibroManager* VibroManager::Current() {
    return gCurrent;
}

void VibroManager::Play(HapticKind kind) {
    if (gCurrent != nullptr) {
        gCurrent->Haptic(kind);
    }
}

void VibroManager::Start() {
    // Allowed uses this stored answer, so before Start it refuses everything, while IsSupported
    // asks the device anew.
    _supported = _device.IsSupported();
    gCurrent = this;
    _isCurrent = true;
}

void VibroManager::OnDestroy() {
    if (_isCurrent) {
        gCurrent = nullptr;
        _isCurrent = false;
    }
}

bool VibroManager::IsSupported() const {
    return _device.IsSupported();
}

// The settings screen stores a vibration switch; it is honoured here, with the component's own
// switch and the device's support.
bool VibroManager::Allowed() const {
    // Without settings there is no player choice to honour, so device support alone decides.
    const GameSettings* settings = GameSettings::Current();
    return _supported && (settings == nullptr || settings->IsVibration);
}

void VibroManager::Haptic(HapticKind kind) {
    if (!isActive || !Allowed()) {
        return;
    }
    // A kind whose name the engine does not know is played as Selection.
    const auto type =
        engine::haptics::HapticTypeFromName(ToName(kind)).value_or(engine::haptics::HapticType::Selection);
    _device.Play(type);
    if (debugLog) {
        A::Log("Haptic: <b>{0}</b>", std::string(ToName(kind)));
    }
}

void VibroManager::TransientHaptic(float intensity, float sharpness) {
    if (Allowed()) {
        _device.PlayTransient(intensity, sharpness);
    }
}

}  // namespace duskveil
