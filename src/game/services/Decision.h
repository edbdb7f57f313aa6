#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// One variant of an A/B test: RemoteConfig::GetDecision picks it by the test's remote value and
// the caller runs it. The base variant changes nothing.
class Decision : public engine::Component {
  public:
    virtual void Execute() {}

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
