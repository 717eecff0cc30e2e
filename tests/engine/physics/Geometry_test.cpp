// Overlap tests between convex shapes: unturned boxes answer from their
// bounds, turned ones through the exact separation; both must agree.
#include "engine/physics/Geometry.h"
#include "engine/physics/Shape2D.h"

#include <gtest/gtest.h>

namespace ff::physics {
namespace {

Convex box(Vector2 size, Vector2 at, double rotation = 0) {
    Convex c;
    EXPECT_TRUE(make_convex(Shape2D::rectangle(size), Transform2D::from(rotation, at), c));
    return c;
}

TEST(GeometryOverlaps, BoxesOverlapOnlyWhenTheyShareAnInterior) {
    struct Case { Vector2 at; double rotation; bool overlaps; };
    const Case cases[] = {
        {{30, 0}, 0, false},    // apart
        {{20, 0}, 0, false},    // sharing an edge
        {{19.5, 0}, 0, true},   // half a pixel in
        {{0, 0}, 0, true},      // one inside the other
        {{20, 20}, 0, false},   // corner to corner
        {{19, 19}, 0, true},    // a pixel past the corner
        {{23, 0}, M_PI / 4, true},   // a turned box's corner reaching in
        {{35, 0}, M_PI / 4, false},  // and staying out
    };
    const Convex a = box({20, 20}, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " turned " << c.rotation);
        const Convex b = box({20, 20}, c.at, c.rotation);
        EXPECT_EQ(overlaps(a, b), c.overlaps);
        EXPECT_EQ(overlaps(b, a), c.overlaps);
        EXPECT_EQ(separation(a, b).distance < 0, c.overlaps);
    }
}

}  // namespace
}  // namespace ff::physics
