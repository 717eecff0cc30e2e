// Figures: an outlined body shape facing right (an eye and a beak on its right
// side), with legs when the entry asks for them, posed frame by frame for
// the animation strips.
#pragma once

#include "tools/placeholder_art/Manifest.h"
#include "tools/placeholder_art/Picture.h"

namespace ff::art {

// Everything a frame changes. Angles in degrees, clockwise (y points down).
struct Pose {
    double dx = 0, dy = 0;
    double angle = 0;
    double sx = 1, sy = 1;  // about the feet, so a squash keeps them on the ground
    double swing = 0;       // legs apart, px
    double tuck = 0;        // legs drawn up, px
    double alpha = 1;
};

// Frame `frame` of `frames`: each motion loops (idle, walk, run) or runs once (jump, die).
Pose pose_for(Motion motion, int frame, int frames);

Picture paint_figure(const ArtEntry& entry, const Pose& pose);
// The frames side by side, left to right.
Picture paint_strip(const ArtEntry& entry, const Strip& strip);

}  // namespace ff::art
