/*
 * Keeps soil that is worn away cell by cell. A cell gets a record in Break_Cell_Dic, with its
 * remaining "HP" and its crack mark, on its first hit; a cell without one has full Health. Blasts
 * become a centre cell plus a list of offsets, pass through damage_real, which sends them to the
 * clients, and are applied by real_damage, while damage_single has its own relay.
 * real_damage_single does not redraw the borders, so whoever calls it must do that afterwards.
 */
#include "game/Environment/TileMap_soil.h"

#include "engine/core/Log.h"
#include "engine/render/TileMapView.h"
#include "engine/render/TileSet.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(TileMap_soil)

namespace {
// Under 1e9 a value fits an int, so the casts made after this test cannot overflow; NaN and
// infinity fail too.
bool whole(double v) { return std::isfinite(v) && std::abs(v) < 1e9 && v == std::floor(v); }
bool power_in_range(int power) { return power >= 1 && power <= TileMap_soil::MAX_POWER; }
}  // namespace

void TileMap_soil::bind(ClassInfo& c) {
    using S = TileMap_soil;
    c.property("Health", &S::Health);
    c.property("Destructible", &S::Destructible);
    c.property("Soil_Break_Effect_Path", &S::Soil_Break_Effect_Path);
    c.property("Break_Cell_Dic", &S::Break_Cell_Dic);
    c.property("Network_Mode", &S::Network_Mode);
    c.method("damage", &S::damage, CALL_SCRIPT);
    c.method("damage_single", &S::damage_single, CALL_FROM_HOST);
    c.method("damage_rect", &S::damage_rect, CALL_SCRIPT);
    c.method("real_damage", &S::real_damage, CALL_FROM_HOST);
    c.method("real_damage_single", &S::real_damage_single, CALL_SCRIPT);
    c.method("clear_cell", &S::clear_cell, CALL_SCRIPT);
}

Node* TileMap_soil::build_block(const String& name, int columns, int rows) {
    auto* soil = static_cast<TileMap_soil*>(build_into(new TileMap_soil(), name));
    if (auto* view = dynamic_cast<TileMapView*>(soil->get_node_or_null("TileMapView"))) {
        // The placeholder atlas's lower rows stand for the sixteen edge pieces; inside is plain soil.
        const TileSetRef& tiles = view->get_tile_set();
        const Vector2 t = tiles->get_tile_size();
        // Edge pieces start at atlas tile 16, eight to a row: p = 3 is tile 19, in column 3 of row
        // 2, counting from 0. The last pattern is the plain inside and takes the tile at the atlas
        // origin.
        for (int p = 0; p < TileSet::PATTERNS - 1; ++p)
            tiles->set_border_region(SOIL_TILE, p, Rect2(((16 + p) % 8) * t.x, ((16 + p) / 8) * t.y, t.x, t.y));
        tiles->set_border_region(SOIL_TILE, TileSet::PATTERNS - 1, Rect2(Vector2(), t));
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) soil->set_cell(x, y, SOIL_TILE);
    return soil;
}

Node* TileMap_soil::build() { return build_block("TileMap_soil", 64, 16); }

TileMap_soil::TileMap_soil() {
    add_to_group("Destructible_Tilemap");
    add_to_group("Soil");
}

void TileMap_soil::_ready() {
    TileMap_Basic::_ready();
    NetWorkManager* net = NetWorkManager::get_online();
    // True on the online host, false offline and on a client.
    Network_Mode = net && net->is_Server;
    redraw_borders();
}

int TileMap_soil::cell_health(int x, int y) const {
    // 0 stands for an empty cell; a standing one has at least 1, since real_damage_single removes
    // it at 0 or below.
    if (get_cell(x, y) == INVALID_CELL) return 0;
    const Variant* record = Break_Cell_Dic.find(Vector2(x, y));
    return record ? int(record->as_dictionary().get("HP").as_int(Health)) : Health;
}

Vector2 TileMap_soil::cell_of(Vector2 pos) const {
    // Takes off the map's position alone, unlike cell_at, so the result holds for a map that is
    // neither turned nor scaled.
    const Vector2 local = pos - get_global_position();
    // Far outside any map, but never past what a cell number holds.
    const double lim = 1e9;
    // floor rather than a cast, so points left of the map do not fall into column 0: a local x of
    // -5 with cells 16 wide gives -1.
    return {std::floor(clamp(local.x / cell_size.x, -lim, lim)), std::floor(clamp(local.y / cell_size.y, -lim, lim))};
}

bool TileMap_soil::checked(Vector2 pos, int power, const char* what) const {
    if (pos.is_finite() && power >= 0) return true;
    log_warning(cat(get_name(), " ", what, " 的参数无效：威力 ", power, "，丢弃"));
    return false;
}

