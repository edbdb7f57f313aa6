#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// Keeps an object square to the main camera (signs over heads stay readable
// however their enemy turns).
class FaceCamera : public engine::Component {
  protected:
    void LateUpdate() override;
};

}  // namespace duskveil
