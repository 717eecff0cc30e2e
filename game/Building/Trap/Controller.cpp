/*
 * Turns a player's use of the lever into an order for the network, in two stages. interact picks
 * the direction from is_Closed, and move starts the handle's animation and locks the lever; when
 * the animation ends, moved unlocks it, records the new state and passes the order on. Between the
 * two stages is_Running is true and is_Closed still holds the old state.
 */
#include "game/Building/Trap/Controller.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Controller)

namespace {
constexpr Vector2 SIZE{24, 32};
constexpr double TILT = 0.6;

// The value track turns "Handle", and its length sets how long the lever stays locked, since moved
// waits for the animation to finish.
AnimationRef tilt(double from, double to) {
    auto anim = std::make_shared<Animation>();
    anim->length = Controller::MOVE_SECONDS;
    const int track = anim->add_value_track("Handle", "rotation");
    anim->insert_value_key(track, 0, Variant(from));
    anim->insert_value_key(track, Controller::MOVE_SECONDS, Variant(to));
    return anim;
}

AnimationPlayer* mover(const Node* lever) { return dynamic_cast<AnimationPlayer*>(lever->get_node_or_null("AnimationPlayer")); }
}  // namespace

void Controller::bind(ClassInfo& c) {
    c.property("Interactive_Project", &Controller::Interactive_Project);
    c.property("Network_Player_Available", &Controller::Network_Player_Available);
    c.property("is_Running", &Controller::is_Running);
}

Node* Controller::build() {
    auto* lever = new Controller();
    add_machine_parts(lever, "Picture/Building/Trap/Controller.png", SIZE);
    auto* handle = lever->add_new<Sprite>("Handle");
    handle->set_texture_path("Picture/Building/Trap/Controller_Handle.png");
    handle->set_offset({0, -10});
    // The handle rests at the first key of "go_left", so the first switch-on starts without a
    // jump.
    handle->set_rotation(TILT);
    // 24 + 32 = 56 px wide, so the player can reach the lever from 16 px beyond either side.
    Cable_Parts::add_interactive_area(lever, SIZE + Vector2{32, 0});
    auto* animation = lever->add_new<AnimationPlayer>("AnimationPlayer");
    animation->add_animation("go_left", tilt(TILT, -TILT));
    animation->add_animation("go_right", tilt(-TILT, TILT));
    return lever;
}

Controller::Controller() {
    set_name("Controller");
    add_to_group("Interactive_Building");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

void Controller::interact(Node* body) {
    // Tested before is_Running, so an unpowered lever gives its notice even in the middle of a
    // move. Bodies that are not players get no answer.
    if (!Activated) {
        if (auto* player = dynamic_cast<Character_Player_Basic*>(body))
            player->signal_UI_display_notification.emit("K_IP_Unavailable", "", "Red");
        return;
    }
    if (is_Running) return;
    if (is_Closed) switch_on();
    else switch_off();
}

void Controller::switch_on() { move(true); }
void Controller::switch_off() { move(false); }

// The tip goes while the lever moves, and the order waits for the end.
void Controller::move(bool on) {
    AnimationPlayer* animation = mover(this);
    // Tested again because switch_on and switch_off can be called without interact. Without an
    // animation player the move ends before is_Running is set; otherwise nothing would ever clear
    // it.
    if (is_Running || !animation) return;
    is_Running = true;
    Cable_Parts::set_area_enabled(this, "Interactive_Area", false);
    // One-shot, because a handler left connected would run again after the next move with its old
    // `on` and send a contrary order.
    animation->signal_animation_finished.connect(this, [this, on](const String&) { moved(on); }, CONNECT_ONESHOT);
    animation->play(on ? "go_left" : "go_right");
}

void Controller::moved(bool on) {
    Cable_Parts::set_area_enabled(this, "Interactive_Area", true);
    is_Running = false;
    is_Closed = !on;
    // Sent last, so whatever the order reaches finds the lever unlocked and is_Closed up to date.
    pass_order(on, this);
}

void Controller::shut_down() { emp_shut_down(); }

void Controller::damage(int Power) {
    if (!is_Dead && take_hit(Power)) dead();
}

void Controller::dead() { die(); }

}  // namespace ff::game
