// The boxes bars, sliders and scroll bars draw with when their theme names
// none: a dark track, a light fill and a grabber.
#pragma once

#include "engine/ui/Control.h"

namespace ff {

enum class RangeBox { TRACK, FILL, GRABBER, GRABBER_HIGHLIGHT };

// The theme's box `name` for `control`, else the built-in one of that kind.
StyleBoxRef range_stylebox(const Control& control, const String& name, RangeBox fallback);

}  // namespace ff
