// TileMapView: draws the cells of a TileMap (the same cells collision uses)
// from a TileSet. The map is its parent unless one is named by path or id;
// it is looked up every frame, never kept as a pointer. Only the cells
// inside the camera's view are drawn, so a long level costs what is on screen.
#pragma once

#include "engine/render/TileSet.h"
#include "engine/scene/Node2D.h"

#include <unordered_set>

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
};

}  // namespace ff
