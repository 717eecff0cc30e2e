// TileMapView: draws the cells of a TileMap (the same cells collision uses)
// from a TileSet. The map is its parent unless one is named by path or id;
// it is looked up every frame, never kept as a pointer. Only the cells
// inside the camera's view are drawn, so a long level costs what is on screen.
// Tiles with a border rule draw the region of their neighbour pattern, as the
// last update_borders() found it: a map that loses cells calls it once after.
#pragma once

#include "engine/render/TileSet.h"
#include "engine/scene/Node2D.h"

#include <unordered_set>
#include <vector>

namespace ff {

class TileMap;

class TileMapView : public Node2D {
    FF_CLASS(TileMapView, Node2D)
public:
    static void bind(ClassInfo& c);

    TileMapView() = default;
    explicit TileMapView(String name) : Node2D(std::move(name)) {}

    const TileSetRef& get_tile_set() const { return tile_set_; }
    void set_tile_set(TileSetRef s) { tile_set_ = std::move(s); }

    // Relative to this node ("..", "../Level/Map"); empty with no id: the parent.
    void set_tile_map_path(const String& path);
    const String& get_tile_map_path() const { return map_path_; }
    void set_tile_map(const TileMap* map);
    // The map drawn now, or null.
    TileMap* get_tile_map() const;

    // Inclusive cell bounds of what a world rect shows of the map.
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool empty() const { return x1 < x0 || y1 < y0; }
        int64_t count() const { return empty() ? 0 : int64_t(x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    CellRange get_visible_cells(const TileMap& map, Rect2 world_rect) const;

    // Finds every cell's pattern of filled neighbours over the map's used
    // rectangle, for the border rule. Cells added later draw as fully enclosed
    // until the next update.
    void update_borders();
    // The pattern update_borders() found for cell (x, y); -1 outside it.
    int get_border_pattern(int x, int y) const;
    int get_border_update_count() const { return border_updates_; }

    // Cells drawn by the last draw, for tests and benchmarks.
    int get_drawn_cell_count() const { return drawn_cells_; }

protected:
    void _draw(Canvas& canvas) override;

private:
    void draw_cell(Canvas& canvas, const TileMap& map, int x, int y, int tile);

    TileSetRef tile_set_;
    String map_path_;
    ObjectId map_id_;
    std::unordered_set<int> reported_;  // unknown ids already logged
    int drawn_cells_ = 0;
    // Patterns over the used rectangle of the last update, row by row.
    std::vector<uint8_t> patterns_;
    int border_x0_ = 0, border_y0_ = 0, border_w_ = 0, border_h_ = 0;
    int border_updates_ = 0;
};

}  // namespace ff