// ---- what the hitters call ----

// A full-power blast wide enough leaves the rim at 1, cracked but standing.
void TileMap_soil::damage(Vector2 pos, int power, int radius) {
    if (radius <= 0 || !checked(pos, power, "damage")) return;
    const Vector2 centre = cell_of(pos);
    const Array offsets = get_cell_in_radius(radius);
    // Health must be above 1 here, or the rim's share of Health - 1 would be 0 and
    // real_damage_single would ignore it. Other blasts hit all their cells with the same power.
    if (!(Health > 1 && radius > RIM_RADIUS && power >= Health)) {
        damage_real(offsets, centre, power);
        return;
    }
    Array inner, ring;
    for (int64_t i = 0; i < offsets.size(); ++i) {
        // Offsets count cells, so they are scaled by the cell size before being compared with the
        // radius.
        const Vector2 o = offsets[i].as_vector2();
        (Vector2(o.x * cell_size.x, o.y * cell_size.y).length() <= radius - RIM_WIDTH ? inner : ring).push_back(o);
    }
    // Two lists, one blast: the borders are redrawn once, after both.
    ++batch_;
    damage_real(inner, centre, power);
    // With a Health of 5 the rim takes 4, which leaves an unhit cell at 1; a cell already down to
    // 3 is destroyed.
    damage_real(ring, centre, Health - 1);
    --batch_;
    // On a client both calls above returned early, so nothing is pending.
    if (borders_pending_) redraw_borders();
}

void TileMap_soil::damage_rect(Vector2 pos, int power, Vector2 extents) {
    if (!checked(pos, power, "damage_rect") || !extents.is_finite()) return;
    damage_real(get_cell_in_rect(extents), cell_of(pos), power);
}

void TileMap_soil::damage_real(const Array& cell_list, Vector2 explode_cell_pos, int power) {
    // A client's own blast ends here; its soil changes when the host's "real_damage" arrives.
    if (NetWorkManager::is_client()) return;
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->puppet_rpc(this, "real_damage", Array{cell_list, explode_cell_pos, power});
    real_damage(cell_list, explode_cell_pos, power);
}

void TileMap_soil::damage_single(Vector2 pos, int power) {
    // A client goes on only if this call itself came from a peer; its own hits are dropped.
    if (NetWorkManager::is_client() && !NetWorkManager::in_peer_call()) return;
    if (NetWorkManager::in_peer_call() && !power_in_range(power)) {
        log_warning(cat(get_name(), " 收到无效的单格伤害：威力 ", power, "，丢弃"));
        return;
    }
    // checked comes first, so a bad position or a negative power is dropped before it can be
    // mirrored.
    if (!checked(pos, power, "damage_single") || !NetWorkManager::mirror_from_host(this, "damage_single", Array{pos, power}))
        return;
    real_damage_single(cell_of(pos), power);
    redraw_borders();
}

// ---- the cells ----

Array TileMap_soil::get_cell_in_radius(double radius) const {
    Array out;
    // The negated comparison also turns away NaN, which a plain radius <= 0 would let through.
    if (!(radius > 0) || cell_size.x <= 0 || cell_size.y <= 0) return out;
    // The cap keeps the cast to int in range for huge radii. With cells of 16 and a radius of 40,
    // nx and ny are 2: offset (2, 1) is about 35.8 long and is taken, (2, 2) is about 45.3 and is
    // not.
    const int nx = int(std::min(radius / cell_size.x, 1e4)), ny = int(std::min(radius / cell_size.y, 1e4));
    for (int y = -ny; y <= ny; ++y)
        for (int x = -nx; x <= nx; ++x)
            if (Vector2(x * cell_size.x, y * cell_size.y).length() <= radius) out.push_back(Vector2(x, y));
    return out;
}

Array TileMap_soil::get_cell_in_rect(Vector2 extents) const {
    Array out;
    // The extents reach out to each side of the centre: 40 with cells 16 wide gives 2 cells each
    // way, so 5 columns, and 0 still gives the centre one.
    if (!(extents.x >= 0 && extents.y >= 0) || cell_size.x <= 0 || cell_size.y <= 0) return out;
    const int nx = int(std::min(extents.x / cell_size.x, 1e4)), ny = int(std::min(extents.y / cell_size.y, 1e4));
    for (int y = -ny; y <= ny; ++y)
        for (int x = -nx; x <= nx; ++x) out.push_back(Vector2(x, y));
    return out;
}

