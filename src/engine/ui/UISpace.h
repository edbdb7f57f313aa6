#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/UIRect.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class UIRoot;

// Conversions between the spaces of UI objects.
namespace space {

// A point of one object's local plane in another's.
glm::vec2 Convert(const Transform& from, glm::vec2 point, const Transform* to);
// Bounding rectangle of from's rect in to's space (null: world).
UIRect ConvertRect(const Transform& from, const UIRect& rect, const Transform* to);
// The rectangle an object offers as an anchor target, in its own space: a
// widget's rect, the UI root's screen, or an empty rect at its origin.
UIRect TargetRect(const GameObject& target);
// The UI root above (or on) an object.
UIRoot* FindRoot(const GameObject& object);

}  // namespace space
}  // namespace engine::ui
