// The game's look: dark translucent panels, light text, a clear focus frame.
#include "engine/ui/Theme.h"

namespace ff {

namespace {

constexpr Color TEXT = Color(0.93, 0.94, 0.96);
constexpr Color TEXT_DIM = Color(0.55, 0.57, 0.62);
constexpr Color PANEL = Color(0.06, 0.07, 0.10, 0.82);
constexpr Color EDGE = Color(0.45, 0.50, 0.60, 0.9);
// Also marks pressed text and borders, and the highlighted grabber.
constexpr Color FOCUS = Color(1.0, 0.82, 0.25);

// Makes a new box per call, so changing one result leaves the others alone.
std::shared_ptr<StyleBoxFlat> flat(Color bg, Color border, double border_width, double margin) {
    auto b = std::make_shared<StyleBoxFlat>();
    b->bg_color = bg;
    b->border_color = border;
    b->set_border_width_all(border_width);
    b->set_content_margin_all(margin);
    return b;
}

ThemeRef make_default() {
    auto t = std::make_shared<Theme>();
    t->set_default_font_size(DEFAULT_FONT_SIZE);
    // Entries under "Control" serve every control class, because the class chain in
    // Control::lookup ends there.
    t->set_color("font_color", "Control", TEXT);
    t->set_color("font_color_disabled", "Control", TEXT_DIM);
    t->set_color("font_color_hover", "Control", Color(1, 1, 1));
    t->set_color("font_color_pressed", "Control", FOCUS);
    t->set_color("focus_color", "Control", FOCUS);
    t->set_constant("separation", "Control", 4);
    t->set_stylebox("panel", "Control", flat(PANEL, EDGE, 1, 8));
    // The focus frame draws over a control: a border only.
    auto focus = flat(Color(0, 0, 0, 0), FOCUS, 2, 0);
    // Without this the centre would be drawn too; the frame must leave the control below visible.
    focus->draw_center = false;
    t->set_stylebox("focus", "Control", focus);
    t->set_stylebox("normal", "Control", flat(Color(0.14, 0.16, 0.22, 0.88), EDGE, 1, 6));
    t->set_stylebox("hover", "Control", flat(Color(0.22, 0.25, 0.33, 0.92), Color(0.7, 0.75, 0.85), 1, 6));
    t->set_stylebox("pressed", "Control", flat(Color(0.08, 0.09, 0.13, 0.95), FOCUS, 1, 6));
    t->set_stylebox("disabled", "Control", flat(Color(0.10, 0.11, 0.14, 0.6), Color(0.3, 0.32, 0.36), 1, 6));
    // A control whose class chain or theme type has "Popup" finds this before the "Control" panel
    // in this theme, and so gets a content margin of 12 instead of 8.
    t->set_stylebox("panel", "Popup", flat(Color(0.05, 0.06, 0.09, 0.94), EDGE, 2, 12));
    t->set_constant("hseparation", "Control", 4);
    t->set_constant("vseparation", "Control", 4);
    // Bars, sliders and scroll bars: a dark track, a light fill, a grabber.
    const auto track = flat(PANEL, EDGE, 1, 0);
    const auto fill = flat(Color(0.36, 0.62, 0.86, 1.0), Color(0, 0, 0, 0), 0, 0);
    // The three names share one box object, so a change made through one shows in all of them; the
    // fill below is shared likewise.
    for (const char* name : {"bg", "scroll", "slider"}) t->set_stylebox(name, "Range", track);
    for (const char* name : {"fg", "grabber_area"}) t->set_stylebox(name, "Range", fill);
    t->set_stylebox("grabber", "Range", flat(Color(0.55, 0.58, 0.65, 0.95), Color(0.30, 0.32, 0.38), 1, 0));
    t->set_stylebox("grabber_highlight", "Range", flat(Color(0.85, 0.87, 0.92, 1.0), FOCUS, 1, 0));
    return t;
}

}  // namespace

const ThemeRef& Theme::get_default() {
    // Built on the first call and kept until the program ends. Returning the same pointer each
    // time lets Control::lookup recognise the default theme by comparison.
    static const ThemeRef theme = make_default();
    return theme;
}

}  // namespace ff
