#pragma once
// Exact overlap of fixtures: touching counts, and Box2D's thin skin around polygons does not.
#include <box2d/b2_math.h>

class b2Fixture;

namespace engine::detail {

class ShapeOverlap {
public:
    static bool Fixtures(const b2Fixture& a, const b2Fixture& b);
    static bool Circle(b2Vec2 center, float radius, const b2Fixture& fixture);
};

}  // namespace engine::detail
