#pragma once

namespace duskveil {

// What every UI controller offers the rest of the game. Controllers are also
// systems of the Menu scenario (they derive from engine::ecs::System as well).
class IController {
  public:
    virtual ~IController() = default;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    virtual void Release() = 0;
};

}  // namespace duskveil
