#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace duskveil {

// Keeps a name plate as wide as its name: whenever the label's text changes length, the plate
// is scaled by the new length over the old.
class EnemyNameView : public engine::Component {
  public:
    engine::Ref<engine::ui::Label> label;
    engine::Ref<engine::ui::Widget> plate;

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::size_t _length = 0;
};

}  // namespace duskveil
