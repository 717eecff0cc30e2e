// TileSet: the pictures of a tile map's ids. One atlas, one tile size; by
// default id n is the n-th tile counting row by row across the atlas. Any id
// can be given its own region and a modulate.
#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace ff {

class TileSet;
using TileSetRef = std::shared_ptr<TileSet>;

class TileSet {
public:
    TileSet(TextureRef atlas, Vector2 tile_size);
    // load_texture(game_path) as the atlas.
    static TileSetRef from_atlas(const String& game_path, Vector2 tile_size);

    const TextureRef& get_atlas() const { return atlas_; }
    Vector2 get_tile_size() const { return tile_size_; }
    // Tiles across and down the atlas in the default layout.
    int get_columns() const { return columns_; }
    int get_rows() const { return rows_; }

    void set_tile_region(int id, Rect2 region) { regions_[id] = region; }
    void set_tile_modulate(int id, Color c) { modulates_[id] = c; }
    bool has_tile(int id) const;
    // The tile's part of the atlas; false for an id it does not have.
    bool get_region(int id, Rect2& out) const;
    Color get_modulate(int id) const;

    // Neighbour bits of a border pattern: which of the four sides hold a cell.
    enum Side { TOP = 1, RIGHT = 2, BOTTOM = 4, LEFT = 8 };
    static constexpr int PATTERNS = 16;
    // Cell `id` with the neighbours `pattern` draws `region`.
    void set_border_region(int id, int pattern, Rect2 region);
    bool has_border_rule(int id) const { return borders_.count(id) > 0; }
    // The region for that pattern; the tile's own region for a pattern
    // without one, or an id without a rule.
    bool get_border_region(int id, int pattern, Rect2& out) const;

    // The magenta checker drawn for ids the set does not have.
    const TextureRef& get_placeholder() const { return placeholder_; }

private:
    TextureRef atlas_;
    TextureRef placeholder_;
    Vector2 tile_size_;
    int columns_ = 0, rows_ = 0;
    std::unordered_map<int, Rect2> regions_;
    std::unordered_map<int, Color> modulates_;
    struct BorderRule {
        std::array<Rect2, PATTERNS> regions;
        std::array<bool, PATTERNS> set{};
    };
    std::unordered_map<int, BorderRule> borders_;
};

}  // namespace ff
