// TileMap_soil: the destructible soil of a map (group
// "Destructible_Tilemap"). Each cell holds Health hit points; bullets take
// from the cell at their tip (damage_single), blasts and piercing rockets
// from every cell in a radius (damage). A cell at 0 goes with a soil-break
// effect, one left at 1 shows its crack. Offline or on the host the damage
// is applied and the host sends the clients the cells that lost it.
#pragma once

#include "game/Environment/TileMap_Basic.h"

#include <unordered_map>

namespace ff::game {

class TileMap_soil : public TileMap_Basic {
    FF_CLASS(TileMap_soil, TileMap_Basic)
public:
    static void bind(ClassInfo& c);

    static constexpr int SOIL_TILE = 0;
    static constexpr int CRACKED_TILE = 1;
    // Past this radius a blast of full power spares the rim a hit point.
    static constexpr double RIM_RADIUS = 40;
    static constexpr double RIM_WIDTH = 34;
    // A relayed damage names at most this many cells.
    static constexpr int MAX_RELAYED_CELLS = 512;

    TileMap_soil();

    int Health = 3;
    String Break_Effect = "Effects/Soil_Break";

    void damage_single(Vector2 pos, int power);
    void damage(Vector2 pos, int power, int radius);
    // The host's damage: each of `cells` loses power.
    void real_damage(const Array& cells, Vector2 centre, int power);
    // Hit points left in cell (x, y); 0 for no soil there.
    int cell_health(int x, int y) const;

private:
    bool checked(Vector2 pos, int power, const char* what) const;
    bool relayed_damage_allowed(const Array& cells, int power) const;
    void hurt_cells(const Array& cells, int power);
    void hurt_cell(int x, int y, int power);
    void send(const Array& cells, Vector2 centre, int power);

    std::unordered_map<int64_t, int> health_;
};

}  // namespace ff::game
