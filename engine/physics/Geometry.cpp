#include "engine/physics/Geometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace ff::physics {

namespace {

constexpr double WELD = 0.05;       // points closer than this are one point (px)
constexpr double MIN_AREA = 0.01;   // px^2
constexpr float CORE_TOUCH = 1e-3f;  // cores this close count as overlapping (px)
constexpr double ADVANCE_TOLERANCE = 0.0025;  // px, as Box2D's own cast

double cross(Vector2 o, Vector2 a, Vector2 b) { return (a - o).cross(b - o); }

// Convex hull with positive winding, as Box2D expects; false when degenerate.
bool hull(std::vector<Vector2> pts, Convex& out) {
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> h(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k > 0 ? k - 1 : 0);
    std::vector<Vector2> welded;
    for (Vector2 p : h)
        if (welded.empty() || welded.back().distance_to(p) > WELD) welded.push_back(p);
    if (welded.size() > 1 && welded.front().distance_to(welded.back()) <= WELD) welded.pop_back();
    if (welded.size() < 3 || welded.size() > size_t(b2_maxPolygonVertices)) return false;
    double area = 0;
    for (size_t i = 0; i < welded.size(); ++i) area += welded[i].cross(welded[(i + 1) % welded.size()]);
    if (area * 0.5 < MIN_AREA) return false;
    out.count = int(welded.size());
    for (int i = 0; i < out.count; ++i) out.p[i] = b2Vec2(float(welded[size_t(i)].x), float(welded[size_t(i)].y));
    return true;
}

double scale_of(const Transform2D& xf) {
    return std::sqrt(std::fabs(xf.x.x * xf.y.y - xf.x.y * xf.y.x));
}

// Box2D's collide functions want shapes; these carry a core as one.
b2PolygonShape as_polygon(const Convex& c) {
    b2PolygonShape s;
    s.m_count = c.count;
    b2Vec2 centroid(0, 0);
    for (int i = 0; i < c.count; ++i) {
        s.m_vertices[i] = c.p[i];
        centroid += c.p[i];
        b2Vec2 e = c.p[(i + 1) % c.count] - c.p[i];
        s.m_normals[i] = b2Vec2(e.y, -e.x);
        s.m_normals[i].Normalize();
    }
    s.m_centroid = (1.0f / float(c.count)) * centroid;
    s.m_radius = c.radius;
    return s;
}

b2CircleShape as_circle(const Convex& c) {
    b2CircleShape s;
    s.m_p = c.p[0];
    s.m_radius = c.radius;
    return s;
}

// Overlapping cores: depth and normal from Box2D's contact manifolds.
Separation overlap_depth(const Convex& a, const Convex& b) {
    b2Transform id;
    id.SetIdentity();
    b2Manifold m;
    m.pointCount = 0;
    bool flip = false;
    if (a.count >= 2 && b.count >= 2) {
        b2PolygonShape pa = as_polygon(a), pb = as_polygon(b);
        b2CollidePolygons(&m, &pa, id, &pb, id);
    } else if (a.count >= 2) {
        b2PolygonShape pa = as_polygon(a);
        b2CircleShape cb = as_circle(b);
        b2CollidePolygonAndCircle(&m, &pa, id, &cb, id);
    } else if (b.count >= 2) {
        b2PolygonShape pb = as_polygon(b);
        b2CircleShape ca = as_circle(a);
        b2CollidePolygonAndCircle(&m, &pb, id, &ca, id);
        flip = true;
    } else {
        b2CircleShape ca = as_circle(a), cb = as_circle(b);
        b2CollideCircles(&m, &ca, id, &cb, id);
    }
    Separation s;
    if (m.pointCount == 0) {
        // Concentric points: any way out is as good; up is the likeliest.
        s.distance = -(a.radius + b.radius);
        s.normal = Vector2(0, -1);
        return s;
    }
    b2WorldManifold wm;
    float ra = flip ? b.radius : a.radius, rb = flip ? a.radius : b.radius;
    wm.Initialize(&m, id, ra, id, rb);
    int best = 0;
    for (int i = 1; i < m.pointCount; ++i)
        if (wm.separations[i] < wm.separations[best]) best = i;
    s.distance = wm.separations[best];
    s.normal = Vector2(wm.normal.x, wm.normal.y);
    if (flip) s.normal = -s.normal;
    s.point = Vector2(wm.points[best].x, wm.points[best].y) - s.normal * (s.distance * 0.5);
    return s;
}

}  // namespace

