/*
 * Turns a sparse grid of tile ids into collision shapes, one chunk at a time. An edit changes
 * cells_ at once, so get_cell sees it immediately, but the shapes follow later: the chunk is
 * marked in dirty_ and the map is queued for the end of the step. Outside a world only the mark is
 * made, and _enter_tree marks every used chunk and builds them straight away.
 */
#include "engine/physics/TileMap.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(TileMap)

void TileMap::bind(ClassInfo& c) {
    c.method("set_cell", &TileMap::set_cell, CALL_SCRIPT);
    c.method("get_cell", &TileMap::get_cell, CALL_SCRIPT);
}

void TileMap::set_tile_shapes(int tile, std::vector<TileShape> shapes) {
    tiles_[tile] = std::move(shapes);
    // Any chunk may hold the tile, so all cells are searched; dirty_ is a set, so a chunk with
    // many of them is rebuilt once.
    for (const auto& [k, tile_here] : cells_)
        if (tile_here == tile) mark_dirty(k);
    if (get_world()) get_world()->queue_end_of_step(this);
}

void TileMap::set_cell(int x, int y, int tile) {
    const int64_t k = key(x, y);
    auto it = cells_.find(k);
    // Any negative id empties the cell, so cells_ never holds one. Edits that change nothing
    // return early and cost no rebuild.
    if (tile < 0) {
        if (it == cells_.end()) return;
        cells_.erase(it);
    } else {
        if (it != cells_.end() && it->second == tile) return;
        cells_[k] = tile;
    }
    mark_dirty(k);
    if (get_world()) get_world()->queue_end_of_step(this);
}

int TileMap::get_cell(int x, int y) const {
    auto it = cells_.find(key(x, y));
    return it == cells_.end() ? INVALID_CELL : it->second;
}

void TileMap::world_to_map(Vector2 local, int& x, int& y) const {
    // floor keeps negative positions out of cell 0: with 32 px cells, x = -1 gives cell -1, where
    // a plain cast would give 0.
    x = int(std::floor(local.x / cell_size.x));
    y = int(std::floor(local.y / cell_size.y));
}

bool TileMap::get_used_bounds(int& x0, int& y0, int& x1, int& y1) const {
    // The bounds start inside out so the first cell sets all four; an empty map leaves them that
    // way, so check the result before using them.
    x0 = y0 = INT_MAX;
    x1 = y1 = INT_MIN;
    for (const auto& [k, tile] : cells_) {
        x0 = std::min(x0, key_x(k)), y0 = std::min(y0, key_y(k));
        x1 = std::max(x1, key_x(k)), y1 = std::max(y1, key_y(k));
    }
    return !cells_.empty();
}

int TileMap::get_chunk_shape_count(int x, int y) const {
    auto it = chunk_counts_.find(key(chunk_of(x), chunk_of(y)));
    return it == chunk_counts_.end() ? 0 : it->second;
}

void TileMap::_enter_tree() {
    CollisionObject::_enter_tree();
    // Every chunk is built with the body, so the map is solid before the first step.
    for (const auto& [k, tile] : cells_) mark_dirty(k);
    rebuild_dirty_chunks();
}

void TileMap::rebuild_dirty_chunks() {
    for (int64_t ck : dirty_) {
        auto it = chunk_slots_.find(ck);
        // A chunk gets its slot on its first build and keeps it, so later builds replace its
        // shapes. A chunk emptied of cells is given an empty list.
        SlotId slot = it != chunk_slots_.end() ? it->second : (chunk_slots_[ck] = add_slot());
        std::vector<ShapeDesc> shapes = build_chunk(key_x(ck), key_y(ck));
        chunk_counts_[ck] = int(shapes.size());
        set_slot(slot, std::move(shapes), false);
    }
    dirty_.clear();
}

// Solid full cells become as few rectangles as a greedy row-then-column merge
// finds; tiles with their own shapes keep them.
std::vector<CollisionObject::ShapeDesc> TileMap::build_chunk(int cx, int cy) const {
    std::vector<ShapeDesc> out;
    bool solid[CHUNK][CHUNK] = {};
    const int x0 = cx * CHUNK, y0 = cy * CHUNK;
    for (int j = 0; j < CHUNK; ++j)
        for (int i = 0; i < CHUNK; ++i) {
            int tile = get_cell(x0 + i, y0 + j);
            if (tile < 0) continue;
            auto t = tiles_.find(tile);
            if (t == tiles_.end()) {
                solid[j][i] = true;
                continue;
            }
            Transform2D at = Transform2D::from(0, map_to_world(x0 + i, y0 + j));
            for (const TileShape& s : t->second) out.push_back({s.shape, at * s.transform, s.one_way});
        }
    for (int j = 0; j < CHUNK; ++j)
        for (int i = 0; i < CHUNK; ++i) {
            if (!solid[j][i]) continue;
            int w = 1;
            while (i + w < CHUNK && solid[j][i + w]) ++w;
            int h = 1;
            // A row joins only if all w cells below are solid; otherwise grow is false, h += grow
            // adds 0 and the loop ends. Three solid cells above two give a 3x1 and a 2x1
            // rectangle.
            for (bool grow = true; grow && j + h < CHUNK; h += grow) {
                for (int k = 0; k < w; ++k) grow = grow && solid[j + h][i + k];
            }
            // Cells taken are cleared so the scan does not cover them twice.
            for (int jj = 0; jj < h; ++jj)
                for (int k = 0; k < w; ++k) solid[j + jj][i + k] = false;
            Vector2 size(w * cell_size.x, h * cell_size.y);
            // Rectangles are centred on their transform: a 3x2 block at cell (0, 0) with 32 px
            // cells is 96x64 with its centre at (48, 32).
            Vector2 centre = map_to_world(x0 + i, y0 + j) + size * 0.5;
            out.push_back({Shape2D::rectangle(size), Transform2D::from(0, centre), false});
        }
    return out;
}

}  // namespace ff
