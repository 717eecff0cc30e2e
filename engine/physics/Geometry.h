// Query geometry shared by the mover, areas, rays and direct queries: every
// shape is a convex core of up to 8 points plus a radius (a box has radius 0,
// a circle is one point, a capsule a segment with a radius), in pixels.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

namespace ff::physics {

constexpr double PX_PER_M = 32.0;
inline b2Vec2 to_m(Vector2 px) { return {float(px.x / PX_PER_M), float(px.y / PX_PER_M)}; }
inline Vector2 to_px(const b2Vec2& m) { return {double(m.x) * PX_PER_M, double(m.y) * PX_PER_M}; }

struct Convex {
    b2Vec2 p[b2_maxPolygonVertices];
    int count = 0;
    float radius = 0;

    b2DistanceProxy proxy(float extra_radius = 0) const;
    // Axis-aligned bounds, radius included.
    void bounds(b2Vec2& lo, b2Vec2& hi) const;
};

// Builds the core of `shape` placed by `xf` (shape to target frame). Points
// are hulled; false when the shape is not valid.
bool make_convex(const Shape2D& shape, const Transform2D& xf, Convex& out);
// `c` moved by rotation `angle` then `offset`.
Convex transformed(const Convex& c, double angle, Vector2 offset);

// Signed distance from A to B (negative: depth of overlap) and the unit
// normal pointing from A toward B.
struct Separation {
    double distance = 0;
    Vector2 normal;
    Vector2 point;  // on A's surface
};
Separation separation(const Convex& a, const Convex& b);
bool overlaps(const Convex& a, const Convex& b);

// B swept by `motion` against a resting A, B grown by `skin`: the fraction
// of the motion until the gap is `skin`, and the normal from A toward B.
// False on a miss; a start already within the gap is reported by the caller.
struct CastHit {
    double fraction = 1;
    Vector2 normal;
    Vector2 point;
};
bool cast(const Convex& a, const Convex& b, Vector2 motion, double skin, CastHit& out);

}  // namespace ff::physics
