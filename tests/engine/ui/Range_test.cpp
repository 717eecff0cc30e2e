// Ranges clamp and step; bars and pictures fill the share the value says,
// counted in the pixels of a headless frame; sliders follow the pointer,
// the wheel and the ui actions.
#include "engine/input/InputEvent.h"
#include "engine/render/SolidTexture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureProgress.h"
#include "tests/support/Headless.h"

#include <cmath>
#include <limits>

namespace ff::test {
namespace {

const Rgba RED{255, 0, 0, 255};
const Rgba BLUE{0, 0, 255, 255};

// The settings of one range, the value handed to it and the value it should then hold.
struct RangeCase {
    const char* what;
    double min, max, step, page;
    bool rounded;
    double set, expected;
};

// A value is limited to the range, then moved to the nearest step counted from min, then limited
// again. With min 0.25 and step 0.5, 1.3 is 2.1 steps up, so 2 steps give 1.25. With step 4 and
// max 10, 11 becomes 10, which is 2.5 steps and rounds up to 12, so the end stops it at 10; 9.9 is
// 2.475 steps and gives 8. A halfway value goes up, as 35 to 40 shows.
TEST(Range, ClampsAndSteps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RangeCase cases[] = {
        {"inside", 0, 100, 1, 0, false, 42, 42},
        {"snapped down", 0, 100, 10, 0, false, 34, 30},
        {"snapped up", 0, 100, 10, 0, false, 35, 40},
        {"above max", 0, 100, 10, 0, false, 150, 100},
        {"below min", 0, 100, 10, 0, false, -5, 0},
        {"steps count from min", 0.25, 10, 0.5, 0, false, 1.3, 1.25},
        {"a step past an end off the grid stops at the end", 0, 10, 4, 0, false, 11, 10},
        {"nearest step", 0, 10, 4, 0, false, 9.9, 8},
        {"page leaves max - page", 0, 100, 1, 20, false, 95, 80},
        {"no step keeps fractions", 0, 1, 0, 0, false, 0.123, 0.123},
        {"rounded", 0, 10, 0, 0, true, 3.6, 4},
        {"not a number changes nothing", 0, 100, 1, 0, false, nan, 0},
        {"infinity changes nothing", 0, 100, 1, 0, false, std::numeric_limits<double>::infinity(), 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new range for each case, so that the cases that change nothing are checked against the
        // starting value 0.
        Range r;
        r.set_min(c.min);
        r.set_max(c.max);
        r.set_step(c.step);
        r.set_page(c.page);
        r.set_rounded(c.rounded);
        // Set last, since the bounds, step, page and rounding in force at this moment decide what
        // is kept.
        r.set_value(c.set);
        EXPECT_DOUBLE_EQ(r.get_value(), c.expected);
    }
}

// One range is carried through the whole test, so each block depends on the bounds and value left
// by the one before.
TEST(Range, SignalsAndBoundsThatMove) {
    Range r;
    int changed = 0;
    std::vector<double> values;
    r.signal_changed.connect([&] { ++changed; });
    r.signal_value_changed.connect([&](double v) { values.push_back(v); });
    r.set_value(50);
    r.set_value(50);  // the same: no signal
    EXPECT_EQ(values, std::vector<double>{50});
    // A max below the value brings it in and says so.
    r.set_max(40);
    // Counts changes of the settings only: the two value calls above did not raise it.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(values, (std::vector<double>{50, 40}));
    // A min above max takes max with it.
    r.set_min(60);
    // The max was 40, so the new min lifts it to 60, and the value, now below min, follows.
    EXPECT_EQ(r.get_max(), 60);
    EXPECT_EQ(r.get_value(), 60);
    r.set_max(10);  // not below min
    EXPECT_EQ(r.get_max(), 60);
    // A page larger than the range is cut to it.
    r.set_min(0);
    r.set_max(100);
    r.set_page(500);
    // The highest value allowed is max less page, here 100 - 100, so the value drops from 60 to 0.
    EXPECT_EQ(r.get_page(), 100);
    EXPECT_EQ(r.get_value(), 0);

    r.set_page(0);
    // The ratio is a share of the way from min to max: a quarter of 0 to 100 is 25.
    r.set_as_ratio(0.25);
    EXPECT_EQ(r.get_value(), 25);
    EXPECT_DOUBLE_EQ(r.get_as_ratio(), 0.25);
    r.set_max(0);  // empty range
    // With min and max equal there is no length to divide by, and the ratio is 0 rather than not a
    // number.
    EXPECT_EQ(r.get_as_ratio(), 0);
}

// Counts coloured pixels in drawn frames. The background is cleared to black so that it matches
// neither red nor blue, and a bar under test has to cover exactly the square from 100 to 200 on
// both axes for the counts to mean shares of 10 000.
class Bars : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        renderer().set_clear_color(Color(0, 0, 0));
    }
    // Pixels of `colour` in the 100 x 100 square at (100, 100), and in each quadrant.
    struct Count {
        int total = 0;
        int quadrant[4] = {};  // top-left, top-right, bottom-left, bottom-right
    };
    // Draws a new frame on each call, so it sees the properties as they are now. A channel may
    // differ a little from the colour asked for.
    Count count(const Rgba& colour) {
        Pixels px = draw_frame();
        Count c;
        for (int y = 100; y < 200; ++y)
            for (int x = 100; x < 200; ++x)
                if (near(px.pixel(x, y), colour, 8)) {
                    ++c.total;
                    // The right half adds 1 and the bottom half adds 2: (160, 120) goes to
                    // quadrant 1 and (120, 170) to quadrant 2.
                    ++c.quadrant[(x >= 150 ? 1 : 0) + (y >= 150 ? 2 : 0)];
                }
        return c;
    }
};

// The angles are in degrees, measured clockwise from the top, so 90 starts at the right. The value
// is a share of the fill degrees: 50 of a 180 degree span covers 90 degrees, which from the right
// is the bottom-right quadrant.
struct FillCase {
    const char* what;
    TextureProgress::FillMode mode;
    double initial_angle, fill_degrees, value;
    int total;          // red pixels of 10 000
    int quadrant[4];    // of them, per quadrant
};

// A straight fill of 30 covers 30 of the 100 lines, 3000 pixels, split evenly between the two
// quadrants it crosses. A radial fill of 75 covers 270 degrees and leaves only the top-left
// quadrant.
TEST_F(Bars, TextureProgressFillsItsShareInEachMode) {
    const FillCase cases[] = {
        {"left to right", TextureProgress::FILL_LEFT_TO_RIGHT, 0, 360, 30, 3000, {1500, 0, 1500, 0}},
        {"right to left", TextureProgress::FILL_RIGHT_TO_LEFT, 0, 360, 30, 3000, {0, 1500, 0, 1500}},
        {"top to bottom", TextureProgress::FILL_TOP_TO_BOTTOM, 0, 360, 30, 3000, {1500, 1500, 0, 0}},
        {"bottom to top", TextureProgress::FILL_BOTTOM_TO_TOP, 0, 360, 30, 3000, {0, 0, 1500, 1500}},
        {"clockwise from the top, a quarter", TextureProgress::FILL_CLOCKWISE, 0, 360, 25, 2500, {0, 2500, 0, 0}},
        {"clockwise, three quarters", TextureProgress::FILL_CLOCKWISE, 0, 360, 75, 7500, {0, 2500, 2500, 2500}},
        {"clockwise from the right over half a turn", TextureProgress::FILL_CLOCKWISE, 90, 180, 50, 2500,
         {0, 0, 0, 2500}},
        {"clockwise, full", TextureProgress::FILL_CLOCKWISE, 0, 360, 100, 10000, {2500, 2500, 2500, 2500}},
        {"empty", TextureProgress::FILL_LEFT_TO_RIGHT, 0, 360, 0, 0, {0, 0, 0, 0}},
    };
    auto* bar = root()->add_new<TextureProgress>("Bar");
    bar->set_position({100, 100});
    // White pictures, so that the tints alone decide the colours counted.
    bar->set_under_texture(make_solid_texture(100, 100, Color(1, 1, 1), "under"));
    bar->set_progress_texture(make_solid_texture(100, 100, Color(1, 1, 1), "progress"));
    bar->tint_under = Color(0, 0, 1);
    bar->tint_progress = Color(1, 0, 0);
    // No size was set: the bar takes it from its pictures, and the counts rely on that.
    EXPECT_EQ(bar->get_size(), Vector2(100, 100));
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same bar serves all cases, so each sets every property anew, even the angles that a
        // straight fill has no use for.
        bar->set_fill_mode(c.mode);
        bar->set_radial_initial_angle(c.initial_angle);
        bar->set_fill_degrees(c.fill_degrees);
        bar->set_value(c.value);
        const Count red = count(RED);
        // A polygon's edge pixels may go either way.
        EXPECT_NEAR(red.total, c.total, 150);
        for (int q = 0; q < 4; ++q) EXPECT_NEAR(red.quadrant[q], c.quadrant[q], 80) << "quadrant " << q;
        // The under picture shows where the progress does not.
        EXPECT_NEAR(count(BLUE).total, 10000 - c.total, 150);
    }
}

