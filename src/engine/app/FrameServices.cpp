/*
 * Fills in the touch, screen and audio services a world lacks and keeps those it already has, so a
 * caller can install its own first.
 */
#include "engine/app/FrameServices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"

namespace engine {

void AddFrameServices(World& world, const AppOptions& options, bool silentAudio) {
    if (world.GetService<TouchInput>() == nullptr) {
        world.AddService<TouchInput>();
    }
    if (world.GetService<Screen>() == nullptr) {
        world.AddService<Screen>(options.windowSize.x, options.windowSize.y);
    }
    // Applies to a Screen that was already there too, not only to one added here.
    if (options.safeAreaOverride) {
        world.GetService<Screen>()->SetSafeArea(*options.safeAreaOverride);
    }
    if (world.GetService<AudioSystem>() == nullptr) {
        world.AddService<AudioSystem>(AudioOptions{.silent = silentAudio});
    }
}

}  // namespace engine
