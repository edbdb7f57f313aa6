#pragma once

#include "engine/app/AppOptions.h"

namespace engine {

class World;

// Adds the platform's frame services that the world does not have yet:
// TouchInput, Screen (sized from the options) and AudioSystem.
void AddFrameServices(World& world, const AppOptions& options, bool silentAudio);

}  // namespace engine
