/*
 * Sells the player a rest that plays out in timed steps. interact() is the switch: it starts
 * rest() when nobody sleeps and calls awake() when someone does, but does nothing while Rest_Timer
 * runs. rest() takes the money, disables the player and starts the timer; its timeouts advance
 * Rest_Step through healing, threat and news, saving, and the prompt to get up.
 * sleep_teach_level() lays the player down without price or timer, so the next interact() wakes
 * him at once. Player holds the sleeper's id between these calls.
 */
#include "game/Building/DizarorUzez_Recliner.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DizarorUzez_Recliner)

namespace {
using R = DizarorUzez_Recliner;
constexpr Color BODY_COLOR = Color::from_rgba8(150, 96, 70);
constexpr Color FIGURE_COLOR = Color::from_rgba8(236, 196, 80);
constexpr Color ICON_COLOR = Color::from_rgba8(200, 220, 255);
constexpr const char* AREA = "Interaction_Area";
// These names tie build() to show_sleeping(); the second one is also the node that the "Sleep"
// animation moves.
constexpr const char* PARTS[] = {"Sleeping_Figure", "Sleep_Icon"};
}  // namespace

void DizarorUzez_Recliner::bind(ClassInfo& c) {
    c.property("Interactive_Project", &R::Interactive_Project);
    c.property("is_Available", &R::is_Available);
    c.property("Network_Player_Available", &R::Network_Player_Available);
    c.property("is_Sleeping", &R::is_Sleeping);
    c.property("Player", &R::Player);
    c.property("Rest_Step", &R::Rest_Step);
    c.property("in_Mission_Mode", &R::in_Mission_Mode);
    c.method("sleep_teach_level", &R::sleep_teach_level, CALL_SCRIPT);
    c.method("interact", &R::interact, CALL_SCRIPT);
    c.method("rest", &R::rest, CALL_SCRIPT);
    c.method("awake", &R::awake, CALL_SCRIPT);
    c.method("_on_Rest_Timer_timeout", &R::_on_Rest_Timer_timeout, CALL_SCRIPT);
    c.signal("mission_objective_completed", &R::signal_mission_objective_completed);
}

Node* DizarorUzez_Recliner::build() {
    auto* chair = new DizarorUzez_Recliner();
    chair->add_to_group("Interactive_Building");
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(chair, "Body", SIZE, BODY_COLOR, middle);
    // Both parts start hidden and appear only through show_sleeping().
    Fixture_Parts::add_box(chair, PARTS[0], {70, 24}, FIGURE_COLOR, {0, -SIZE.y - 8})->hide();
    Fixture_Parts::add_box(chair, PARTS[1], {18, 18}, ICON_COLOR, {30, -SIZE.y - 40})->hide();
    Fixture_Parts::add_interaction_area(chair, SIZE, middle);
    AnimationRef sleep = Fixture_Parts::pulse_animation(PARTS[1], 1.2);
    // Loops because the length of the sleep depends on the player; show_sleeping(false) stops it.
    sleep->loop = true;
    chair->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Sleep", sleep);
    chair->add_new<Timer>("Rest_Timer", REST_TICK_SECONDS, false);
    return chair;
}

DizarorUzez_Recliner::DizarorUzez_Recliner() { set_name("DizarorUzez_Recliner"); }

void DizarorUzez_Recliner::_ready() {
    Node2D::_ready();
    if (auto* timer = get_node_as<Timer>("Rest_Timer"))
        timer->signal_timeout.connect(this, &R::_on_Rest_Timer_timeout);
    // Online the interaction area is switched off, so the chair cannot be reached through it.
    if (NetWorkManager::get_online()) Fixture_Parts::set_area_enabled_deferred(get_node_or_null(AREA), false);
}

// Looks the sleeper up anew on each call, since he may be gone between two timer steps. The result
// is then null, and callers must check it.
Character_Player_Basic* DizarorUzez_Recliner::sleeper() const {
    return object_cast<Character_Player_Basic>(Player);
}

