/*
 * Ties a mark to a soil map through an overlap area and digs out one cell once enough hits have
 * landed. on_body_entered has to store the map's id before the last hit, because Hit resolves it
 * only when Health is spent.
 */
#include "game/Environment/DamagedMark.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DamagedMark)

void DamagedMark::bind(ClassInfo& c) {
    c.property("Health", &DamagedMark::Health);
    c.property("TilePosition", &DamagedMark::TilePosition);
    c.method("Hit", &DamagedMark::Hit, CALL_SCRIPT);
}

Node* DamagedMark::build() {
    auto* mark = new DamagedMark();
    mark->set_name("DamagedMark");
    auto* area = mark->add_new<Area>("Area2D");
    // On no layer itself, the area still meets ground bodies through its mask, and TileMap_Basic
    // puts its maps on that layer.
    area->set_collision_layer(0);
    area->set_collision_mask(Collision_Layers::bit(Collision_Layers::GROUND));
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({8, 8}));
    area->signal_body_entered.connect(mark, [mark](Node* body) { mark->on_body_entered(body); });
    return mark;
}

void DamagedMark::on_body_entered(Node* body) {
    // A body counts by its name and its Destructible property; a later match replaces the earlier
    // one.
    if (body && body->get_name().find("TileMap") != String::npos && body->get("Destructible").as_bool())
        Tilemap = body->get_instance_id();
}

// Through the soil, so the cell's record and crack mark go with it and the borders follow.
void DamagedMark::Hit(int Damage) {
    // Already spent: the mark is on its way out.
    if (Health <= 0) return;
    // From 15, a hit of 10 leaves 5 and returns; a second one reaches -5 and empties the cell.
    Health -= Damage;
    if (Health > 0) return;
    auto* soil = object_cast<TileMap_soil>(Tilemap);
    if (!soil) return;
    TilePosition = soil->cell_of(get_global_position());
    soil->clear_cell(TilePosition);
    Global::spawn_in_scene(Break_Effect_Path, get_global_position(), Vector2(), true, this);
    queue_free();
}

}  // namespace ff::game
