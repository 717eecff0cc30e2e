/*
 * Sets a tile map up as solid ground and converts between world points and cells. Both conversions
 * use the node's whole global transform, so they hold for a map that is moved, turned or scaled.
 */
#include "game/Environment/TileMap_Basic.h"

#include "engine/render/TileMapView.h"
#include "engine/render/TileSet.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(TileMap_Basic)

void TileMap_Basic::bind(ClassInfo&) {}

TileMap_Basic* TileMap_Basic::build_into(TileMap_Basic* map, const String& name) {
    map->set_name(name);
    auto* view = map->add_new<TileMapView>("TileMapView");
    view->set_tile_set(TileSet::from_atlas("Placeholder/Tiles.png", map->cell_size));
    return map;
}

TileMap_Basic::TileMap_Basic() {
    // Ground: crushers land on it.
    add_to_group("Environment");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    // The map looks for no bodies itself; others find it through its layer.
    set_collision_mask(0);
}

void TileMap_Basic::_ready() {
    TileMap::_ready();
    Bricks_Basic::tint_at_night(this);
}

void TileMap_Basic::cell_at(Vector2 pos, int& x, int& y) const {
    world_to_map(get_global_transform().affine_inverse().xform(pos), x, y);
}

Vector2 TileMap_Basic::cell_centre(int x, int y) const {
    // For an untransformed map with cells of 16 by 16, cell (2, 1) starts at (32, 16) and has its
    // centre at (40, 24).
    return get_global_transform().xform(map_to_world(x, y) + cell_size / 2);
}

}  // namespace ff::game
