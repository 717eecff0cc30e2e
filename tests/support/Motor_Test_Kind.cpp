/*
 * Builds a bare character for motor tests and answers the motor's hooks with little more than
 * state changes and signals. build() adds the collision box, sprite and motor parts, and each
 * physics step then calls movement() ahead of the base class.
 */
#include "tests/support/Motor_Test_Kind.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game::test {

FF_IMPLEMENT_CLASS(Motor_Test_Kind)

Motor_Test_Kind* Motor_Test_Kind::build(const String& name, Vector2 size) {
    auto* kind = new Motor_Test_Kind();
    kind->set_name(name);
    kind->Has_Weapon_System = false;
    kind->add_to_group("Character");
    kind->set_collision_layer(CHARACTER_LAYER);
    kind->set_collision_mask(Collision_Layers::WALKER_MASK | CHARACTER_LAYER);
    auto* shape = kind->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    // Y points down, so a 64 high box centred at -32 spans -64 to 0.
    shape->set_position({0, -size.y / 2});
    auto* sprite = kind->add_new<Node2D>("Body")->add_new<Sprite>("BodySprite");
    sprite->set_texture_path("Placeholder/Character_idle.png");
    sprite->set_hframes(4);
    sprite->set_position({0, -size.y / 2});
    Character_basics::add_motor_parts(kind);
    return kind;
}

void Motor_Test_Kind::quit_on_ladder() {
    is_Climbing_Ladder = false;
    set_collision_mask_bit(Collision_Layers::LADDER_TOP, true);
    Current_Ladder = ObjectId{};
}

void Motor_Test_Kind::invisible_hide() {
    // A repeated call emits nothing. Stopping the timer below keeps an earlier reveal's countdown
    // from running out while the character is hidden again.
    if (is_Invisible) return;
    is_Invisible = true;
    in_Exposure_Time = false;
    if (Invisible_Show_Timer) Invisible_Show_Timer->stop();
    signal_invisible_hide.emit();
}

void Motor_Test_Kind::invisible_show() {
    if (!is_Invisible) return;
    is_Invisible = false;
    signal_invisible_show.emit();
    if (Invisible_Show_Timer) Invisible_Show_Timer->start(Invisible_Show_Time);
    in_Exposure_Time = true;
}

void Motor_Test_Kind::trampled(Node* body) {
    ++Trampled_Calls;
    // An id is kept instead of a pointer, so it can be compared even after the body is freed.
    Trampled_By = body ? body->get_instance_id() : ObjectId{};
}

void Motor_Test_Kind::_physics_process(double delta) {
    if (Moving) movement();
    Character_basics::_physics_process(delta);
}

}  // namespace ff::game::test
