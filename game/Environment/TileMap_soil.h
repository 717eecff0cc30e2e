// TileMap_soil: the diggable soil of a map piece (groups
// "Destructible_Tilemap" and "Soil"). Every cell holds Health hit points from
// its first hit in Break_Cell_Dic; bullets chip the cell at their tip
// (damage_single), blasts blow a round hole whose rim is left cracked
// (damage), falling crushers punch a rectangle (damage_rect). A cell at 1
// shows a crack mark, a cell at 0 is emptied for good with a soil-break
// effect, and the borders are redrawn once per call. Offline or on the host
// the damage is applied; the host sends the clients the cells it reached.
#pragma once

#include "game/Environment/TileMap_Basic.h"

namespace ff {
class TileMapView;
}

namespace ff::game {

class TileMap_soil : public TileMap_Basic {
    FF_CLASS(TileMap_soil, TileMap_Basic)
public:
    static void bind(ClassInfo& c);
    // A soil map of `columns` x `rows` full cells from its origin.
    static Node* build_block(const String& name, int columns, int rows);
    // The test map: 64 x 16 cells of 32 px.
    static Node* build();

    static constexpr int SOIL_TILE = 0;
    // A full-power blast wider than this spares its rim one hit point.
    static constexpr double RIM_RADIUS = 40;
    static constexpr double RIM_WIDTH = 34;
    // What the host's messages may carry.
    static constexpr int MAX_RELAYED_CELLS = 4096;
    static constexpr int MAX_POWER = 1000;

    TileMap_soil();

    // Hit points of every fresh cell; scene data.
    int Health = 3;
    // Read by the damage mark: this map can lose cells.
    const bool Destructible = true;
    String Soil_Break_Effect_Path = "Effects/SoilBreak";
    String Break_Mark_Path = "Effects/Tilemap_Break_Mark";
    // Cell (Vector2 of column and row) to {"HP", "Break_Mark"}, from its first hit until it breaks.
    Dictionary Break_Cell_Dic;
    // Set when ready: this machine is the online host.
    bool Network_Mode = false;

    void damage(Vector2 pos, int power, int radius);
    void damage_single(Vector2 pos, int power);
    void damage_rect(Vector2 pos, int power, Vector2 extents);
    void damage_real(const Array& cell_list, Vector2 explode_cell_pos, int power);
    void real_damage(const Array& cell_list, Vector2 explode_cell_pos, int power);
    void real_damage_single(Vector2 cell, int power);
    Array get_cell_in_radius(double radius) const;
    Array get_cell_in_rect(Vector2 extents) const;
    // Empties one cell as a break does, without its effect: the damage mark's way in.
    void clear_cell(Vector2 cell);

    // Hit points left in cell (x, y); 0 for no soil there.
    int cell_health(int x, int y) const;
    // The cell holding world point `pos`, as a whole-number Vector2.
    Vector2 cell_of(Vector2 pos) const;

protected:
    void _ready() override;

private:
    bool checked(Vector2 pos, int power, const char* what) const;
    bool relayed_damage_allowed(const Array& cell_list, Vector2 centre, int power) const;
    void remove_record(Vector2 cell);
    void show_mark(Vector2 cell, Dictionary& record);
    void redraw_borders();

    int batch_ = 0;
    bool borders_pending_ = false;
};

}  // namespace ff::game
