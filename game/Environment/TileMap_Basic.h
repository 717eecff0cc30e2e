// TileMap_Basic: the base of a map's tile maps: solid cells on the ground
// layer, drawn by its child "TileMapView" from the placeholder tile atlas,
// tinted with the night colour when it becomes ready at night.
#pragma once

#include "engine/physics/TileMap.h"

namespace ff::game {

class TileMap_Basic : public TileMap {
    FF_CLASS(TileMap_Basic, TileMap)
public:
    static void bind(ClassInfo& c);
    // Its drawing child, given to `map` named `name`.
    static TileMap_Basic* build_into(TileMap_Basic* map, const String& name);

    TileMap_Basic();

    // The cell holding world point `pos`.
    void cell_at(Vector2 pos, int& x, int& y) const;
    // The centre of cell (x, y), in world coordinates.
    Vector2 cell_centre(int x, int y) const;

protected:
    void _ready() override;
};

}  // namespace ff::game
