/*
 * Clears away props that enter the area. build() gives it no layer of its own and a mask for props
 * alone, _ready() connects the entry signal, and the handler either calls the body's own dead() or
 * frees it.
 */
#include "game/Maps/Prop_Destroy_Area.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Destroy_Area)

void Prop_Destroy_Area::bind(ClassInfo& c) {
    c.method("_on_Prop_Destroy_Area_body_entered", &Prop_Destroy_Area::_on_Prop_Destroy_Area_body_entered,
             CALL_SCRIPT);
}

Prop_Destroy_Area::Prop_Destroy_Area() { set_name("Prop_Destroy_Area"); }

Node* Prop_Destroy_Area::build(Vector2 size) {
    namespace L = Collision_Layers;
    auto* area = new Prop_Destroy_Area();
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::PROP));
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    return area;
}

void Prop_Destroy_Area::_ready() {
    Area::_ready();
    signal_body_entered.connect(this, &Prop_Destroy_Area::_on_Prop_Destroy_Area_body_entered);
}

void Prop_Destroy_Area::_on_Prop_Destroy_Area_body_entered(Node* body) {
    // A body already queued for deletion is left alone, so dead() is not run on a prop that is on
    // its way out.
    if (!body || body->is_queued_for_deletion()) return;
    if (body->is_in_group("Character")) {
        log_warning(cat("角色 ", body->get_name(), " 落入道具销毁区，不处理"));
        return;
    }
    // The method is looked up by name, so props need no common base class to have their own way of
    // dying.
    if (body->has_method("dead"))
        body->call("dead", Array());
    else
        body->queue_free();
}

}  // namespace ff::game
