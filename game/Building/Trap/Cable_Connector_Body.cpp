/*
 * Gives a Cable_Connector something for rays to hit: a static body on the CABLE layer, which the
 * rays' mask includes, and in the group "Cable", without which neighbour_of() rejects a collider.
 * Its methods carry the names that Cable_Parts::send() calls and forward to the parent.
 */
#include "game/Building/Trap/Cable_Connector_Body.h"

#include "game/Building/Trap/Cable_Connector.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cable_Connector_Body)

void Cable_Connector_Body::bind(ClassInfo& c) {
    c.method("recharge", &Cable_Connector_Body::recharge, CALL_SCRIPT);
    c.method("pass_order", &Cable_Connector_Body::pass_order, CALL_SCRIPT);
    c.method("power_outage", &Cable_Connector_Body::power_outage, CALL_SCRIPT);
}

Cable_Connector_Body::Cable_Connector_Body() {
    add_to_group("Cable");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

void Cable_Connector_Body::recharge(Node* body) {
    // Under a parent of another type the message is dropped.
    if (auto* connector = dynamic_cast<Cable_Connector*>(get_parent())) connector->recharge(body);
}

void Cable_Connector_Body::pass_order(bool flag, Node* body) {
    if (auto* connector = dynamic_cast<Cable_Connector*>(get_parent())) connector->pass_order(flag, body);
}

void Cable_Connector_Body::power_outage() {
    if (auto* connector = dynamic_cast<Cable_Connector*>(get_parent())) connector->power_outage();
}

}  // namespace ff::game
