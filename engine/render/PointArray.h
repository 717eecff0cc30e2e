// Point lists as by-name values: an Array of Vector2, for the "points",
// "polygon" and "uv" properties that tweens and animation tracks set.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"

#include <vector>

namespace ff {

Array to_array(const std::vector<Vector2>& points);
// Elements that are not a Vector2 are logged and skipped.
std::vector<Vector2> to_points(const Array& a);

}  // namespace ff
