/*
 * Paints a figure by asking, for each pixel of the frame, which part of an unposed figure lies
 * there. pose_for turns a motion and a frame number into a Pose, and layout_for places the body,
 * eye, beak and legs. paint_figure then undoes the pose for each pixel and samples that layout.
 * Swing and tuck are the exception: they move the legs inside the layout, while the rest of the
 * pose moves the figure as a whole. paint_strip repeats this per frame and pastes the results side
 * by side.
 */
#include "tools/placeholder_art/Figure.h"

#include <algorithm>
#include <cmath>

namespace ff::art {
namespace {

constexpr double TAU = 6.283185307179586;
constexpr double OUTLINE_SHADE = 0.55;
constexpr double LEG_SHADE = 0.45;
const Rgba BEAK{255, 226, 110, 255};
const Rgba EYE{255, 255, 255, 255};
const Rgba PUPIL{20, 20, 28, 255};

// The right and bottom sides are outside the box, so two boxes that touch share no point.
struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    bool has(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Where the parts of a figure sit in an unposed frame.
struct Layout {
    Box body, eye, left_leg, right_leg;
    double beak_x0, beak_x1, beak_y, beak_half;
    double pivot_x, pivot_y;
};

bool in_shape(Shape shape, const Box& b, double x, double y);

// A 32 by 48 entry with legs gets a margin of 2, a beak of 4 and legs of 9, so its body runs from
// (2, 6) to (26, 37) and its feet stand at 46. The minimum sizes keep the parts visible in small
// pictures.
Layout layout_for(const ArtEntry& e, const Pose& pose) {
    const double w = e.width, h = e.height;
    const double margin = std::max(1.0, std::floor(w / 16));
    const double beak = std::max(4.0, std::floor(w / 7));
    const double leg_len = e.legs ? std::floor(h / 5) : 0;
    Layout l{};
    // Headroom over a figure with legs, for its jump.
    const double top = e.legs ? std::floor(h / 8) : margin;
    l.body = {margin, top, w - margin - beak, h - margin - leg_len};
    const double eye = std::max(3.0, std::floor(l.body.w() / 5));
    const double eye_x = l.body.cx() + l.body.w() * 0.1, eye_y = l.body.y0 + l.body.h() * 0.28;
    l.eye = {eye_x, eye_y, eye_x + eye, eye_y + eye};
    // The beak starts where the body's right side is at its height.
    l.beak_y = eye_y + eye * 1.5;
    // Steps left from the box's side until the middle of a pixel is inside the shape, at most as
    // far as the body's centre. For a diamond or triangle this brings the beak in to the real
    // outline.
    double edge = l.body.x1;
    while (edge > l.body.cx() && !in_shape(e.shape, l.body, edge - 0.5, l.beak_y)) edge -= 1;
    // Starts one pixel inside the body to leave no gap; sample tests the body first, so the
    // overlap does not show.
    l.beak_x0 = edge - 1;
    l.beak_x1 = edge + beak;
    l.beak_half = beak * 0.7;
    const double lw = std::max(3.0, std::floor(l.body.w() / 6));
    // The hips begin 2 px up inside the body for the same reason. Tuck raises the feet only.
    const double hip = l.body.y1 - 2, foot = l.body.y1 + leg_len - pose.tuck;
    l.left_leg = {l.body.cx() - lw - 1 - pose.swing, hip, l.body.cx() - 1 - pose.swing, foot};
    l.right_leg = {l.body.cx() + 1 + pose.swing, hip, l.body.cx() + lw + 1 + pose.swing, foot};
    l.pivot_x = l.body.cx();
    // Turning and scaling happen about this point, so it is the ground line for a figure with legs
    // and the body's underside for one without.
    l.pivot_y = e.legs ? h - margin : l.body.y1;
    return l;
}

bool in_shape(Shape shape, const Box& b, double x, double y) {
    if (!b.has(x, y)) return false;
    // Both run from -1 to 1 across the box, with v growing downwards. The triangle therefore has
    // its tip at the top, where v is -1, and its full width at the bottom.
    const double u = (x - b.cx()) / (b.w() / 2), v = (y - b.cy()) / (b.h() / 2);
    switch (shape) {
        case Shape::BOX: return true;
        case Shape::ELLIPSE: return u * u + v * v <= 1;
        case Shape::DIAMOND: return std::fabs(u) + std::fabs(v) <= 1;
        case Shape::TRIANGLE: return std::fabs(u) <= (v + 1) / 2;
        case Shape::CAPSULE: {
            // The capsule is every point within r of a line down the middle. Taking r from the
            // shorter side keeps the lower clamp bound from passing the upper one.
            const double r = std::min(b.w(), b.h()) / 2;
            const double cy = std::clamp(y, b.y0 + r, b.y1 - r);
            const double cx = std::clamp(x, b.x0 + r, b.x1 - r);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        }
    }
    return false;
}

bool in_beak(const Layout& l, double x, double y) {
    if (x < l.beak_x0 || x >= l.beak_x1) return false;
    // Goes from 0 at the base to 1 at the tip, while the allowed height shrinks to nothing.
    const double t = (x - l.beak_x0) / (l.beak_x1 - l.beak_x0);
    return std::fabs(y - l.beak_y) <= l.beak_half * (1 - t);
}

// Inside, with the 2 px band along the edge told apart.
enum class Hit { OUT, EDGE, FILL };

template <class In>
Hit classify(In&& in, double x, double y) {
    if (!in(x, y)) return Hit::OUT;
    // Looks up to 2 px along the axes and 1 px diagonally; one neighbour outside the shape is
    // enough to make the point an edge.
    static constexpr double OFFSETS[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 0}, {-2, 0},
                                            {0, 2}, {0, -2}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& o : OFFSETS)
        if (!in(x + o[0], y + o[1])) return Hit::EDGE;
    return Hit::FILL;
}

// Anything but FILL comes out darkened, OUT included, so sample rules out OUT before calling this.
Rgba pick(Hit hit, Rgba fill) { return hit == Hit::FILL ? fill : shade(fill, OUTLINE_SHADE); }

// The figure's colour at an unposed point; transparent where nothing is.
Rgba sample(const ArtEntry& e, const Layout& l, Rgba color, double x, double y) {
    // The order of the tests is the order of the layers: eye, body, beak, then legs. The eye
    // covers only the fill, never the outline.
    const Hit body = classify([&](double px, double py) { return in_shape(e.shape, l.body, px, py); }, x, y);
    if (body == Hit::FILL && l.eye.has(x, y)) return x >= l.eye.cx() && y >= l.eye.y0 + 1 ? PUPIL : EYE;
    if (body != Hit::OUT) return pick(body, color);
    if (in_beak(l, x, y)) return BEAK;
    if (e.legs && (l.left_leg.has(x, y) || l.right_leg.has(x, y))) return shade(color, LEG_SHADE);
    return {};
}

// Reaches 1 on the last frame, unlike t in pose_for. A single frame shows the end of the motion.
double ramp(int frame, int frames) { return frames > 1 ? double(frame) / (frames - 1) : 1.0; }

}  // namespace

Pose pose_for(Motion motion, int frame, int frames) {
    // Stops short of 1, so a loop does not show its first pose twice: four frames give 0, 0.25,
    // 0.5 and 0.75.
    const double t = frames > 0 ? double(frame) / frames : 0;
    const double s = std::sin(TAU * t), c = std::cos(TAU * t);
    Pose p;
    switch (motion) {
        case Motion::IDLE:  // breathing: a bob and a width pulse a quarter turn apart
            p.dy = -1.5 * s;
            p.sx = 1 + 0.06 * c;
            break;
        case Motion::WALK:
            p.swing = 3 * s;
            p.dy = -1 * c;
            break;
        case Motion::RUN:
            p.swing = 5 * s;
            p.dy = -2 * c;
            p.angle = 10;
            break;
        case Motion::JUMP: {  // crouch, rise, top, fall
            // Half a sine wave, up and back down: four frames give 0, 0.71, 1 and 0.71.
            const double u = std::sin(TAU / 2 * t);
            p.dy = -4 * u;
            p.sy = 1 - 0.1 * c;
            p.tuck = 3 * u;
            p.swing = 3 * t;
            break;
        }
        case Motion::DIE: {  // topples forward, sinks and fades
            // Five frames turn by 0, 20, 40, 60 and 80 degrees; the last has an alpha of 0.3.
            const double u = ramp(frame, frames);
            p.angle = 80 * u;
            p.dx = -13 * u;  // keeps the fallen body inside its frame
            p.dy = -10 * u;
            p.sy = 1 - 0.4 * u;
            p.alpha = 1 - 0.7 * u;
            break;
        }
    }
    return p;
}

Picture paint_figure(const ArtEntry& e, const Pose& pose) {
    Picture pic(e.width, e.height);
    const Layout l = layout_for(e, pose);
    const Rgba color = parse_hex(e.color);
    // The angle is negated because the loop goes from the posed pixel back to the unposed figure.
    // Working backwards gives each pixel one colour, so a turned figure has no holes.
    const double a = -pose.angle * TAU / 360, ca = std::cos(a), sa = std::sin(a);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            // Undo the pose: move, turn about the feet, then scale about them.
            const double px = x + 0.5 - pose.dx - l.pivot_x, py = y + 0.5 - pose.dy - l.pivot_y;
            const double rx = px * ca - py * sa, ry = px * sa + py * ca;
            // The scales are divisors here, so a pose must not set sx or sy to zero.
            Rgba c = sample(e, l, color, l.pivot_x + rx / pose.sx, l.pivot_y + ry / pose.sy);
            c.a = uint8_t(std::lround(c.a * std::clamp(pose.alpha, 0.0, 1.0)));
            pic.set(x, y, c);
        }
    return pic;
}

Picture paint_strip(const ArtEntry& e, const Strip& strip) {
    // A strip with no frames still gives one picture.
    const int frames = std::max(strip.frames, 1);
    Picture pic(e.width * frames, e.height);
    for (int i = 0; i < frames; ++i) pic.paste(paint_figure(e, pose_for(strip.motion, i, frames)), i * e.width, 0);
    return pic;
}

}  // namespace ff::art