void DizarorUzez_Recliner::show_sleeping(bool shown) {
    for (const char* part : PARTS)
        if (auto* item = get_node_as<CanvasItem>(part)) item->set_visible(shown);
    auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (!anim) return;
    if (shown)
        anim->play("Sleep");
    else
        anim->stop();
}

void DizarorUzez_Recliner::sleep_teach_level() {
    Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player) {
        log_warning("躺椅：没有本地玩家可以躺下");
        return;
    }
    player->set_global_position(get_global_position());
    Player = player->get_instance_id();
    show_sleeping(true);
    is_Sleeping = true;
    // Taken out of reach while he lies here; nothing in this class switches the area on again.
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null(AREA), false);
}

void DizarorUzez_Recliner::interact(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (!player) return;
    // Set before the branches below, because rest() and awake() find their player through this id.
    Player = player->get_instance_id();
    if (!is_Available) {
        player->signal_UI_display_notification.emit("K_IP_Unavailable", "", "Red");
        return;
    }
    // He sleeps the rest through before he can get up.
    if (const auto* timer = get_node_as<Timer>("Rest_Timer"); timer && !timer->is_stopped()) return;
    if (is_Sleeping)
        awake();
    else
        rest();
    if (!in_Mission_Mode) return;
    // Cleared before the signal goes out, so the objective is reported once even if a listener
    // interacts again.
    in_Mission_Mode = false;
    signal_mission_objective_completed.emit("Get_up");
}

// ---- the rest ----

void DizarorUzez_Recliner::rest() {
    GameData* data = GameData::get();
    Character_Player_Basic* player = sleeper();
    if (!data || !player) return;
    // Checked before anything changes: with 59 coins nothing happens, with 60 the rest begins.
    if (data->Money < REST_PRICE) {
        log_info("金钱不足无法休息");
        return;
    }
    log_info("休息");
    data->reduce_money(REST_PRICE);
    show_sleeping(true);
    is_Sleeping = true;
    // From here the player cannot act for himself; awake() must undo the state, the boarding pose
    // and the camera lock.
    player->change_state(Character_Player_Basic::DISABLE);
    player->play_boarding_anim();
    player->Lock_Camera = true;
    player->call_part_named("Player_Camera", "camera_reset");
    // Reset before the timer starts, or a second rest would begin at the last step and skip its
    // effects.
    Rest_Step = 0;
    if (auto* timer = get_node_as<Timer>("Rest_Timer")) timer->start();
    player->Hide_Tips();
}

// One step per timeout: at 1 second the healing, at 2 the threat level and the news, at 3 the
// save, at 4 the prompt. The save comes after the effects so that it can include them. A missing
// player skips only his own parts.
void DizarorUzez_Recliner::_on_Rest_Timer_timeout() {
    Character_Player_Basic* player = sleeper();
    GameData* data = GameData::get();
    switch (Rest_Step) {
        case 0:
            if (player) player->restore_health_excess(REST_HEAL);
            break;
        case 1:
            if (Global* global = Global::get()) global->random_reduce_threat_level();
            if (data) data->generate_news();
            break;
        case 2:
            if (data) data->save_game();
            break;
        default:
            if (player) {
                // rest() hid the tips, so the chair makes itself the player's interaction target
                // again and shows the key for getting up.
                player->Interact_Body = get_instance_id();
                player->Receive_Tips("E", "Interactive_Building", "K_GetUp");
            }
            // Stopping the timer is what lets interact() through to awake().
            if (auto* timer = get_node_as<Timer>("Rest_Timer")) timer->stop();
            break;
    }
    // Holds at 3, so the step never runs past the default case.
    if (Rest_Step < LAST_REST_STEP) ++Rest_Step;
}

void DizarorUzez_Recliner::awake() {
    log_info("起床");
    // Even if the player is gone, the chair below still returns to its empty look and can be used
    // again.
    if (Character_Player_Basic* player = sleeper()) {
        player->change_state(Character_Player_Basic::NORMAL);
        player->leave_bar();
        player->Lock_Camera = false;
        player->call_part_named("Player_Camera", "camera_reset");
        player->Hide_Tips();
    }
    show_sleeping(false);
    is_Sleeping = false;
}

}  // namespace ff::game
