/*
 * Builds an enemy from the rat's nodes and changes how it shoots, turns and dies. A shot only
 * raises the warning of the gunshot area, a turn also mirrors the details drawn on the body, and a
 * death spawns the scene named in Chick at the same spot before this node is freed. The methods
 * find their nodes by path, so a node renamed in build() must be renamed in those lookups too.
 */
#include "game/Maps/Mission_System/Teach_Mission/Training_Chick_.h"

#include "game/Building/Fixture_Parts.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Training_Chick_)

namespace {
// A training chick wears the rat's shape in the chicks' yellow.
constexpr Color CHICK_TINT = Color::from_rgba8(250, 220, 110);
constexpr Vector2 COMB_SIZE{10, 8};
constexpr Vector2 COMB_AT{6, -30};
}  // namespace

void Training_Chick_::bind(ClassInfo& c) { c.property("Chick", &Training_Chick_::Chick); }

Node* Training_Chick_::build() {
    auto* chick = build_as_rat(new Training_Chick_(), "Training_Chick_");
    if (auto* body = dynamic_cast<CanvasItem*>(chick->get_node_or_null("Body"))) body->set_modulate(CHICK_TINT);
    if (Node* picture = chick->get_node_or_null("Body/BodySprite"))
        Fixture_Parts::add_box(picture->add_new<Node2D>("Details"), "Comb", COMB_SIZE, Color(0.9, 0.2, 0.2, 1), COMB_AT);
    return chick;
}

Training_Chick_::Training_Chick_() = default;

// The lesson is in hearing it, not in being hit.
void Training_Chick_::shoot() {
    if (auto* noise = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("WeaponSystem/Gunshots_Alert_Area")))
        noise->warning();
}

void Training_Chick_::face_to_right() {
    Character_Enemy::face_to_right();
    turn_body_details(1);
}

void Training_Chick_::face_to_left() {
    Character_Enemy::face_to_left();
    turn_body_details(-1);
}

void Training_Chick_::turn_body_details(double x_scale) {
    auto* detail = Body_Sprite ? dynamic_cast<Node2D*>(Body_Sprite->get_node_or_null("Details")) : nullptr;
    // Only the x scale changes and y is kept. Facing left, a scale of -1 moves the comb from x = 6
    // to x = -6.
    if (detail) detail->set_scale({x_scale, detail->get_scale().y});
}

// It leaves the awake list as every death does, and leaves nothing else.
void Training_Chick_::Dead() {
    // Another hit may land before queue_free() takes effect; the flag keeps that from spawning a
    // second friendly chick.
    if (is_Dead) return;
    is_Dead = true;
    sleep_for_good();
    play_bleeding_sound();
    if (Node* friendly = Global::spawn_in_scene(Chick, get_global_position(), {}, true, this))
        friendly->set_name("Training_Chick_2");
    queue_free();
}

}  // namespace ff::game
