// Theme lookups: overrides, the nearest control parent's theme, base class
// types, the default theme; and the cursor's state without video.
#include "engine/render/CanvasLayer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/Panel.h"
#include "tests/support/Headless.h"

namespace ff::test {
namespace {

class ThemeTest : public Headless {};

TEST_F(ThemeTest, LookupsGoOverrideThemeOfNearestParentBaseTypesThenDefault) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    auto* outer = layer->add_new<Control>("Outer");
    auto* panel = outer->add_new<Control>("Mid")->add_new<Panel>("P");
    auto theme = std::make_shared<Theme>();
    theme->set_color("font_color", "Panel", Color(1, 0, 0));
    theme->set_color("font_color", "Control", Color(0, 1, 0));
    theme->set_constant("separation", "Control", 11);
    theme->set_font_size("font_size", "Title", 32);
    outer->set_theme(theme);

    EXPECT_EQ(panel->get_effective_theme(), theme);
    EXPECT_EQ(panel->get_color("font_color"), Color(1, 0, 0));        // own class
    EXPECT_EQ(outer->get_color("font_color"), Color(0, 1, 0));        // Control
    EXPECT_EQ(panel->get_constant("separation"), 11);                 // base class
    EXPECT_EQ(panel->get_font_size("font_size", "Title"), 32);        // named type
    EXPECT_EQ(panel->get_font_size("font_size"), DEFAULT_FONT_SIZE);  // nowhere: the face's size
    EXPECT_NE(panel->get_stylebox("panel"), nullptr);                 // from the default theme
    EXPECT_TRUE(panel->has_stylebox("focus"));
    EXPECT_NE(panel->get_stylebox("no_such_box"), nullptr);  // never null
    EXPECT_FALSE(panel->has_stylebox("no_such_box"));
    panel->add_color_override("font_color", Color(0, 0, 1));
    EXPECT_EQ(panel->get_color("font_color"), Color(0, 0, 1));
    panel->set_theme_type("Title");
    EXPECT_EQ(panel->get_font_size("font_size"), 32);
    // Moved out from under the themed parent: the default theme again.
    Node* p = panel->get_parent();
    p->remove_child(panel);
    layer->add_child(panel);
    EXPECT_EQ(panel->get_effective_theme(), Theme::get_default());
    EXPECT_EQ(panel->get_constant("separation"),
              *Theme::get_default()->find_constant("separation", "Control"));
}

TEST_F(ThemeTest, CursorKeepsItsStateWithoutVideo) {
    TextureRef cross = load_texture("UI/No_Such_Crosshair.png");  // the placeholder
    log().clear();
    set_custom_mouse_cursor(cross, {500, -3});
    EXPECT_EQ(get_custom_mouse_cursor(), cross);
    EXPECT_EQ(get_mouse_cursor_hotspot(), Vector2(cross->get_width() - 1, 0));  // kept on the picture
    set_mouse_visible(false);
    EXPECT_FALSE(is_mouse_visible());
    set_system_mouse_cursor();
    EXPECT_EQ(get_custom_mouse_cursor(), nullptr);
    set_mouse_visible(true);
    release_mouse_cursors();
    EXPECT_TRUE(log().lines().empty());
}

}  // namespace
}  // namespace ff::test
