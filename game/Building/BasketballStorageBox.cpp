/*
 * Gives one ball per search and then rests. interact() looks up the pick-up scene of Ball_Index,
 * spawns it above the box with an upward push, announces it to the other machines, switches
 * Interaction_Area off and starts Cooldown_Timer, whose timeout switches the area on again. The
 * switched-off area is what marks the rest; no separate flag is kept.
 */
#include "game/Building/BasketballStorageBox.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"
#include "game/Sound/Sound_Events.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(BasketballStorageBox)

namespace F = Fixture_Parts;

namespace {
constexpr Vector2 BOX_SIZE{72, 48};
constexpr double PLUNDER_SECONDS = 0.3;
}  // namespace

void BasketballStorageBox::bind(ClassInfo& c) {
    using B = BasketballStorageBox;
    c.property("Interactive_Project", &B::Interactive_Project);
    c.property("Network_Player_Available", &B::Network_Player_Available);
    c.property("Ball_Index", &B::Ball_Index);
    c.method("interact", &B::interact, CALL_SCRIPT);
}

Node* BasketballStorageBox::build() {
    auto* box = new BasketballStorageBox();
    box->add_to_group("Interactive_Building");
    F::add_picture(box, "Sprite", "Picture/Building/BasketballStorageBox.png", {0, -BOX_SIZE.y / 2});
    F::add_interaction_area(box, BOX_SIZE, {0, -BOX_SIZE.y / 2});
    // The pulse acts on the node named "Sprite", so it depends on the name given to the picture
    // above.
    box->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Plunder", F::pulse_animation("Sprite", PLUNDER_SECONDS));
    box->add_new<Timer>("Cooldown_Timer", COOLDOWN, true);
    box->add_new<Sound_Effect>("Sound_Effect");
    return box;
}

BasketballStorageBox::BasketballStorageBox() { set_name("BasketballStorageBox"); }

void BasketballStorageBox::_ready() {
    Node2D::_ready();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer")))
        timer->signal_timeout.connect(this, &BasketballStorageBox::on_Cooldown_Timer_timeout);
}

// Empty when there is no game data or the row has no Pick_Path. Both cases are logged here, so the
// caller can simply stop.
String BasketballStorageBox::ball_scene() const {
    const GameData* data = GameData::get();
    const String path = data ? data->get_prop_row(Ball_Index).get("Pick_Path", "").as_string() : String();
    if (path.empty()) log_warning(cat("球箱的道具 ", Ball_Index, " 没有拾取场景，不给球"));
    return path;
}

// A client's ball comes from the host's instance_node.
void BasketballStorageBox::interact(Node*) {
    if (NetWorkManager::is_client()) return;
    const String path = ball_scene();
    if (path.empty()) return;
    const Vector2 at = get_global_position() + Vector2(0, -BALL_RISE);
    // The sideways part is random between -4 and 4 against a fixed -5 upward, so the toss leans at
    // most about 39 degrees from the vertical. Normalizing keeps its strength at TOSS: a draw of 4
    // gives roughly (225, -281), a draw of 0 gives (0, -360).
    const Vector2 push = Vector2(Rng::global().randf_range(-4, 4), -5).normalized() * TOSS;
    Node* ball = Global::spawn_in_scene(path, at, push, false, this);
    // A failed spawn leaves the box ready for another search, because the animation, the area
    // switch and the timer all come later.
    if (!ball) return;
    // Carries the row and the starting point, but not the random push.
    NetWorkManager::announce_node(ball, "instance_node", Array{Ball_Index, at});
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Plunder");
    F::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), false);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer"))) timer->start();
    post_sound(PLUNDER_SOUND, this);
}

void BasketballStorageBox::on_Cooldown_Timer_timeout() {
    F::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), true);
}

}  // namespace ff::game