TEST_F(Bars, TextureProgressOverAndStretchedPictures) {
    auto* bar = root()->add_new<TextureProgress>("Bar");
    bar->set_position({100, 100});
    bar->set_nine_patch_stretch(true);
    // Margins of 4 on each side of a 10 px picture leave 2 px in the middle to stretch to the size
    // of the bar.
    for (Side s : {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM}) bar->set_stretch_margin(s, 4);
    bar->set_size({100, 100});
    bar->set_progress_texture(make_solid_texture(10, 10, Color(1, 0, 0), "progress"));
    // An over picture drawn in front, half transparent green over everything.
    bar->set_over_texture(make_solid_texture(10, 10, Color(1, 1, 1), "over"));
    bar->tint_over = Color(0, 1, 0, 0.5);
    bar->set_value(50);
    Pixels px = draw_frame();
    // Half green over red gives about 128 of each; right of the fill there is no under picture, so
    // the same green over the black background gives 128 of green alone.
    EXPECT_TRUE(near(px.pixel(120, 150), Rgba{128, 128, 0, 255}, 8)) << px.pixel(120, 150);
    EXPECT_TRUE(near(px.pixel(180, 150), Rgba{0, 128, 0, 255}, 8)) << px.pixel(180, 150);
    // The fill ends at x = 150, half of the stretched width, and these two points lie 2 px to
    // either side of it.
    EXPECT_TRUE(near(px.pixel(148, 150), Rgba{128, 128, 0, 255}, 8)) << px.pixel(148, 150);
    EXPECT_TRUE(near(px.pixel(152, 150), Rgba{0, 128, 0, 255}, 8)) << px.pixel(152, 150);
}

