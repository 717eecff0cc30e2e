/*
 * Builds the ball as a networked rigid body with a touch area over it, and once in the tree plays
 * the bounce sound when that area reports a body in group Environment or Prop.
 */
#include "game/Prop/Football/Football.h"

#include "game/Prop/Prop_Touch_Sound.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Football)

namespace T = Prop_Touch_Sound;

Node* Football::build() {
    auto* ball = new Football();
    ball->set_name("Football");
    ball->Name = "Football";
    ball->add_to_group("Football");
    add_body_parts(ball, "Picture/Props/Football.png", {SIZE, SIZE});
    T::add_touch_area(ball, {SIZE, SIZE});
    return ball;
}

void Football::_ready() {
    Network_Rigidbody::_ready();
    T::on_touch(this, [this] { T::play_row(this, BOUNCE_SOUND); },
                [](Node* body) { return body->is_in_group("Environment") || body->is_in_group("Prop"); });
}

}  // namespace ff::game
