// The game's cursor under the real interface root: the system arrow in
// screens, the crosshair, and the firing pulse of a shot.
#include "engine/render/Texture.h"
#include "engine/ui/Cursor.h"
#include "game/Maps/Global.h"
#include "game/UI/Custom_Cursor.h"
#include "tests/game/GameFixture.h"
#include "tests/support/SdlEvents.h"

#include <cmath>

namespace ff::game::test {
namespace {

// Counts at 60 frames a second: rounding up covers a pulse that ends partway through a frame, and
// the extra frame leaves room for its end to take effect. A pulse of 0.25 s would give 15 + 1 =
// 16.
constexpr int CLICK_FRAMES = int(std::ceil(Custom_Cursor::CLICK_SECONDS * 60)) + 1;

class CursorTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);
        // Fetched only after the base set-up and one frame. A null fails SetUp fatally, so
        // GoogleTest skips the test body, which would dereference it.
        cursor_ = Custom_Cursor::get();
        ASSERT_NE(cursor_, nullptr);
    }
    void set_full_screen(bool on) { global().Game_Setting.set("Full_Screen", on); }
    // An empty string stands for no custom cursor, which is how the system arrow appears here.
    String cursor_picture() const {
        const TextureRef& t = get_custom_mouse_cursor();
        return t ? t->get_name() : String();
    }
    Node2D* picture() { return cursor_->get_picture(); }
    Custom_Cursor* cursor_ = nullptr;
};

TEST_F(CursorTest, ItStartsAsTheSystemArrowAndOpeningAScreenBringsItBack) {
    EXPECT_EQ(get_custom_mouse_cursor(), nullptr);
    // The crosshair goes up first; otherwise the checks after opening the screen would pass on the
    // starting state alone.
    cursor_->show_crosshair();
    EXPECT_TRUE(cursor_->is_crosshair());
    Node* screen = root()->add_new<Node>("Some_Screen");
    global().open_UI(screen);
    EXPECT_EQ(get_custom_mouse_cursor(), nullptr);
    EXPECT_FALSE(cursor_->is_crosshair());
    EXPECT_FALSE(picture()->is_visible());
}

TEST_F(CursorTest, TheCrosshairTakesItsHotspotAndThePictureTheScreenModesScale) {
    // Full screen comes first, so the windowed round must bring the scale back down to 1.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full screen" : "window");
        set_full_screen(full);
        cursor_->show_crosshair();
        EXPECT_EQ(cursor_picture(), Custom_Cursor::CROSSHAIR);
        EXPECT_EQ(get_mouse_cursor_hotspot(), Vector2(24, 24));
        const double scale = full ? Custom_Cursor::FULL_SCREEN_SCALE : 1.0;
        EXPECT_EQ(picture()->get_scale(), Vector2(scale, scale));
        EXPECT_FALSE(picture()->is_visible());
    }
}

TEST_F(CursorTest, AClickShowsTheCentreDotUntilThePulseEnds) {
    set_full_screen(true);
    cursor_->show_crosshair();
    // Moves the mouse off the origin, so that the position checked below cannot be a default.
    ff::test::push_mouse_motion(300, 200);
    cursor_->click();
    EXPECT_TRUE(cursor_->is_clicked());
    EXPECT_EQ(cursor_picture(), Custom_Cursor::CROSSHAIR_FIRED);
    EXPECT_EQ(get_mouse_cursor_hotspot(), Vector2(8, 8));
    EXPECT_TRUE(picture()->is_visible());
    EXPECT_EQ(picture()->get_scale(), Vector2(0.75, 0.75));
    run_frames(2);
    // The pulse is drawn around the mouse.
    EXPECT_EQ(picture()->get_position(), Vector2(300, 200));
    // Two frames of the pulse have already run, so this carries it past its end.
    run_frames(CLICK_FRAMES);
    EXPECT_FALSE(cursor_->is_clicked());
    EXPECT_EQ(cursor_picture(), Custom_Cursor::CROSSHAIR);
    EXPECT_EQ(get_mouse_cursor_hotspot(), Vector2(24, 24));
    EXPECT_FALSE(picture()->is_visible());
}

TEST_F(CursorTest, AScreenOpenedMidPulseKeepsTheArrow) {
    cursor_->show_crosshair();
    cursor_->click();
    run_frames(2);
    cursor_->show_system_default_cursor();
    // Runs out the rest of the pulse: its end must not put the crosshair back over the arrow.
    run_frames(CLICK_FRAMES);
    EXPECT_EQ(get_custom_mouse_cursor(), nullptr);
}

TEST_F(CursorTest, AClickWithAControllerConnectedChangesNothing) {
    cursor_->show_crosshair();
    // Set after the crosshair is up, so only the click meets the controller. The hotspot stays at
    // (24, 24) instead of moving to the fired picture's (8, 8).
    global().Joy_Connected = true;
    cursor_->click();
    EXPECT_FALSE(cursor_->is_clicked());
    EXPECT_EQ(get_mouse_cursor_hotspot(), Vector2(24, 24));
    EXPECT_FALSE(picture()->is_visible());
}

}  // namespace
}  // namespace ff::game::test