TEST_F(Bars, ProgressBarFillsItsShare) {
    auto* bar = root()->add_new<ProgressBar>("Bar");
    // The percent text would be drawn over the bar and take pixels away from both counts.
    bar->set_percent_visible(false);
    auto bg = std::make_shared<StyleBoxFlat>();
    bg->bg_color = Color(0, 0, 1);
    auto fg = std::make_shared<StyleBoxFlat>();
    fg->bg_color = Color(1, 0, 0);
    bar->add_stylebox_override("bg", bg);
    bar->add_stylebox_override("fg", fg);
    bar->set_rect(Rect2(100, 100, 100, 100));
    bar->set_value(37);
    // 37 of 100 columns are 3700 pixels, and the background keeps the other 6300.
    EXPECT_NEAR(count(RED).total, 3700, 100);
    EXPECT_NEAR(count(BLUE).total, 6300, 100);
    bar->set_value(0);
    EXPECT_EQ(count(RED).total, 0);
    bar->set_percent_visible(true);
    bar->set_value(42);
    EXPECT_EQ(bar->get_percent_text(), "42%");
}

// Hands events over as the Gui does: positions in the slider's own pixels.
struct Volume : HSlider {
    using HSlider::_gui_input;
};

// The grabber's centre follows the pointer, so the travel starts half a grabber in and 2 px are
// worth 1. A press 100 px along gives 50; a drag to 151 px gives 75.5, which the step of 5 brings
// to 75.
TEST_F(Bars, SliderFollowsThePointerTheWheelAndTheActions) {
    auto* s = root()->add_new<Volume>("Volume");
    s->set_step(5);
    // 200 px of travel for 0..100.
    s->set_rect(Rect2(0, 0, 200 + Slider::GRABBER, 16));
    std::vector<double> heard;
    s->signal_value_changed.connect([&](double v) { heard.push_back(v); });

    s->_gui_input(InputEventMouseButton(MOUSE_BUTTON_LEFT, true, {Slider::GRABBER / 2 + 100, 8}));
    EXPECT_EQ(s->get_value(), 50);
    InputEventMouseMotion move;
    // The y of 30 is below the 16 px slider: a drag goes on outside it.
    move.position = {Slider::GRABBER / 2 + 151, 30};
    s->_gui_input(move);
    EXPECT_EQ(s->get_value(), 75);
    move.position = {-40, 8};
    s->_gui_input(move);
    EXPECT_EQ(s->get_value(), 0);
    s->_gui_input(InputEventMouseButton(MOUSE_BUTTON_LEFT, false, {-40, 8}));
    // Would set a high value if the drag were still on.
    move.position = {200, 8};
    s->_gui_input(move);  // released
    EXPECT_EQ(s->get_value(), 0);

    s->_gui_input(InputEventMouseButton(MOUSE_BUTTON_WHEEL_UP, true, {10, 8}));
    EXPECT_EQ(s->get_value(), 5);
    // Only the press moves the slider; its release must not add a second step.
    s->_gui_input(InputEventAction("ui_right", true));
    s->_gui_input(InputEventAction("ui_right", false));
    EXPECT_EQ(s->get_value(), 10);
    s->_gui_input(InputEventAction("ui_left", true));
    EXPECT_EQ(s->get_value(), 5);
    // Up and down are left to focus navigation.
    s->_gui_input(InputEventAction("ui_up", true));
    EXPECT_EQ(s->get_value(), 5);
    // The motion after the release and the up action left no entry, so they were silent as well as
    // without effect.
    EXPECT_EQ(heard, (std::vector<double>{50, 75, 0, 5, 10, 5}));
    EXPECT_EQ(s->get_focus_mode(), Control::FOCUS_ALL);
}

}  // namespace
}  // namespace ff::test
