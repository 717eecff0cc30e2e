/*
 * Registers the class and exposes constant_linear_velocity as its one bound property.
 */
#include "engine/physics/StaticBody.h"

#include "engine/core/ClassInfo.h"

namespace ff {

FF_IMPLEMENT_CLASS(StaticBody)

void StaticBody::bind(ClassInfo& c) { c.property("constant_linear_velocity", &StaticBody::constant_linear_velocity); }

}  // namespace ff
