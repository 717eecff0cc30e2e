/*
 * Draws the "panel" style box over the control's full size.
 */
#include "engine/ui/Panel.h"

namespace ff {

FF_IMPLEMENT_CLASS(Panel)

void Panel::_draw(Canvas& canvas) { get_stylebox("panel")->draw(canvas, Rect2(Vector2(), get_size())); }

}  // namespace ff
