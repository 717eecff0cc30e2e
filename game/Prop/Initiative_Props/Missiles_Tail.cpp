/*
 * Builds the trail from the map positions of the owner, or of the parent when there is no owner,
 * one point per physics frame.
 */
#include "game/Prop/Initiative_Props/Missiles_Tail.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Missiles_Tail)

void Missiles_Tail::bind(ClassInfo& c) { c.property("Point_Count", &Missiles_Tail::Point_Count); }

Missiles_Tail::Missiles_Tail() { set_name("Missiles_Tail"); }

void Missiles_Tail::_ready() {
    Line2D::_ready();
    set_physics_process(true);
}

void Missiles_Tail::_physics_process(double delta) {
    Line2D::_physics_process(delta);
    // The points are map positions whatever the body does.
    set_global_transform(Transform2D());
    // Trimmed before the new point goes in: with Point_Count 6, a seventh point cuts the line to 6
    // and the add brings it back to 7.
    if (get_point_count() > Point_Count) remove_point(0);
    Node* root = get_owner() ? get_owner() : get_parent();
    if (auto* body = dynamic_cast<Node2D*>(root)) add_point(body->get_global_position());
}

}  // namespace ff::game
