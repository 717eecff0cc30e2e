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

// A box that must hold at least `min_pixels` pixels of a colour: text, whose
// glyph edges make single points fragile.
struct SampleBox {
    const char* what;
    int x, y, w, h;
    int r, g, b;
    int min_pixels;
};

// The scene's camera shows the world at twice its size (zoom 0.5) with the
// view pinned to the left limit, under a CanvasModulate that halves green.
const std::vector<SamplePoint>& test_scene_samples();
const std::vector<SampleBox>& test_scene_boxes();

}  // namespace ff
