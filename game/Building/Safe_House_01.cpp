/*
 * Builds the safe house with a supply crate and takes the crate away again in `_ready` if `Empty`
 * is set. `Empty` must therefore be set between `build` and the moment the node becomes ready; a
 * later change has no effect.
 */
#include "game/Building/Safe_House_01.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/SceneRegistry.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Safe_House_01)

namespace {
constexpr Vector2 SUPPLY_AT{1200, 600};
const char* const SUPPLY_BOX = "Building/Furniture/Crate02";
}  // namespace

void Safe_House_01::bind(ClassInfo& c) { c.property("Empty", &Safe_House_01::Empty); }

Safe_House_01::Safe_House_01() { set_name("Safe_House_01"); }

Node* Safe_House_01::build() {
    auto* house = new Safe_House_01();
    auto* supply = house->add_new<Node2D>("Supply");
    supply->set_position(SUPPLY_AT);
    // If the crate's scene cannot be made, "Supply" stays as a node without children.
    if (Node* box = SceneRegistry::get().instance(SUPPLY_BOX)) supply->add_child(box);
    return house;
}

void Safe_House_01::_ready() {
    Node2D::_ready();
    if (!Empty) return;
    if (Node* supply = get_node_or_null("Supply")) supply->queue_free();
}

}  // namespace ff::game
