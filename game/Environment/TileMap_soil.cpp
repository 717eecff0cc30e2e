#include "game/Environment/TileMap_soil.h"

#include "engine/core/Log.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(TileMap_soil)

namespace {
int64_t key_of(int x, int y) { return (int64_t(x) << 32) | uint32_t(y); }
bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void TileMap_soil::bind(ClassInfo& c) {
    c.property("Health", &TileMap_soil::Health);
    c.property("Break_Effect", &TileMap_soil::Break_Effect);
    c.method("damage_single", &TileMap_soil::damage_single, CALL_SCRIPT);
    c.method("damage", &TileMap_soil::damage, CALL_SCRIPT);
    c.method("real_damage", &TileMap_soil::real_damage, CALL_FROM_HOST);
}

TileMap_soil::TileMap_soil() { add_to_group("Destructible_Tilemap"); }

int TileMap_soil::cell_health(int x, int y) const {
    if (get_cell(x, y) == INVALID_CELL) return 0;
    const auto it = health_.find(key_of(x, y));
    return it == health_.end() ? Health : it->second;
}

bool TileMap_soil::checked(Vector2 pos, int power, const char* what) const {
    if (finite(pos) && power >= 0) return true;
    log_warning(cat(get_name(), " ", what, " 的参数无效：威力 ", power, "，丢弃"));
    return false;
}

void TileMap_soil::damage_single(Vector2 pos, int power) {
    if (NetWorkManager::is_client() || !checked(pos, power, "damage_single")) return;
    int x = 0, y = 0;
    cell_at(pos, x, y);
    if (get_cell(x, y) == INVALID_CELL) return;
    const Array cells{Vector2(x, y)};
    hurt_cells(cells, power);
    send(cells, Vector2(x, y), power);
}

// A full-power blast wide enough leaves the rim at 1, cracked but standing.
void TileMap_soil::damage(Vector2 pos, int power, int radius) {
    if (radius <= 0 || NetWorkManager::is_client() || !checked(pos, power, "damage")) return;
    int cx = 0, cy = 0;
    cell_at(pos, cx, cy);
    const bool spare_rim = Health > 1 && radius > RIM_RADIUS && power >= Health;
    const Vector2 centre = cell_centre(cx, cy);
    const int reach = int(std::ceil(radius / std::min(cell_size.x, cell_size.y)));
    Array core, rim;
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x) {
            if (get_cell(x, y) == INVALID_CELL) continue;
            const double d = cell_centre(x, y).distance_to(centre);
            if (d > radius) continue;
            (spare_rim && d > radius - RIM_WIDTH ? rim : core).push_back(Vector2(x, y));
        }
    hurt_cells(core, power);
    hurt_cells(rim, Health - 1);
    send(core, Vector2(cx, cy), power);
    send(rim, Vector2(cx, cy), Health - 1);
}

void TileMap_soil::send(const Array& cells, Vector2 centre, int power) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && net->is_Server && !cells.empty()) net->puppet_rpc(this, "real_damage", Array{cells, centre, power});
}

bool TileMap_soil::relayed_damage_allowed(const Array& cells, int power) const {
    if (!NetWorkManager::in_peer_call()) return true;
    if (!NetWorkManager::peer_call_in_scene(this, "real_damage")) return false;
    bool sane = power >= 0 && cells.size() <= MAX_RELAYED_CELLS;
    for (int i = 0; sane && i < int(cells.size()); ++i) {
        const Variant& v = cells[i];
        const Vector2 c = v.as_vector2({NAN, NAN});
        sane = v.type() == Variant::VECTOR2 && finite(c) && std::abs(c.x) < INT32_MAX && std::abs(c.y) < INT32_MAX &&
               get_cell(int(c.x), int(c.y)) != INVALID_CELL;
    }
    if (!sane) log_warning(cat(get_name(), " 收到无效的泥土伤害：", cells.size(), " 格，威力 ", power, "，丢弃"));
    return sane;
}

void TileMap_soil::real_damage(const Array& cells, Vector2, int power) {
    if (!relayed_damage_allowed(cells, power)) return;
    hurt_cells(cells, power);
}

void TileMap_soil::hurt_cells(const Array& cells, int power) {
    if (power <= 0) return;
    for (int i = 0; i < int(cells.size()); ++i) {
        const Vector2 c = cells[i].as_vector2();
        hurt_cell(int(c.x), int(c.y), power);
    }
}

void TileMap_soil::hurt_cell(int x, int y, int power) {
    const int left = cell_health(x, y) - power;
    if (cell_health(x, y) <= 0) return;
    if (left > 0) {
        health_[key_of(x, y)] = left;
        if (left == 1) set_cell(x, y, CRACKED_TILE);
        return;
    }
    health_.erase(key_of(x, y));
    const Vector2 at = cell_centre(x, y);
    set_cell(x, y, INVALID_CELL);
    if (Global* global = Global::get()) global->instance_effect(Break_Effect, at);
}

}  // namespace ff::game
