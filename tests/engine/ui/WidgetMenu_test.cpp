// A small menu drawn headless: a panel with a Chinese title and a 2x2 set of
// buttons, one focused; then played with real SDL events. FEATHERFRONT_SCREENSHOT_DIR, when set, gets a copy
// of the picture to look at.
#include "engine/render/CanvasLayer.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "tests/support/SdlEvents.h"
#include "tests/engine/ui/WidgetInput.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace ff {
namespace {

constexpr const char* TABLE =
    "keys,zh,en\n"
    "K_Menu_Title,主菜单,Main menu\n"
    "K_Menu_Start,开始游戏,Start\n"
    "K_Menu_Load,读取存档,Load\n"
    "K_Menu_Options,设置,Options\n"
    "K_Menu_Quit,退出游戏,Quit\n";

class WidgetMenuTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        use_table(TABLE);
    }

    // The menu on a canvas layer: a panel, its title and four buttons.
    void build_menu() {
        auto* layer = root()->add_new<CanvasLayer>("UI");
        panel = layer->add_new<Panel>("Panel");
        panel->set_rect(Rect2(440, 200, 400, 300));

        auto* title = panel->add_new<Label>("Title");
        title->set_text("K_Menu_Title");
        title->add_font_size_override("font_size", 32);
        title->set_align(Label::ALIGN_CENTER);
        title->set_rect(Rect2(0, 20, 400, 50));

        const char* keys[] = {"K_Menu_Start", "K_Menu_Load", "K_Menu_Options", "K_Menu_Quit"};
        for (int i = 0; i < 4; ++i) {
            buttons[i] = panel->add_new<Button>(keys[i]);
            buttons[i]->set_text(keys[i]);
            buttons[i]->set_rect(Rect2(30 + (i % 2) * 180, 110 + (i / 2) * 80, 160, 56));
            buttons[i]->signal_pressed.connect([this, i] { presses.push_back(i); });
        }
    }
    void tap_key(SDL_Keycode sym) {
        test::push_key(sym, true);
        test::push_key(sym, false);
        run_frames(1);
    }
    int focused_index() const {
        for (int i = 0; i < 4; ++i)
            if (buttons[i]->has_focus()) return i;
        return -1;
    }

    Panel* panel = nullptr;
    Button* buttons[4] = {};
    std::vector<int> presses;
};

// Pixels of about `c` in the rect.
int count_near(const test::Pixels& px, Rect2 r, test::Rgba c, int tol = 30) {
    int n = 0;
    for (int y = int(r.position.y); y < int(r.end().y); ++y)
        for (int x = int(r.position.x); x < int(r.end().x); ++x)
            if (test::near(px.pixel(x, y), c, tol)) ++n;
    return n;
}

int count_light(const test::Pixels& px, Rect2 r) {
    int n = 0;
    for (int y = int(r.position.y); y < int(r.end().y); ++y)
        for (int x = int(r.position.x); x < int(r.end().x); ++x) {
            const test::Rgba p = px.pixel(x, y);
            if (p.r > 180 && p.g > 180 && p.b > 180) ++n;
        }
    return n;
}

TEST_F(WidgetMenuTest, ChineseTitleAndTheFocusFrameShow) {
    ASSERT_FALSE(Font::get("", DEFAULT_FONT_SIZE).is_builtin()) << "the CJK face did not open";
    build_menu();
    buttons[1]->grab_focus();
    run_frames(2);
    ASSERT_TRUE(buttons[1]->has_focus());

    const std::filesystem::path shot = screenshot("menu.png");
    ASSERT_FALSE(shot.empty());
    if (const char* dir = std::getenv("FEATHERFRONT_SCREENSHOT_DIR"))
        std::filesystem::copy_file(shot, std::filesystem::path(dir) / "widget_menu.png",
                                   std::filesystem::copy_options::overwrite_existing);
    const test::Pixels px = test::Pixels::from_png(shot);
    ASSERT_TRUE(px.ok());

    // The title's glyphs: light strokes in the title's box, a good many of them.
    EXPECT_GT(count_light(px, Rect2(440, 220, 400, 50)), 150);
    // Each button's text is drawn in its box.
    for (Button* b : buttons) EXPECT_GT(count_light(px, b->get_global_rect()), 40) << b->get_name();

    // The focus frame (the theme's gold border) around the focused button only.
    const test::Rgba gold{255, 209, 64, 255};
    auto frame_pixels = [&](Button* b) {
        const Rect2 r = b->get_global_rect();
        return count_near(px, Rect2(r.position.x, r.position.y, r.size.x, 2), gold) +
               count_near(px, Rect2(r.position.x, r.end().y - 2, r.size.x, 2), gold);
    };
    EXPECT_GT(frame_pixels(buttons[1]), 400);
    for (int i : {0, 2, 3}) EXPECT_EQ(frame_pixels(buttons[i]), 0) << i;
}

// The arrow keys and W/A/S/D walk the grid through the default bindings, Enter
// presses the focused button, and a click lands on the button under it only.
TEST_F(WidgetMenuTest, KeysWalkTheGridAndPressAndAClickPressesTheButtonUnderIt) {
    build_menu();
    buttons[0]->grab_focus();
    run_frames(1);
    struct Step {
        SDL_Keycode key;
        int focused;
    };
    const Step steps[] = {{SDLK_RIGHT, 1}, {SDLK_s, 3}, {SDLK_LEFT, 2}, {SDLK_w, 0}, {SDLK_UP, 0}};
    for (const Step& s : steps) {
        tap_key(s.key);
        EXPECT_EQ(focused_index(), s.focused) << SDL_GetKeyName(s.key);
    }
    tap_key(SDLK_RETURN);
    EXPECT_EQ(presses, std::vector<int>{0});

    // A popup panel over the lower right button takes the click meant for it.
    auto* cover = panel->add_new<Panel>("Cover");
    cover->set_rect(Rect2(190, 190, 160, 56));
    run_frames(1);
    const Vector2 quit = buttons[3]->get_global_rect().get_center();
    const Vector2 options = buttons[2]->get_global_rect().get_center();
    for (Vector2 at : {quit, options}) {
        test::push_mouse_motion(int(at.x), int(at.y));
        test::push_mouse_button(SDL_BUTTON_LEFT, true, int(at.x), int(at.y));
        test::push_mouse_button(SDL_BUTTON_LEFT, false, int(at.x), int(at.y));
        run_frames(1);
    }
    EXPECT_EQ(presses, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace ff
