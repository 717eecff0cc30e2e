// Small value types of the 2D world. The game works in pixels, y pointing down.
#pragma once

#include <cmath>
#include <cstdint>

namespace ff {

constexpr double PI = 3.14159265358979323846;
constexpr double CMP_EPSILON = 1e-5;
// Game time adds up in 1/60 s steps and falls a hair short of whole values
// (30 frames make 0.49999999999999994 s): a time reached within this counts
// as reached, so timers, keys and waits end on their frame, not the next.
constexpr double TIME_EPSILON = 1e-9;

inline bool is_equal_approx(double a, double b, double eps = CMP_EPSILON) {
    return std::fabs(a - b) <= eps * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double deg2rad(double d) { return d * PI / 180.0; }
inline double rad2deg(double r) { return r * 180.0 / PI; }
inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
inline double move_toward(double from, double to, double step) {
    return std::fabs(to - from) <= step ? to : from + sign(to - from) * step;
}

struct Vector2 {
    double x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(double s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(double s) { x /= s; y /= s; return *this; }
    constexpr bool operator==(Vector2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vector2 o) const { return !(*this == o); }

    double length() const { return std::sqrt(x * x + y * y); }
    constexpr double length_squared() const { return x * x + y * y; }
    Vector2 normalized() const { double l = length(); return l == 0 ? Vector2() : Vector2(x / l, y / l); }
    constexpr double dot(Vector2 o) const { return x * o.x + y * o.y; }
    constexpr double cross(Vector2 o) const { return x * o.y - y * o.x; }
    double angle() const { return std::atan2(y, x); }
    double angle_to_point(Vector2 to) const { return (*this - to).angle(); }
    double distance_to(Vector2 o) const { return (*this - o).length(); }
    Vector2 rotated(double a) const {
        double c = std::cos(a), s = std::sin(a);
        return {x * c - y * s, x * s + y * c};
    }
    Vector2 linear_interpolate(Vector2 to, double t) const { return {lerp(x, to.x, t), lerp(y, to.y, t)}; }
    Vector2 abs() const { return {std::fabs(x), std::fabs(y)}; }
    bool is_equal_approx(Vector2 o) const { return ff::is_equal_approx(x, o.x) && ff::is_equal_approx(y, o.y); }
    // Neither part NaN nor infinite: what a value from a file or a peer must be before use.
    bool is_finite() const { return std::isfinite(x) && std::isfinite(y); }
    static Vector2 from_angle(double a) { return {std::cos(a), std::sin(a)}; }
};
inline constexpr Vector2 operator*(double s, Vector2 v) { return v * s; }

struct Rect2 {
    Vector2 position, size;

    constexpr Rect2() = default;
    constexpr Rect2(Vector2 p, Vector2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    constexpr Vector2 end() const { return position + size; }
    constexpr Vector2 get_center() const { return position + size * 0.5; }
    constexpr bool has_point(Vector2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    constexpr bool operator==(const Rect2& o) const { return position == o.position && size == o.size; }
    constexpr bool operator!=(const Rect2& o) const { return !(*this == o); }
};

// A 0..1 colour component as the byte SDL takes: clamped, rounded, NaN as 0.
inline uint8_t unit_to_byte(double v) { return v > 0 ? (v < 1 ? uint8_t(v * 255.0 + 0.5) : 255) : 0; }

// Components in 0..1, as the engine's tint and modulate values are written.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color from_rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }
    // Component-wise: how modulates combine down the tree.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color linear_interpolate(const Color& to, double t) const {
        return {lerp(r, to.r, t), lerp(g, to.g, t), lerp(b, to.b, t), lerp(a, to.a, t)};
    }
};

// Columns x and y are the basis, origin the translation (a 2x3 matrix).
struct Transform2D {
    Vector2 x{1, 0}, y{0, 1}, origin{0, 0};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vector2 x_, Vector2 y_, Vector2 o) : x(x_), y(y_), origin(o) {}
    static Transform2D from(double rotation, Vector2 position, Vector2 scale = {1, 1}) {
        // Most items never turn, and global transforms pay this per ancestor.
        if (rotation == 0) return {Vector2(scale.x, 0), Vector2(0, scale.y), position};
        double c = std::cos(rotation), s = std::sin(rotation);
        return {Vector2(c, s) * scale.x, Vector2(-s, c) * scale.y, position};
    }

    constexpr Vector2 basis_xform(Vector2 v) const { return x * v.x + y * v.y; }
    constexpr Vector2 xform(Vector2 v) const { return basis_xform(v) + origin; }
    Transform2D affine_inverse() const {
        double det = x.x * y.y - x.y * y.x;
        double idet = det == 0 ? 0 : 1.0 / det;
        Transform2D r({y.y * idet, -x.y * idet}, {-y.x * idet, x.x * idet}, {});
        r.origin = -r.basis_xform(origin);
        return r;
    }
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    // Most items are never turned: skip the arc tangent for them.
    double get_rotation() const { return x.y == 0 && x.x > 0 ? 0.0 : std::atan2(x.y, x.x); }
    Vector2 get_scale() const {
        double det_sign = sign(x.x * y.y - x.y * y.x);
        return {x.length(), det_sign * y.length()};
    }
    constexpr bool operator==(const Transform2D& o) const { return x == o.x && y == o.y && origin == o.origin; }
    constexpr bool operator!=(const Transform2D& o) const { return !(*this == o); }
};

}  // namespace ff
