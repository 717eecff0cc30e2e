/*
 * Turns an arrow toward its owner's aim at each physics step while it is shown. activate() and
 * deactivate() switch visibility and stepping together, so a hidden arrow does no work.
 */
#include "game/Prop/Equipment/Cloak/Dodge_Dir_Indicator.h"

#include "engine/render/Sprite.h"
#include "game/Character/Character_basics.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Dodge_Dir_Indicator)

namespace {
// The arrow's tail sits by the body's middle; the picture points right.
constexpr Vector2 BODY_MIDDLE{0, -24};
constexpr Vector2 ARROW_OFFSET{40, 0};
}  // namespace

void Dodge_Dir_Indicator::bind(ClassInfo& c) {
    c.property("Owner", &Dodge_Dir_Indicator::Owner);
    c.method("activate", &Dodge_Dir_Indicator::activate, CALL_SCRIPT);
    c.method("deactivate", &Dodge_Dir_Indicator::deactivate, CALL_SCRIPT);
}

Node* Dodge_Dir_Indicator::build() {
    auto* indicator = new Dodge_Dir_Indicator();
    indicator->set_position(BODY_MIDDLE);
    auto* arrow = indicator->add_new<Sprite>("Arrow");
    arrow->set_texture_path("Picture/Prop/Equipment/Dodge_Dir_Arrow.png");
    // The offset is on the child, so rotating the parent swings the arrow around the body's middle
    // at 40 units.
    arrow->set_position(ARROW_OFFSET);
    indicator->hide();
    return indicator;
}

Dodge_Dir_Indicator::Dodge_Dir_Indicator() {
    set_name("Dodge_Dir_Indicator");
    set_physics_process(false);
}

void Dodge_Dir_Indicator::activate() {
    show();
    // Aimed at once, so the arrow does not show its old direction until the next physics step.
    point_at_aim();
    set_physics_process(true);
}

void Dodge_Dir_Indicator::deactivate() {
    hide();
    set_physics_process(false);
}

void Dodge_Dir_Indicator::_physics_process(double delta) {
    point_at_aim();
    Node2D::_physics_process(delta);
}

void Dodge_Dir_Indicator::point_at_aim() {
    const auto* owner = object_cast<Character_basics>(Owner);
    if (!owner) return;
    // The aim angle is global but set_rotation() is local, so the parent's share is taken out: in
    // degrees, an aim at 90 under a parent turned by 30 gives 60.
    const double parent_rotation = get_global_rotation() - get_rotation();
    set_rotation((owner->Aim - get_global_position()).angle() - parent_rotation);
}

}  // namespace ff::game