b2DistanceProxy Convex::proxy(float extra_radius) const {
    b2DistanceProxy px;
    px.Set(p, count, radius + extra_radius);
    return px;
}

void Convex::bounds(b2Vec2& lo, b2Vec2& hi) const {
    lo = hi = p[0];
    for (int i = 1; i < count; ++i) {
        lo = b2Min(lo, p[i]);
        hi = b2Max(hi, p[i]);
    }
    lo -= b2Vec2(radius, radius);
    hi += b2Vec2(radius, radius);
}

bool make_convex(const Shape2D& shape, const Transform2D& xf, Convex& out) {
    out = Convex();
    auto put = [&](int i, Vector2 v) { out.p[i] = b2Vec2(float(v.x), float(v.y)); };
    switch (shape.kind) {
        case Shape2D::RECTANGLE: {
            Vector2 h = shape.size * 0.5;
            return hull({xf.xform({-h.x, -h.y}), xf.xform({h.x, -h.y}), xf.xform({h.x, h.y}), xf.xform({-h.x, h.y})}, out);
        }
        case Shape2D::CIRCLE:
            out.count = 1;
            put(0, xf.origin);
            out.radius = float(shape.radius * scale_of(xf));
            return out.radius > 0;
        case Shape2D::CAPSULE: {
            double half = shape.height * 0.5 - shape.radius;
            out.radius = float(shape.radius * scale_of(xf));
            if (half <= WELD) {
                out.count = 1;
                put(0, xf.origin);
            } else {
                out.count = 2;
                put(0, xf.xform({0, -half}));
                put(1, xf.xform({0, half}));
            }
            return out.radius > 0;
        }
        case Shape2D::SEGMENT: {
            if (shape.points.size() != 2) return false;
            out.count = 2;
            put(0, xf.xform(shape.points[0]));
            put(1, xf.xform(shape.points[1]));
            return (out.p[1] - out.p[0]).Length() > WELD;
        }
        case Shape2D::CONVEX_POLYGON: {
            std::vector<Vector2> pts;
            for (Vector2 p : shape.points) pts.push_back(xf.xform(p));
            return pts.size() >= 3 && hull(std::move(pts), out);
        }
        case Shape2D::NONE: break;
    }
    return false;
}

Convex transformed(const Convex& c, double angle, Vector2 offset) {
    Convex r = c;
    const double cs = std::cos(angle), sn = std::sin(angle);
    for (int i = 0; i < c.count; ++i) {
        double x = c.p[i].x, y = c.p[i].y;
        r.p[i] = b2Vec2(float(x * cs - y * sn + offset.x), float(x * sn + y * cs + offset.y));
    }
    return r;
}

Separation separation(const Convex& a, const Convex& b) {
    b2DistanceInput in;
    in.proxyA = a.proxy();
    in.proxyB = b.proxy();
    in.transformA.SetIdentity();
    in.transformB.SetIdentity();
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    if (out.distance <= CORE_TOUCH) return overlap_depth(a, b);
    Separation s;
    b2Vec2 d = out.pointB - out.pointA;
    s.normal = Vector2(d.x, d.y) / double(out.distance);
    s.distance = double(out.distance) - a.radius - b.radius;
    s.point = Vector2(out.pointA.x, out.pointA.y) + s.normal * double(a.radius);
    return s;
}

