/*
 * Draws the visible cells of a tile map with the pictures of a tile set. Each draw finds the map,
 * turns the visible world rectangle into a range of cells, and then either scans that range or
 * filters the used cells, whichever suits its size. Tiles with a border rule pick their picture
 * from a grid of neighbour patterns. That grid is a snapshot taken by update_borders, so changes
 * to the map show in the borders only after it runs again.
 */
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
// A used rectangle past this (cells set far apart) is not worth a border grid.
constexpr int64_t MAX_BORDER_CELLS = 1 << 22;

int to_cell(double v, double size, bool upper) {
    // The upper edge is exclusive. With 16-pixel cells, a view from 32 to 64 covers cells 2 to 3,
    // while one ending at 65 reaches cell 4.
    const double c = upper ? std::ceil(v / size) - 1 : std::floor(v / size);
    // Clamped before the cast, because converting a double outside int's range is undefined; half
    // the range leaves room for stepping past the end.
    return int(clamp(c, double(INT_MIN / 2), double(INT_MAX / 2)));
}
}  // namespace

FF_IMPLEMENT_CLASS(TileMapView)

void TileMapView::bind(ClassInfo& c) {
    c.property("tile_map_path", &TileMapView::get_tile_map_path, &TileMapView::set_tile_map_path);
}

void TileMapView::set_tile_map_path(const String& path) {
    map_path_ = path;
    // Path and id exclude each other: setting one clears the other, so the last setter called
    // decides.
    map_id_ = ObjectId();
}

void TileMapView::set_tile_map(const TileMap* map) {
    map_id_ = map ? map->get_instance_id() : ObjectId();
    map_path_.clear();
}

TileMap* TileMapView::get_tile_map() const {
    // A set id is final: if it no longer yields a map the result is null, with no fallback to the
    // path or the parent.
    if (!map_id_.is_null()) return object_cast<TileMap>(map_id_);
    if (!map_path_.empty()) return dynamic_cast<TileMap*>(get_node_or_null(map_path_));
    return dynamic_cast<TileMap*>(get_parent());
}

TileMapView::CellRange TileMapView::get_visible_cells(const TileMap& map, Rect2 world_rect) const {
    const Transform2D to_map = map.get_global_transform().affine_inverse();
    const Vector2 e = world_rect.end();
    // All four corners are needed, since under a rotated map any of them can be the extreme. The
    // box around them may take in some cells that are out of view.
    const Vector2 corners[] = {to_map.xform(world_rect.position), to_map.xform({e.x, world_rect.position.y}),
                               to_map.xform({world_rect.position.x, e.y}), to_map.xform(e)};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    const Vector2 cell = map.cell_size;
    // Checked before to_cell divides by these sizes.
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
    // The limit is 65536 cells, such as a view of 256 x 256. Beyond it the cost follows the number
    // of used cells instead of the view's area.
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

void TileMapView::update_borders() {
    ++border_updates_;
    // Emptied first, so that after each early return below get_border_pattern gives -1 for every
    // cell.
    patterns_.clear();
    border_w_ = border_h_ = 0;
    const TileMap* map = get_tile_map();
    if (!map) return;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!map->get_used_bounds(x0, y0, x1, y1)) return;
    // A filled-cell grid with a one-cell empty margin, so no neighbour test leaves it.
    const int64_t w = int64_t(x1) - x0 + 1, h = int64_t(y1) - y0 + 1;
    // Past 4194304 cells the patterns stay empty, and bordered tiles are drawn with the fallback
    // pattern.
    if (w * h > MAX_BORDER_CELLS) {
        log_warning(cat("图块地图 ", get_name(), " 的使用范围过大（", w, " × ", h, "），不更新边缘"));
        return;
    }
    // The margin adds a column on each side. Used bounds of 3 x 2 cells give a grid of 5 x 4, with
    // the first used cell at index 6.
    const int gw = int(w) + 2;
    std::vector<uint8_t> filled(size_t(gw) * (h + 2), 0);
    // The tile number is ignored: a neighbour counts as filled whatever tile it holds.
    map->for_each_cell([&](int x, int y, int) { filled[size_t(y - y0 + 1) * gw + (x - x0 + 1)] = 1; });
    border_x0_ = x0, border_y0_ = y0, border_w_ = int(w), border_h_ = int(h);
    patterns_.assign(size_t(w * h), 0);
    for (int y = 0; y < border_h_; ++y)
        for (int x = 0; x < border_w_; ++x) {
            // Neighbours are one step away in the flat grid, or one row of `gw`. In the 5-wide
            // example, index 6 looks at 1 above, 7 right, 11 below and 5 left.
            const uint8_t* at = &filled[size_t(y + 1) * gw + (x + 1)];
            patterns_[size_t(y) * border_w_ + x] = uint8_t((at[-gw] ? TileSet::TOP : 0) | (at[1] ? TileSet::RIGHT : 0) |
                                                           (at[gw] ? TileSet::BOTTOM : 0) | (at[-1] ? TileSet::LEFT : 0));
        }
}

int TileMapView::get_border_pattern(int x, int y) const {
    // Outside the last snapshot there is no pattern; a width or height of 0 puts every cell
    // outside.
    if (x < border_x0_ || y < border_y0_ || x >= border_x0_ + border_w_ || y >= border_y0_ + border_h_) return -1;
    return patterns_[size_t(y - border_y0_) * border_w_ + (x - border_x0_)];
}

void TileMapView::draw_cell(Canvas& canvas, const TileMap& map, int x, int y, int tile) {
    const Rect2 dst(map.map_to_world(x, y), map.cell_size);
    Rect2 region;
    // A cell without a pattern, such as one set beyond the old bounds since the last update, takes
    // the highest pattern number.
    const int pattern = get_border_pattern(x, y);
    const bool found = tile_set_->has_border_rule(tile)
                           ? tile_set_->get_border_region(tile, pattern < 0 ? TileSet::PATTERNS - 1 : pattern, region)
                           : tile_set_->get_region(tile, region);
    if (found) {
        canvas.draw_texture_rect_region(tile_set_->get_atlas(), dst, region, tile_set_->get_modulate(tile));
    } else {
        // The insert succeeds only the first time, so a missing tile number is logged once by this
        // view and not on each frame.
        if (reported_.insert(tile).second)
            log_warning(cat("图块集中没有编号 ", tile, " 的图块，以占位图显示（", get_name(), "）"));
        canvas.draw_texture_rect_region(tile_set_->get_placeholder(), dst, Rect2());
    }
    ++drawn_cells_;
}

}  // namespace ff
