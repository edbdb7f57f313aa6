/*
 * Turns haptic requests into SDL rumble calls on one device chosen by Open. Play looks up a
 * pattern and PlayTransient uses the caller's values; both end in Rumble, which prefers _haptic
 * and falls back to _controller. With neither, Rumble does nothing. Failures are logged and not
 * passed to the caller.
 */
#include "engine/haptics/SdlHaptics.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::haptics {

namespace {

struct Pattern {
    float strength;   // 0..1
    float sharpness;  // 0: the heavy low motor only, 1: the light high one only
    unsigned milliseconds;
};

Pattern PatternOf(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0.25f, 0.9f, 12};
        case HapticType::Success:
            return {0.5f, 0.6f, 40};
        case HapticType::Warning:
            return {0.6f, 0.4f, 60};
        case HapticType::Failure:
            return {0.8f, 0.3f, 90};
        case HapticType::LightImpact:
            return {0.35f, 0.7f, 18};
        case HapticType::MediumImpact:
            return {0.6f, 0.5f, 28};
        case HapticType::HeavyImpact:
            return {0.9f, 0.3f, 40};
        case HapticType::Rigid:
            return {0.8f, 1.0f, 14};
        case HapticType::Soft:
            return {0.4f, 0.1f, 45};
    }
    // Reached only by a value outside the enumerators, as a cast can produce.
    return {0.3f, 0.5f, 15};
}

// SDL may return a null name, and a std::string must not be built from null.
std::string NameOr(const char* name) {
    return name != nullptr ? name : "an unnamed device";
}

}  // namespace

std::unique_ptr<SdlHaptics> SdlHaptics::Open() {
    std::unique_ptr<SdlHaptics> device(new SdlHaptics());
    // When this fails the caller still gets an object, one that has no device and whose destructor
    // leaves the subsystems alone.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) {
        log::Info(std::string("Haptics: not available (") + SDL_GetError() + ")");
        return device;
    }
    device->_initialised = true;
    for (int i = 0; i < SDL_NumHaptics() && device->_haptic == nullptr; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        // Rumble has to be initialised before it can be played, so a device counts only if that
        // succeeds too. One that fails either test is closed again below, and the search goes on.
        if (haptic != nullptr && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(haptic) == 0) {
            device->_haptic = haptic;
            log::Info(std::string("Haptics: rumble on ") + NameOr(SDL_HapticName(i)));
        } else if (haptic != nullptr) {
            SDL_HapticClose(haptic);
        }
    }
    // Controllers are tried only when no haptic device was found, so at most one of the two
    // pointers is set.
    for (int i = 0; i < SDL_NumJoysticks() && device->_haptic == nullptr && device->_controller == nullptr;
         ++i) {
        if (SDL_IsGameController(i) != SDL_TRUE) {
            continue;
        }
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad != nullptr && SDL_GameControllerHasRumble(pad) == SDL_TRUE) {
            device->_controller = pad;
            log::Info(std::string("Haptics: rumble on game controller ") +
                      NameOr(SDL_GameControllerName(pad)));
        } else if (pad != nullptr) {
            SDL_GameControllerClose(pad);
        }
    }
    if (!device->IsSupported()) {
        log::Info("Haptics: no device with rumble");
    }
    return device;
}

SdlHaptics::~SdlHaptics() {
    // The devices are closed before the subsystems they belong to are shut down.
    if (_haptic != nullptr) {
        SDL_HapticClose(_haptic);
    }
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
    }
    if (_initialised) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    }
}

void SdlHaptics::Rumble(float strength, float sharpness, unsigned milliseconds) {
    // The clamps also keep the products below within the 16 bits of a motor value.
    strength = std::clamp(strength, 0.0f, 1.0f);
    sharpness = std::clamp(sharpness, 0.0f, 1.0f);
    if (_haptic != nullptr) {
        // SDL's simple rumble takes one strength, so sharpness has no effect on this path.
        if (SDL_HapticRumblePlay(_haptic, strength, milliseconds) != 0) {
            log::Warning(std::string("Haptics: rumble failed: ") + SDL_GetError());
        }
        return;
    }
    if (_controller != nullptr) {
        // Sharpness splits the strength between the two motors: HeavyImpact, with 0.9 and 0.3,
        // gives low 41287 (65535 * 0.9 * 0.7) and high 17694 (65535 * 0.9 * 0.3).
        const auto low = static_cast<Uint16>(0xFFFF * strength * (1.0f - sharpness));
        const auto high = static_cast<Uint16>(0xFFFF * strength * sharpness);
        if (SDL_GameControllerRumble(_controller, low, high, milliseconds) != 0) {
            log::Warning(std::string("Haptics: rumble failed: ") + SDL_GetError());
        }
    }
}

void SdlHaptics::Play(HapticType type) {
    const Pattern p = PatternOf(type);
    Rumble(p.strength, p.sharpness, p.milliseconds);
}

void SdlHaptics::PlayTransient(float intensity, float sharpness) {
    Rumble(intensity, sharpness, 20);
}

}  // namespace engine::haptics
