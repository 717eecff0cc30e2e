// The four sides of a rectangle, in the order every per-side array here keeps.
#pragma once

namespace ff {

enum Side : int { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };

}  // namespace ff
