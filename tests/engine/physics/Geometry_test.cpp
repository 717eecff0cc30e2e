// Overlap tests between convex shapes: unturned boxes and circles answer in
// closed form, other shapes through the exact separation; both must agree.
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

Convex circle(double radius, Vector2 at) {
    Convex c;
    EXPECT_TRUE(make_convex(Shape2D::circle(radius), Transform2D::from(0, at), c));
    return c;
}

Convex capsule(Vector2 at) {
    Convex c;
    EXPECT_TRUE(make_convex(Shape2D::capsule(5, 30), Transform2D::from(0, at), c));
    return c;
}

// A sight cone: its point at the origin, opening to the right.
Convex cone() {
    Convex c;
    EXPECT_TRUE(make_convex(Shape2D::convex_polygon({{0, 0}, {30, -20}, {30, 20}}), Transform2D(), c));
    return c;
}

TEST(GeometryOverlaps, ClosedFormsAgreeWithTheSeparation) {
    // Each moving shape against each target at the origin (a 20 px box, a
    // 10 px circle, a turned box, an upright capsule, a sight cone); the
    // places straddle edges, corners and rims.
    const Vector2 places[] = {{0, 0},   {14, 0}, {16, 0}, {0, -14}, {0, 16},  {13, 13}, {15, 15}, {-12, 9},
                              {19, 0},  {21, 0}, {0, 22}, {40, 40}, {-9, -9}, {25, -3}, {9, 24},  {10.5, 19}};
    const Convex targets[] = {box({20, 20}, {0, 0}), circle(10, {0, 0}), box({20, 20}, {0, 0}, 0.3),
                              capsule({0, 0}), cone()};
    for (const Convex& target : targets)
        for (const Vector2 at : places)
            for (const Convex& moving : {circle(6, at), capsule(at), box({12, 8}, at), box({12, 8}, at, 0.7)}) {
                SCOPED_TRACE(testing::Message() << moving.count << " points at " << at.x << "," << at.y
                                                << " against " << target.count << " points");
                const bool exact = separation(target, moving).distance < 0;
                EXPECT_EQ(overlaps(target, moving), exact);
                EXPECT_EQ(overlaps(moving, target), exact);
            }
}

TEST(GeometryOverlaps, ShapesWhoseBoundsDoNotMeetNeverOverlap) {
    const Convex turned = box({20, 20}, {0, 0}, M_PI / 4);  // reaches about 14.1 px out
    EXPECT_FALSE(overlaps(turned, capsule({40, 0})));
    EXPECT_TRUE(overlaps(turned, capsule({15, 0})));
    EXPECT_EQ(overlaps(turned, capsule({15, 0})), separation(turned, capsule({15, 0})).distance < 0);
}

}  // namespace
}  // namespace ff::physics
