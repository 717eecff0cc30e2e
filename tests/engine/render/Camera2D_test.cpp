// The camera through a real tree: limits clamp the view, smoothing runs in
// game time, the view maps both ways, one current camera per tree.
#include "engine/render/Camera2D.h"
#include "engine/render/View.h"
#include "tests/support/Headless.h"

#include <cmath>

namespace ff::test {
namespace {

class CameraTest : public Headless {
protected:
    Camera2D* add_camera(Vector2 pos, Vector2 zoom = {1, 1}) {
        auto* cam = root()->add_new<Camera2D>("Camera");
        cam->set_position(pos);
        cam->set_zoom(zoom);
        cam->make_current();
        return cam;
    }
};

struct LimitCase {
    const char* what;
    Vector2 position, zoom;
    int left, top, right, bottom;
    Vector2 centre;
};

TEST_F(CameraTest, LimitsKeepTheVisibleRectInside) {
    const int N = Camera2D::NO_LIMIT;
    const LimitCase cases[] = {
        {"no limits", {100, 50}, {1, 1}, -N, -N, N, N, {100, 50}},
        {"left limit pushes right", {100, 300}, {1, 1}, 0, -N, N, N, {640, 300}},
        {"top limit pushes down", {0, 100}, {1, 1}, -N, 0, N, N, {0, 360}},
        {"right and bottom pull back", {1900, 990}, {1, 1}, 0, 0, 2000, 1000, {1360, 640}},
        {"zoom 2 shows twice the world", {100, 300}, {2, 2}, 0, 0, 5000, 5000, {1280, 720}},
        {"zoom 0.5 fits closer", {100, 300}, {0.5, 0.5}, 0, 0, 2000, 1000, {320, 300}},
        {"inside the limits: untouched", {1000, 500}, {1, 1}, 0, 0, 2000, 1000, {1000, 500}},
        {"narrower than the view: pinned left/top", {500, 500}, {1, 1}, 100, 200, 600, 400, {740, 560}},
        {"non-uniform zoom", {0, 0}, {2, 0.5}, 0, 0, 10000, 10000, {1280, 180}},
    };
    for (const LimitCase& c : cases) {
        Camera2D* cam = add_camera(c.position, c.zoom);
        cam->set_limit_left(c.left);
        cam->set_limit_top(c.top);
        cam->set_limit_right(c.right);
        cam->set_limit_bottom(c.bottom);
        run_frames(1);
        EXPECT_TRUE(cam->get_camera_screen_center().is_equal_approx(c.centre))
            << c.what << ": " << cam->get_camera_screen_center().x << ", " << cam->get_camera_screen_center().y;
        // The screen centre shows the clamped centre; the corners the visible rect.
        EXPECT_TRUE(screen_to_world(tree(), logical_size() / 2).is_equal_approx(c.centre)) << c.what;
        const Rect2 r = get_visible_world_rect(tree());
        EXPECT_TRUE(r.size.is_equal_approx(logical_size() * c.zoom)) << c.what;
        root()->remove_child(cam);
        delete cam;
    }
}

TEST_F(CameraTest, OffsetMovesTheViewBeforeTheLimits) {
    Camera2D* cam = add_camera({640, 360});
    cam->set_offset({-100, 50});
    cam->set_limit_left(0);
    EXPECT_TRUE(cam->get_camera_screen_center().is_equal_approx({640, 410}));
    EXPECT_TRUE(cam->get_camera_position().is_equal_approx({640, 360}));
}

TEST_F(CameraTest, SmoothingConvergesInGameTime) {
    Camera2D* cam = add_camera({0, 0});
    cam->set_smoothing_enabled(true);
    cam->set_smoothing_speed(5);
    run_frames(1);
    cam->set_position({1000, 0});
    run_frames(1);
    // 5 x 1/60 of the way.
    EXPECT_NEAR(cam->get_camera_screen_center().x, 1000 * 5.0 / 60, 1e-6);
    run_frames(120);
    EXPECT_NEAR(cam->get_camera_screen_center().x, 1000, 0.1);

    // At a fifth of the speed of time it takes five times the frames.
    auto frames_to_half = [&](double scale) {
        tree().set_time_scale(scale);
        cam->set_position({0, 0});
        cam->reset_smoothing();
        cam->set_position({1000, 0});
        int n = 0;
        while (cam->get_camera_screen_center().x < 500 && n < 10000) run_frames(1), ++n;
        return n;
    };
    const int normal = frames_to_half(1.0);
    const int slow = frames_to_half(0.2);
    EXPECT_NEAR(slow, normal * 5, 5);
}

TEST_F(CameraTest, ResetSmoothingJumpsToTheTarget) {
    Camera2D* cam = add_camera({0, 0});
    cam->set_smoothing_enabled(true);
    run_frames(1);
    cam->set_position({500, 200});
    cam->reset_smoothing();
    EXPECT_TRUE(cam->get_camera_screen_center().is_equal_approx({500, 200}));
}

TEST_F(CameraTest, ANonNumberTargetForAFrameDoesNotLoseTheSmoothedView) {
    Camera2D* cam = add_camera({100, 100});
    cam->set_smoothing_enabled(true);
    run_frames(1);
    cam->set_position({std::nan(""), 100});  // a script divided by zero once
    run_frames(1);
    cam->set_position({200, 100});
    run_frames(1);
    // The bad frame is passed over: smoothing goes on from where it was.
    EXPECT_NEAR(cam->get_camera_screen_center().x, 100 + 100 * 5.0 / 60, 1e-9);
}

TEST_F(CameraTest, TurnedZoomedOffsetViewInsideNarrowLimits) {
    Camera2D* cam = add_camera({500, 500}, {0.5, 0.8});
    cam->set_rotating(true);
    cam->set_rotation(-0.4);
    cam->set_offset({30, -20});
    // 640 x 576 of world in view; the limits are narrower across, wider down.
    cam->set_limit_left(100);
    cam->set_limit_right(600);
    cam->set_limit_top(0);
    cam->set_limit_bottom(2000);
    run_frames(1);
    const Vector2 centre(100 + 320, 480);
    EXPECT_TRUE(cam->get_camera_screen_center().is_equal_approx(centre)) << cam->get_camera_screen_center().x;
    EXPECT_TRUE(world_to_screen(tree(), centre).is_equal_approx(logical_size() / 2));
    // A world step right: turned against the camera, then magnified 1/zoom per screen axis.
    const Vector2 step = world_to_screen(tree(), centre + Vector2(1, 0)) - logical_size() / 2;
    EXPECT_TRUE(step.is_equal_approx({std::cos(0.4) / 0.5, std::sin(0.4) / 0.8})) << step.x << ", " << step.y;
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    Camera2D* cam = add_camera({300, -40}, {0.7, 0.7});
    cam->set_rotating(true);
    cam->set_rotation(0.3);
    run_frames(1);
    for (Vector2 w : {Vector2(0, 0), Vector2(300, -40), Vector2(-1234.5, 987.25)}) {
        EXPECT_TRUE(screen_to_world(tree(), world_to_screen(tree(), w)).is_equal_approx(w));
    }
    // The camera's target sits at the screen centre; zoom 0.7 shows 0.7 x the world.
    EXPECT_TRUE(world_to_screen(tree(), {300, -40}).is_equal_approx(logical_size() / 2));
    const Vector2 one_right = world_to_screen(tree(), {301, -40}) - logical_size() / 2;
    EXPECT_NEAR(one_right.length(), 1 / 0.7, 1e-9);
    // Rolled: a world step to the right goes up-right on screen when the camera turns clockwise.
    EXPECT_NEAR(one_right.angle(), -0.3, 1e-9);
}

TEST_F(CameraTest, WithoutACurrentCameraTheViewIsIdentity) {
    EXPECT_EQ(get_canvas_transform(tree()), Transform2D());
    auto* cam = add_camera({900, 900});
    EXPECT_NE(get_canvas_transform(tree()), Transform2D());
    cam->clear_current();
    EXPECT_EQ(get_canvas_transform(tree()), Transform2D());
}

TEST_F(CameraTest, OneCurrentCameraPerTreeAndTheFirstWins) {
    auto* a = root()->add_new<Camera2D>("A");
    auto* b = root()->add_new<Camera2D>("B");
    a->make_current();
    b->make_current();
    EXPECT_FALSE(a->is_current());
    EXPECT_EQ(get_current_camera(tree()), b);

    // Cameras flagged before entering: the first in tree order is used.
    auto* holder = new Node2D();
    auto* c = holder->add_new<Camera2D>("C");
    auto* d = holder->add_new<Camera2D>("D");
    c->make_current();
    d->make_current();
    b->clear_current();
    root()->add_child(holder);
    EXPECT_EQ(get_current_camera(tree()), c);
    // By name, as scripts set it.
    EXPECT_TRUE(a->set("current", Variant(true)));
    EXPECT_EQ(get_current_camera(tree()), a);
}

TEST_F(CameraTest, BadZoomIsRefused) {
    Camera2D* cam = add_camera({0, 0}, {0.8, 0.8});
    cam->set_zoom({0, 1});
    EXPECT_EQ(cam->get_zoom(), Vector2(0.8, 0.8));
    EXPECT_TRUE(log().contains("镜头缩放无效"));
}

}  // namespace
}  // namespace ff::test
