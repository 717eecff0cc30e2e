// The screen-exit notifier in a real tree: it reports each crossing of the
// view's edge once, by the current camera's view.
#include "engine/render/Camera2D.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "tests/support/Headless.h"

namespace ff::test {
namespace {

class VisibilityNotifierTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        notifier_ = root()->add_new<VisibilityNotifier2D>("Notifier", Rect2(-10, -10, 20, 20));
        notifier_->set_position({100, 100});
        notifier_->signal_screen_entered.connect(notifier_, [this] { ++entered_; });
        notifier_->signal_screen_exited.connect(notifier_, [this] { ++exited_; });
    }
    VisibilityNotifier2D* notifier_ = nullptr;
    int entered_ = 0;
    int exited_ = 0;
};

TEST_F(VisibilityNotifierTest, ReportsEachCrossingOnce) {
    run_frames(2);
    EXPECT_TRUE(notifier_->is_on_screen());
    EXPECT_EQ(entered_, 1);
    notifier_->set_position({3000, 100});
    run_frames(3);
    EXPECT_EQ(exited_, 1);
    EXPECT_FALSE(notifier_->is_on_screen());
    // Its rectangle still overlapping the edge counts as on screen.
    notifier_->set_position({1285, 100});
    run_frames(1);
    EXPECT_EQ(entered_, 2);
}

TEST_F(VisibilityNotifierTest, FollowsTheCurrentCamera) {
    run_frames(1);
    auto* camera = root()->add_new<Camera2D>("Camera");
    camera->set_position({5000, 100});
    camera->make_current();
    run_frames(1);
    EXPECT_EQ(exited_, 1);
    notifier_->set_position({5000, 100});
    run_frames(1);
    EXPECT_EQ(entered_, 2);
}

}  // namespace
}  // namespace ff::test
