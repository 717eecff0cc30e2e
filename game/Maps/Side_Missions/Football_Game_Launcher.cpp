/*
 * Passes a player's wish to start on to the ground and shows the answer. interact only emits
 * try_launch; the ground then calls launch, or alert if it refuses, and later reset. Has_Launched
 * makes launch and reset take turns, and the interaction area is switched off and on with it.
 */
#include "game/Maps/Side_Missions/Football_Game_Launcher.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Events.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Football_Game_Launcher)

namespace F = Fixture_Parts;

namespace {
// Pictures and area are centred half this height up, at y -32, so the body fills y -64 to 0 and
// stands on the floor.
constexpr Vector2 BODY_SIZE{96, 64};
constexpr double LAUNCH_SECONDS = 0.5;
}  // namespace

void Football_Game_Launcher::bind(ClassInfo& c) {
    using G = Football_Game_Launcher;
    c.property("Interactive_Project", &G::Interactive_Project);
    c.property("Network_Player_Available", &G::Network_Player_Available);
    c.property("Has_Launched", &G::Has_Launched);
    c.property("Mode", &G::Mode);
    c.method("interact", &G::interact, CALL_SCRIPT);
    // launch and reset pass through mirror_from_host under these names. alert does not, so its
    // sound stays on the machine that refused.
    c.method("launch", &G::launch, CALL_FROM_HOST);
    c.method("alert", &G::alert, CALL_SCRIPT);
    c.method("reset", &G::reset, CALL_FROM_HOST);
    c.signal("try_launch", &G::signal_try_launch);
}

// Builds both pictures with the basketball one hidden, because Mode is set by the caller
// afterwards; _ready swaps them for a basketball ground.
Node* Football_Game_Launcher::build() {
    auto* launcher = new Football_Game_Launcher();
    launcher->add_to_group("Interactive_Building");
    F::add_picture(launcher, "Sprite", "Picture/Building/Football_Game_Launcher.png", {0, -BODY_SIZE.y / 2});
    F::add_picture(launcher, "Basketball_Sprite", "Picture/Building/Basketball_Game_Launcher.png", {0, -BODY_SIZE.y / 2})
        ->hide();
    F::add_interaction_area(launcher, BODY_SIZE, {0, -BODY_SIZE.y / 2});
    launcher->add_new<Node2D>("Ball_Pos")->set_position(BALL_POS);
    launcher->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Launch", F::pulse_animation("Sprite", LAUNCH_SECONDS));
    return launcher;
}

Football_Game_Launcher::Football_Game_Launcher() { set_name("Football_Game_Launcher"); }

void Football_Game_Launcher::_ready() {
    Node2D::_ready();
    register_sound_object(this);
    if (Mode != Basketball) return;
    if (auto* plain = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) plain->hide();
    if (auto* ball = dynamic_cast<CanvasItem*>(get_node_or_null("Basketball_Sprite"))) ball->show();
}

Vector2 Football_Game_Launcher::ball_position() const {
    if (auto* at = dynamic_cast<const Node2D*>(get_node_or_null("Ball_Pos"))) return at->get_global_position();
    // Balls and coins still appear without the marker, only centred on the launcher's own position
    // instead of 160 above it.
    log_warning("发球机缺少 Ball_Pos，用发球机位置");
    return get_global_position();
}

// A co-op player's copy works it on its own machine, not here.
void Football_Game_Launcher::interact(Node* player) {
    if (player && player->get("is_Client_Character").as_bool()) return;
    signal_try_launch.emit();
}

void Football_Game_Launcher::launch() {
    // Has_Launched is tested first, so a repeated launch ends before anything is mirrored to
    // clients.
    if (Has_Launched || !NetWorkManager::mirror_from_host(this, "launch", Array())) return;
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Launch");
    Has_Launched = true;
    // Deferred, so the area does not change in the middle of the call now running. It stays off
    // until reset.
    F::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), false);
    if (Global* global = Global::get()) global->instance_effect(DUST, get_global_position());
    post_sound(LAUNCH_SOUND, this);
}

void Football_Game_Launcher::alert() { post_sound(ALERT_SOUND, this); }

// Undoes launch, and does nothing unless a launch came before, so a second call has no effect.
void Football_Game_Launcher::reset() {
    if (!Has_Launched || !NetWorkManager::mirror_from_host(this, "reset", Array())) return;
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play_backwards("Launch");
    Has_Launched = false;
    F::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), true);
}

}  // namespace ff::game
