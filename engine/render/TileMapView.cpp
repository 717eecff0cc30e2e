#include "engine/render/TileMapView.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/TileMap.h"
#include "engine/render/Canvas.h"
#include "engine/render/View.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ff {

namespace {
// Past this many cells in view (a far zoom-out), walking the used cells is cheaper.
constexpr int64_t MAX_SCANNED_CELLS = 1 << 16;

int to_cell(double v, double size, bool upper) {
    const double c = upper ? std::ceil(v / size) - 1 : std::floor(v / size);
    return int(clamp(c, double(INT_MIN / 2), double(INT_MAX / 2)));
}
}  // namespace

FF_IMPLEMENT_CLASS(TileMapView)

void TileMapView::bind(ClassInfo& c) {
    c.property("tile_map_path", &TileMapView::get_tile_map_path, &TileMapView::set_tile_map_path);
}

void TileMapView::set_tile_map_path(const String& path) {
    map_path_ = path;
    map_id_ = ObjectId();
}

void TileMapView::set_tile_map(const TileMap* map) {
    map_id_ = map ? map->get_instance_id() : ObjectId();
    map_path_.clear();
}

TileMap* TileMapView::get_tile_map() const {
    if (!map_id_.is_null()) return object_cast<TileMap>(map_id_);
    if (!map_path_.empty()) return dynamic_cast<TileMap*>(get_node_or_null(map_path_));
    return dynamic_cast<TileMap*>(get_parent());
}

TileMapView::CellRange TileMapView::get_visible_cells(const TileMap& map, Rect2 world_rect) const {
    const Transform2D to_map = map.get_global_transform().affine_inverse();
    const Vector2 e = world_rect.end();
    const Vector2 corners[] = {to_map.xform(world_rect.position), to_map.xform({e.x, world_rect.position.y}),
                               to_map.xform({world_rect.position.x, e.y}), to_map.xform(e)};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    const Vector2 cell = map.cell_size;
    if (cell.x <= 0 || cell.y <= 0) return {};
    return {to_cell(lo.x, cell.x, false), to_cell(lo.y, cell.y, false), to_cell(hi.x, cell.x, true),
            to_cell(hi.y, cell.y, true)};
}

void TileMapView::_draw(Canvas& canvas) {
    drawn_cells_ = 0;
    const TileMap* map = get_tile_map();
    // A map taken out of the tree is not on show, even when named by id.
    if (!map || !map->is_inside_tree() || !tile_set_ || !get_tree()) return;
    const CellRange r = get_visible_cells(*map, get_visible_world_rect(*get_tree()));
    if (r.empty()) return;
    // The cells sit in the map's space, wherever this node is.
    canvas.set_draw_transform(get_global_transform().affine_inverse() * map->get_global_transform());
    if (r.count() <= MAX_SCANNED_CELLS) {
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                const int tile = map->get_cell(x, y);
                if (tile != TileMap::INVALID_CELL) draw_cell(canvas, *map, x, y, tile);
            }
        return;
    }
    map->for_each_cell([&](int x, int y, int tile) {
        if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) draw_cell(canvas, *map, x, y, tile);
    });
}

void TileMapView::draw_cell(Canvas& canvas, const TileMap& map, int x, int y, int tile) {
    const Rect2 dst(map.map_to_world(x, y), map.cell_size);
    Rect2 region;
    if (tile_set_->get_region(tile, region)) {
        canvas.draw_texture_rect_region(tile_set_->get_atlas(), dst, region, tile_set_->get_modulate(tile));
    } else {
        if (reported_.insert(tile).second)
            log_warning(cat("图块集中没有编号 ", tile, " 的图块，以占位图显示（", get_name(), "）"));
        canvas.draw_texture_rect_region(tile_set_->get_placeholder(), dst, Rect2());
    }
    ++drawn_cells_;
}

}  // namespace ff