namespace {
// Four corners whose edges all run level or upright.
bool axis_corners(const Convex& c) {
    if (c.count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const b2Vec2& a = c.p[i];
        const b2Vec2& b = c.p[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

// A rectangle that never turned: its bounds are its shape.
bool axis_box(const Convex& c) { return c.radius == 0 && axis_corners(c); }
}  // namespace

namespace {
// Unturned shapes whose core is its own bounds: a point (circle), an
// upright or level segment (capsule) or an unturned box, each with its radius.
bool axis_core(const Convex& c, b2Vec2& lo, b2Vec2& hi) {
    const bool ok = c.count == 1 || (c.count == 2 && (c.p[0].x == c.p[1].x || c.p[0].y == c.p[1].y)) ||
                    axis_corners(c);
    if (!ok) return false;
    lo = hi = c.p[0];
    for (int i = 1; i < c.count; ++i) {
        lo = b2Min(lo, c.p[i]);
        hi = b2Max(hi, c.p[i]);
    }
    return true;
}

// Polygons without radius: the interiors meet unless an edge normal of
// either parts their shadows (touching parts them too).
bool parted_by_edges(const Convex& p, const Convex& q) {
    for (int i = 0; i < p.count; ++i) {
        const b2Vec2 e = p.p[(i + 1) % p.count] - p.p[i];
        const b2Vec2 n(-e.y, e.x);
        float pmin = b2Dot(n, p.p[0]), pmax = pmin, qmin = b2Dot(n, q.p[0]), qmax = qmin;
        for (int k = 1; k < p.count; ++k) {
            const float d = b2Dot(n, p.p[k]);
            pmin = std::min(pmin, d);
            pmax = std::max(pmax, d);
        }
        for (int k = 1; k < q.count; ++k) {
            const float d = b2Dot(n, q.p[k]);
            qmin = std::min(qmin, d);
            qmax = std::max(qmax, d);
        }
        if (pmax <= qmin || qmax <= pmin) return true;
    }
    return false;
}

bool polygons_overlap(const Convex& a, const Convex& b) { return !parted_by_edges(a, b) && !parted_by_edges(b, a); }
}  // namespace

// Area tests run every step between every pair of nearby shapes: closed forms
// answer for polygons and for unturned circles and capsules, and shapes whose
// bounds do not meet never need the exact distance.
bool overlaps(const Convex& a, const Convex& b) {
    b2Vec2 alo, ahi, blo, bhi;
    a.bounds(alo, ahi);
    b.bounds(blo, bhi);
    if (!(alo.x < bhi.x && blo.x < ahi.x && alo.y < bhi.y && blo.y < ahi.y)) return false;
    if (axis_box(a) && axis_box(b)) return true;
    const float r = a.radius + b.radius;
    if (r > 0 && axis_core(a, alo, ahi) && axis_core(b, blo, bhi)) {
        const float dx = std::max(0.0f, std::max(blo.x - ahi.x, alo.x - bhi.x));
        const float dy = std::max(0.0f, std::max(blo.y - ahi.y, alo.y - bhi.y));
        return dx * dx + dy * dy < r * r;
    }
    if (r == 0 && a.count >= 3 && b.count >= 3) return polygons_overlap(a, b);
    return separation(a, b).distance < 0;
}

namespace {

// Conservative advancement from `t`: distance along a straight motion is
// convex, so stepping by distance over closing speed never passes the hit.
bool advance(const Convex& a, const Convex& b, Vector2 motion, double skin, double t, CastHit& out) {
    for (int i = 0; i < 32; ++i) {
        Separation s = separation(a, transformed(b, 0, motion * t));
        if (s.distance <= skin + ADVANCE_TOLERANCE) {
            out.fraction = t;
            out.normal = s.normal;
            out.point = s.point;
            return true;
        }
        const double closing = -motion.dot(s.normal);
        if (closing <= 1e-9) return false;
        t += (s.distance - skin) / closing;
        if (t > 1.0) return false;
    }
    return false;
}

}  // namespace

bool cast(const Convex& a, const Convex& b, Vector2 motion, double skin, CastHit& out) {
    b2ShapeCastInput in;
    in.proxyA = a.proxy();
    in.proxyB = b.proxy(float(skin));
    in.transformA.SetIdentity();
    in.transformB.SetIdentity();
    in.translationB = b2Vec2(float(motion.x), float(motion.y));
    b2ShapeCastOutput o;
    if (!b2ShapeCast(&o, &in)) return false;  // its misses are proven by a separating plane
    out.fraction = clamp(o.lambda, 0.0, 1.0);
    out.normal = Vector2(o.normal.x, o.normal.y);
    out.point = Vector2(o.point.x, o.point.y);
    // Its hits end on a tolerance that can stop short far from the surface
    // (a long thin difference of shapes); checked, and advanced when short.
    Separation s = separation(a, transformed(b, 0, motion * out.fraction));
    if (s.distance <= skin + 4 * ADVANCE_TOLERANCE) return true;
    return advance(a, b, motion, skin, out.fraction, out);
}

}  // namespace ff::physics
