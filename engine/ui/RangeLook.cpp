/*
 * Supplies a control's themed box, or a built-in one shared by every control that falls back to
 * the same kind.
 */
#include "engine/ui/RangeLook.h"

namespace ff {

namespace {

StyleBoxRef flat(Color bg, Color border, double border_width) {
    auto b = std::make_shared<StyleBoxFlat>();
    b->bg_color = bg;
    b->border_color = border;
    b->set_border_width_all(border_width);
    return b;
}

const StyleBoxRef& builtin(RangeBox kind) {
    // Built on the first call and kept from then on. The entries must stay in the order of
    // RangeBox, whose value is the index.
    static const StyleBoxRef boxes[] = {
        flat(Color(0.06, 0.07, 0.10, 0.82), Color(0.45, 0.50, 0.60, 0.9), 1),
        flat(Color(0.36, 0.62, 0.86, 1.0), Color(0, 0, 0, 0), 0),
        flat(Color(0.55, 0.58, 0.65, 0.95), Color(0.30, 0.32, 0.38), 1),
        flat(Color(0.85, 0.87, 0.92, 1.0), Color(1.0, 0.82, 0.25), 1),
    };
    return boxes[int(kind)];
}

}  // namespace

StyleBoxRef range_stylebox(const Control& control, const String& name, RangeBox fallback) {
    return control.has_stylebox(name) ? control.get_stylebox(name) : builtin(fallback);
}

}  // namespace ff