bool TileMap_soil::relayed_damage_allowed(const Array& cell_list, Vector2 centre, int power) const {
    if (!NetWorkManager::in_peer_call()) return true;
    if (!NetWorkManager::peer_call_in_scene(this, "real_damage")) return false;
    // Starts as an empty range, so a cell passes the test below only if get_used_bounds fills it
    // in.
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    get_used_bounds(x0, y0, x1, y1);
    bool sane = power_in_range(power) && cell_list.size() <= MAX_RELAYED_CELLS && whole(centre.x) && whole(centre.y);
    // The whole list is checked before a cell is touched; one bad entry drops the message and
    // leaves the map as it was.
    for (int64_t i = 0; sane && i < cell_list.size(); ++i) {
        const Variant& v = cell_list[i];
        // An entry of another type falls back to NAN, which whole rejects.
        const Vector2 o = v.as_vector2({NAN, NAN});
        const Vector2 c = centre + o;
        sane = v.type() == Variant::VECTOR2 && whole(o.x) && whole(o.y) && c.x >= x0 && c.x <= x1 && c.y >= y0 &&
               c.y <= y1;
    }
    if (!sane)
        log_warning(cat(get_name(), " 收到无效的泥土伤害：", cell_list.size(), " 格，威力 ", power, "，丢弃"));
    return sane;
}

void TileMap_soil::real_damage(const Array& cell_list, Vector2 explode_cell_pos, int power) {
    if (!relayed_damage_allowed(cell_list, explode_cell_pos, power)) return;
    for (int64_t i = 0; i < cell_list.size(); ++i) real_damage_single(explode_cell_pos + cell_list[i].as_vector2(), power);
    redraw_borders();
}

void TileMap_soil::real_damage_single(Vector2 cell, int power) {
    const int x = int(cell.x), y = int(cell.y);
    // Lists may reach past the map's edge or over cells already dug out; those are skipped and get
    // no record.
    if (power <= 0 || !whole(cell.x) || !whole(cell.y) || get_cell(x, y) == INVALID_CELL) return;
    const Vector2 key(x, y);
    Variant* found = Break_Cell_Dic.find(key);
    if (!found) {
        Break_Cell_Dic.set(key, Dictionary{{"HP", int64_t(Health)}, {"Break_Mark", Variant()}});
        found = Break_Cell_Dic.find(key);
    }
    // The changed record is not written back, so this relies on Dictionary copies sharing their
    // contents; otherwise the lowered "HP" would be lost.
    Dictionary record = found->as_dictionary();
    const int64_t hp = record.get("HP").as_int() - power;
    record.set("HP", hp);
    if (hp <= 0) {
        remove_record(key);
        // Runs on each machine that applies the damage, so the effect needs no message of its own.
        if (Global* global = Global::get())
            global->instance_effect(Soil_Break_Effect_Path, get_global_position() + map_to_world(x, y));
    } else if (hp == 1) {
        show_mark(key, record);
    }
}

void TileMap_soil::show_mark(Vector2 cell, Dictionary& record) {
    if (record.get("Break_Mark").as_object()) return;
    auto* mark = dynamic_cast<Node2D*>(SceneRegistry::get().instance(Break_Mark_Path));
    if (!mark) return;
    mark->set_position(map_to_world(int(cell.x), int(cell.y)));
    add_child(mark);
    // remove_record finds the mark through this entry; without it the mark would outlast its cell.
    record.set("Break_Mark", mark->get_instance_id());
}

// The cell goes, with its crack mark and its record.
void TileMap_soil::remove_record(Vector2 cell) {
    // Leaves the borders out of date; both callers rely on a redraw afterwards.
    set_cell(int(cell.x), int(cell.y), INVALID_CELL);
    // There is no record when clear_cell empties a cell that was never hit.
    if (const Variant* record = Break_Cell_Dic.find(cell)) {
        if (auto* mark = dynamic_cast<Node*>(record->as_dictionary().get("Break_Mark").as_object())) mark->queue_free();
        Break_Cell_Dic.erase(cell);
    }
}

void TileMap_soil::clear_cell(Vector2 cell) {
    // Works on this machine alone and sends nothing to peers.
    if (!whole(cell.x) || !whole(cell.y) || get_cell(int(cell.x), int(cell.y)) == INVALID_CELL) return;
    remove_record(cell);
    redraw_borders();
}

void TileMap_soil::redraw_borders() {
    // During a batch this just notes that a redraw is due. damage calls again once batch_ is back
    // to 0, which clears the flag and redraws.
    borders_pending_ = batch_ > 0;
    if (borders_pending_) return;
    if (auto* view = dynamic_cast<TileMapView*>(get_node_or_null("TileMapView"))) view->update_borders();
}

}  // namespace ff::game
