/*
 * Converts point lists to Variant arrays and back, keeping their order, so properties set by name
 * can carry them.
 */
#include "engine/render/PointArray.h"

#include "engine/core/Log.h"

namespace ff {

Array to_array(const std::vector<Vector2>& points) {
    Array a;
    for (Vector2 p : points) a.push_back(Variant(p));
    return a;
}

std::vector<Vector2> to_points(const Array& a) {
    std::vector<Vector2> points;
    // Sized for the whole input; skipped elements leave the result shorter.
    points.reserve(size_t(a.size()));
    for (const Variant& v : a) {
        if (v.type() == Variant::VECTOR2)
            points.push_back(v.get<Vector2>());
        else
            log_warning(cat("点列表中有非 Vector2 的值, 已跳过: ", v.as_string()));
    }
    return points;
}

}  // namespace ff
