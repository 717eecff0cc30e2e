/*
 * Registers the layer number, offset, rotation and scale as named properties, each read and
 * written through the same getters and setters that C++ callers use.
 */
#include "engine/render/CanvasLayer.h"

#include "engine/core/ClassInfo.h"

namespace ff {

FF_IMPLEMENT_CLASS(CanvasLayer)

void CanvasLayer::bind(ClassInfo& c) {
    c.property("layer", &CanvasLayer::get_layer, &CanvasLayer::set_layer);
    c.property("offset", &CanvasLayer::get_offset, &CanvasLayer::set_offset);
    c.property("rotation", &CanvasLayer::get_rotation, &CanvasLayer::set_rotation);
    c.property("scale", &CanvasLayer::get_scale, &CanvasLayer::set_scale);
}

}  // namespace ff
