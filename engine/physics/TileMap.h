// TileMap: a grid of cells, each holding a tile id. The cells are the one
// store both collision and drawing read. Solid full tiles next to each other
// merge into larger rectangles per chunk of CHUNK x CHUNK cells; set_cell
// rebuilds only its chunk, at the end of the physics step.
#pragma once

#include "engine/physics/CollisionObject.h"

#include <unordered_map>
#include <unordered_set>

namespace ff {

class TileMap : public CollisionObject {
    FF_CLASS(TileMap, CollisionObject)
public:
    static constexpr int INVALID_CELL = -1;
    static constexpr int CHUNK = 16;

    struct TileShape {
        Shape2D shape;
        Transform2D transform;  // from the cell's top-left corner
        bool one_way = false;
    };

    static void bind(ClassInfo& c);
    TileMap() = default;
    explicit TileMap(String name) { set_name(name); }

    Kind get_kind() const override { return Kind::STATIC; }

    Vector2 cell_size{32, 32};

    // A tile without its own shapes is a solid full cell; an empty list
    // makes it decoration only.
    void set_tile_shapes(int tile, std::vector<TileShape> shapes);
    void set_cell(int x, int y, int tile);
    int get_cell(int x, int y) const;
    // Every used cell, (x, y) -> tile, for drawing.
    template <class F>
    void for_each_cell(F&& f) const {
        for (const auto& [k, tile] : cells_) f(key_x(k), key_y(k), tile);
    }
    // Inclusive bounds of the used cells; false for an empty map.
    bool get_used_bounds(int& x0, int& y0, int& x1, int& y1) const;
    Vector2 map_to_world(int x, int y) const { return {x * cell_size.x, y * cell_size.y}; }
    void world_to_map(Vector2 local, int& x, int& y) const;
    // Shapes the chunk holding cell (x, y) was last built with.
    int get_chunk_shape_count(int x, int y) const;

    // Rebuilds the chunks edited since the last build.
    void rebuild_dirty_chunks();
    void apply_end_of_step() override { rebuild_dirty_chunks(); }

protected:
    void _enter_tree() override;

private:
    static int64_t key(int x, int y) { return (int64_t(x) << 32) | uint32_t(y); }
    static int key_x(int64_t k) { return int(int32_t(k >> 32)); }
    static int key_y(int64_t k) { return int(int32_t(k & 0xffffffffu)); }
    static int chunk_of(int v) { return v >= 0 ? v / CHUNK : (v - CHUNK + 1) / CHUNK; }
    // Marks the chunk holding the cell at key `k` for a rebuild.
    void mark_dirty(int64_t k) { dirty_.insert(key(chunk_of(key_x(k)), chunk_of(key_y(k)))); }
    std::vector<ShapeDesc> build_chunk(int cx, int cy) const;

    std::unordered_map<int64_t, int> cells_;
    std::unordered_map<int, std::vector<TileShape>> tiles_;
    std::unordered_map<int64_t, SlotId> chunk_slots_;
    std::unordered_map<int64_t, int> chunk_counts_;
    std::unordered_set<int64_t> dirty_;
};

}  // namespace ff
