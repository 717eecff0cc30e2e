// A follower stands at its offset along its path: wrapped round a closed
// path, held at the ends of an open one.
#include "engine/scene/Path2D.h"
#include "tests/support/Headless.h"

using namespace ff;

namespace {
class Path2DTest : public test::Headless {};

TEST_F(Path2DTest, AFollowerStandsAtItsOffsetWrappedOnAClosedPathAndHeldOnAnOpenOne) {
    struct Case {
        bool closed;
        double offset;
        Vector2 at;
    };
    // A 10 x 4 box: 28 px round, 24 px open.
    const Case cases[] = {
        {true, 0, {0, 0}},   {true, 12, {10, 2}},  {true, 28, {0, 0}},  {true, -1, {0, 1}},
        {true, 57, {1, 0}},  {false, 26, {0, 4}},  {false, -3, {0, 0}}, {false, 17, {7, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.closed ? "closed " : "open ") << c.offset);
        auto* path = root()->add_new<Path2D>("Path");
        path->points = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
        path->closed = c.closed;
        auto* follower = path->add_new<PathFollow2D>("Follower");
        follower->set_offset(c.offset);
        EXPECT_NEAR(follower->get_position().x, c.at.x, 1e-9);
        EXPECT_NEAR(follower->get_position().y, c.at.y, 1e-9);
        path->free();
    }
    auto* empty = root()->add_new<Path2D>("Empty");
    auto* lost = empty->add_new<PathFollow2D>("Lost");
    lost->set_offset(5);
    EXPECT_EQ(lost->get_position(), Vector2());
}
}  // namespace
