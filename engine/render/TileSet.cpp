/*
 * Turns tile ids into atlas rectangles and tints. A lookup tries the narrowest rule first: the
 * border region, then the id's own region, then its place in the atlas grid.
 */
#include "engine/render/TileSet.h"

#include <cmath>

namespace ff {

TileSet::TileSet(TextureRef atlas, Vector2 tile_size)
    : atlas_(std::move(atlas)), placeholder_(Texture::placeholder("TileSet#missing")), tile_size_(tile_size) {
    // Without an atlas, or with a tile side under 1, the grid stays 0 by 0 and only ids given a
    // region exist. Flooring drops a partial tile: a width of 100 at 32 gives 3 columns.
    if (atlas_ && tile_size_.x >= 1 && tile_size_.y >= 1) {
        columns_ = int(std::floor(atlas_->get_width() / tile_size_.x));
        rows_ = int(std::floor(atlas_->get_height() / tile_size_.y));
    }
}

TileSetRef TileSet::from_atlas(const String& game_path, Vector2 tile_size) {
    return std::make_shared<TileSet>(load_texture(game_path), tile_size);
}

bool TileSet::has_tile(int id) const { return regions_.count(id) || (id >= 0 && id < columns_ * rows_); }

bool TileSet::get_region(int id, Rect2& out) const {
    if (auto it = regions_.find(id); it != regions_.end()) {
        out = it->second;
        return true;
    }
    if (id < 0 || id >= columns_ * rows_) return false;
    // With 8 columns of 16 by 16 tiles, id 10 is column 2, row 1, at (32, 16).
    out = Rect2(Vector2((id % columns_) * tile_size_.x, (id / columns_) * tile_size_.y), tile_size_);
    return true;
}

Color TileSet::get_modulate(int id) const {
    auto it = modulates_.find(id);
    return it == modulates_.end() ? Color() : it->second;
}

void TileSet::set_border_region(int id, int pattern, Rect2 region) {
    // Checked before borders_[id], which would create an empty rule and make has_border_rule()
    // true.
    if (pattern < 0 || pattern >= PATTERNS) return;
    BorderRule& rule = borders_[id];
    rule.regions[pattern] = region;
    rule.set[pattern] = true;
}

bool TileSet::get_border_region(int id, int pattern, Rect2& out) const {
    const auto it = borders_.find(id);
    if (it != borders_.end() && pattern >= 0 && pattern < PATTERNS && it->second.set[pattern]) {
        out = it->second.regions[pattern];
        return true;
    }
    return get_region(id, out);
}

}  // namespace ff
