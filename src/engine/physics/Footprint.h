#pragma once

#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/glm.hpp>

namespace engine {

// The floor-plane outline of a collider, in the frame of the simulation body
// it is attached to. Each collider kind projects its volume through a
// matrix from its local space to that body's frame (see Collider).
class Footprint {
  public:
    // The outline of a box (local centre and half extents) seen from above:
    // the convex hull of its eight projected corners, so a tilted box keeps
    // its true shadow.
    void AddBox(const glm::mat4& toBody, const glm::vec3& center, const glm::vec3& halfSize);
    // A disc around a local point; radius already in world units.
    void AddCircle(const glm::mat4& toBody, const glm::vec3& center, float radius);
    // A segment swept by a disc (two circles joined by a box); a segment
    // shorter than a few millimetres becomes one circle.
    void AddStadium(const glm::vec3& a, const glm::vec3& b, float radius);

    const std::vector<b2PolygonShape>& polygons() const { return _polygons; }
    const std::vector<b2CircleShape>& circles() const { return _circles; }

  private:
    void AddHull(std::vector<b2Vec2> points);

    std::vector<b2PolygonShape> _polygons;
    std::vector<b2CircleShape> _circles;
};

}  // namespace engine
