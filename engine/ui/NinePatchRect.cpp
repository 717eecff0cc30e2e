/*
 * Stores the margins of a nine-patch picture and draws it over the whole control.
 */
#include "engine/ui/NinePatchRect.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(NinePatchRect)

void NinePatchRect::set_patch_margin(Side side, double m) {
    // Negative and non-finite margins become 0, so the minimum size summed from them stays valid.
    patch_.patch_margin[side] = std::isfinite(m) ? std::max(0.0, m) : 0.0;
    update_minimum_size();
}

Vector2 NinePatchRect::get_minimum_size() const {
    const double* m = patch_.patch_margin;
    return {m[SIDE_LEFT] + m[SIDE_RIGHT], m[SIDE_TOP] + m[SIDE_BOTTOM]};
}

void NinePatchRect::_draw(Canvas& canvas) { draw_nine_patch(canvas, patch_, Rect2(Vector2(), get_size())); }

}  // namespace ff
