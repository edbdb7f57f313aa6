#pragma once

namespace engine {

// Surface response shared by any number of colliders (held through
// std::shared_ptr). Edits reach every collider that shares the material at
// the next physics step; contacts already touching keep their mixed values.
// Two surfaces mix as the simulation does: friction by geometric mean,
// bounciness by the larger of the two.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  // 0 = no bounce, 1 = fully elastic
};

}  // namespace engine
