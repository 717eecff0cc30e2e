// The engine's own scene, drawn: what each part of it should look like at
// chosen screen points, so a screenshot can be checked against it.
#pragma once

#include <vector>

namespace ff {

struct SamplePoint {
    const char* what;
    int x, y;     // logical screen pixels
    int r, g, b;  // expected colour, 0..255
};

// The scene's camera shows the world at twice its size (zoom 0.5) with the
// view pinned to the left limit, under a CanvasModulate that halves green.
const std::vector<SamplePoint>& test_scene_samples();

}  // namespace ff
