// Collision shapes as scenes author them, in pixels. A shape is a plain value;
// the body it is attached to turns it into Box2D fixtures and query geometry.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"

#include <vector>

namespace ff {

struct Shape2D {
    enum Kind { NONE, RECTANGLE, CIRCLE, CAPSULE, CONVEX_POLYGON, SEGMENT };

    Kind kind = NONE;
    Vector2 size;                 // rectangle: full width and height, centred
    double radius = 0;            // circle, capsule
    double height = 0;            // capsule: full height with both caps, upright
    std::vector<Vector2> points;  // convex polygon (any order); segment: its two ends

    static Shape2D rectangle(Vector2 size);
    static Shape2D circle(double radius);
    static Shape2D capsule(double radius, double height);
    static Shape2D convex_polygon(std::vector<Vector2> points);
    static Shape2D segment(Vector2 a, Vector2 b);

    // Why the shape can't be built, or empty when it can.
    String invalid_reason() const;
};

}  // namespace ff
