/*
 * Drives a conveyor belt by giving its still body a surface velocity and moving gear sprites along
 * a path to match. build spreads the gears, and _ready collects their ids, sets the direction and
 * switches the belt off. switch_on copies Linear_Velocity_X into the body and starts the physics
 * steps that turn the gears. A direction changed while the belt runs therefore shows at once in
 * the gears and the sign, but in the carrying speed only at the next switch_on.
 */
#include "game/Building/Trap/Transporter01.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Path2D.h"
#include "game/Building/Trap/Cable_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Transporter01)

namespace {
constexpr Vector2 SIZE{96, 16};
constexpr int GEARS = 6;
constexpr double BLINK_SECONDS = 0.2;
}  // namespace

void Transporter01::bind(ClassInfo& c) {
    c.property("Right_Direction", &Transporter01::Right_Direction);
    c.property("Gear_Offset", &Transporter01::Gear_Offset);
    c.property("Linear_Velocity_X", &Transporter01::Linear_Velocity_X);
    c.method("set_direction", &Transporter01::set_direction, CALL_SCRIPT);
}

Node* Transporter01::build() {
    auto* belt = new Transporter01();
    add_machine_parts(belt, "Picture/Building/Trap/Transporter01/Transporter01_1.png", SIZE);
    // Hung under "Sprite", which add_machine_parts must have made first; set_direction finds it as
    // "Sprite/Sign".
    auto* sign = belt->get_node("Sprite")->add_new<Sprite>("Sign");
    sign->set_texture_path(cat(RIGHT_SIGN, ".png"));
    if (auto* blinker = dynamic_cast<AnimationPlayer*>(belt->get_node_or_null("Blink")))
        blinker->add_animation("Blink", Cable_Parts::blink("modulate", BLINK_SECONDS));
    // The gears go round the belt's outline, spread evenly.
    auto* path = belt->add_new<Path2D>("Path2D");
    // 4 px inside the edge: for 96 by 16, hx = 44 and hy = 4.
    const double hx = SIZE.x / 2 - 4, hy = SIZE.y / 2 - 4;
    // Top left, top right, bottom right, bottom left: a growing offset moves the upper gears to
    // the right, the way a right-hand belt carries.
    path->points = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < GEARS; ++i) {
        auto* gear = path->add_new<PathFollow2D>(cat("Gear_", i + 1));
        gear->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Transporter01/Gear.png");
        // The spacing comes from the path's length, so the points must be set before. Gear_1
        // stands at the start and Gear_4 (i = 3) halfway along.
        gear->set_offset(path->get_length() * i / GEARS);
    }
    return belt;
}

Transporter01::Transporter01() { set_name("Transporter01"); }

void Transporter01::_ready() {
    Machine_Basic::_ready();
    if (Node* path = get_node_or_null("Path2D"))
        for (Node* child : path->get_children())
            if (dynamic_cast<PathFollow2D*>(child)) Gear_Array.push_back(child->get_instance_id());
    // Right_Direction may be set per instance after build, so speed and sign are worked out here,
    // before the first switch_on can use them.
    set_direction();
    switch_off();
}

// Overwrites any Gear_Offset or Linear_Velocity_X set by hand. At 60 physics steps a second, 1 px
// a step equals the 60 px/s of SPEED, so gears and load move together.
void Transporter01::set_direction() {
    Gear_Offset = Right_Direction ? 1 : -1;
    Linear_Velocity_X = Right_Direction ? SPEED : -SPEED;
    if (auto* sign = dynamic_cast<Sprite*>(get_node_or_null("Sprite/Sign")))
        sign->set_texture_path(cat(Right_Direction ? RIGHT_SIGN : LEFT_SIGN, ".png"));
}

// Every call, not only on a change: each pulse sets the belt running anew.
void Transporter01::switch_on() {
    if (is_Dead) return;
    is_Closed = false;
    set_physics_process(true);
    show_lamp(true);
    constant_linear_velocity = {Linear_Velocity_X, 0};
}

// Has no early return, as _ready needs it to stop the physics steps whatever the state was.
void Transporter01::switch_off() {
    is_Closed = true;
    set_physics_process(false);
    show_lamp(false);
    constant_linear_velocity = Vector2();
}

// A step of the belt, not of time: the gears keep pace with the physics rate.
void Transporter01::_physics_process(double delta) {
    for (ObjectId id : Gear_Array)
        if (auto* gear = object_cast<PathFollow2D>(id)) gear->set_offset(gear->get_offset() + Gear_Offset);
    Machine_Basic::_physics_process(delta);
}

void Transporter01::recharge(Node* body) { switch_on_and_relay(body); }
void Transporter01::power_outage() { switch_off_and_outage(); }
void Transporter01::shut_down() { emp_shut_down(); }
void Transporter01::damage(int Power) { plain_damage(Power, "Blink"); }
void Transporter01::dead() { die(); }

}  // namespace ff::game
