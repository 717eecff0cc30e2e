/*
 * Registers the tint as a property, and its setter also as a method open to scripts and
 * animations.
 */
#include "engine/render/CanvasModulate.h"

#include "engine/core/ClassInfo.h"

namespace ff {

FF_IMPLEMENT_CLASS(CanvasModulate)

void CanvasModulate::bind(ClassInfo& c) {
    c.property("color", &CanvasModulate::get_color, &CanvasModulate::set_color);
    c.method("set_color", &CanvasModulate::set_color, CALL_SCRIPT | CALL_ANIMATION);
}

}  // namespace ff
