/*
 * Lets a dead player choose where to come back, then revives it there. rebirth() stores the player
 * and the locator by id and waits for the shoot action; launch() revives the player once and
 * starts the timer, whose timeout removes the locator and this node. build() adds that timer, so a
 * node made by the constructor alone has none.
 */
#include "game/Skill/Player_Rebirth.h"

#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/Skill_UI/Skill_Locator.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Player_Rebirth)

void Player_Rebirth::bind(ClassInfo& c) {
    c.property("Has_Launch", &Player_Rebirth::Has_Launch);
    c.property("Locator", &Player_Rebirth::Locator);
    c.property("Player", &Player_Rebirth::Player);
    c.method("rebirth", &Player_Rebirth::rebirth, CALL_SCRIPT);
    c.method("launch", &Player_Rebirth::launch, CALL_SCRIPT);
}

Node* Player_Rebirth::build() {
    auto* helper = new Player_Rebirth();
    // Real time: the drop may come while the world still runs slowly.
    helper->add_new<Timer>("Quit_Timer", QUIT_SECONDS, true)->ignore_time_scale = true;
    return helper;
}

Player_Rebirth::Player_Rebirth() {
    set_name("Player_Rebirth");
    set_pause_mode(PAUSE_MODE_PROCESS);
}

// As y grows downward, the larger y is the lower point: a mark at y = -2500 becomes -1900, while
// -800 stays as it is.
Vector2 Player_Rebirth::drop_point(Vector2 mark) { return {mark.x, std::max(mark.y, HIGHEST_DROP)}; }

void Player_Rebirth::rebirth() {
    // Only connected here; the countdown starts in launch(), so the player may aim for as long as
    // it likes.
    if (auto* timer = get_node_as<Timer>("Quit_Timer"))
        timer->signal_timeout.connect(this, &Player_Rebirth::quit_timeout, CONNECT_ONESHOT);
    Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    Player = player ? player->get_instance_id() : ObjectId();
    auto* locator = global ? dynamic_cast<Skill_Locator*>(global->generate_locator()) : nullptr;
    if (!locator) {
        // Without a mark the player would stay dead: drop it where it fell.
        log_warning("没有定位器，在原地重生");
        if (player) player->revive_with_parachute(drop_point(player->get_global_position()));
        queue_free();
        return;
    }
    Locator = locator->get_instance_id();
    Assist_System::show_release_overlay(true);
    // A second way into launch() beside _unhandled_input; Has_Launch keeps one press that arrives
    // by both from dropping the player twice.
    global->signal_action_shoot.connect(this, &Player_Rebirth::launch);
}

void Player_Rebirth::launch() {
    auto* locator = object_cast<Skill_Locator>(Locator);
    auto* player = object_cast<Character_Player_Control>(Player);
    if (Has_Launch || !locator || !player) return;
    // A mark off the screen leaves Has_Launch false, so the player can aim again and shoot.
    if (!locator->in_Screen) {
        player->signal_UI_display_notification.emit("K_Not_Inside_the_Screen", "", "Red");
        return;
    }
    // Set before the revival, so a shoot action that comes in during it finds the launch already
    // done.
    Has_Launch = true;
    player->revive_with_parachute(drop_point(locator->place_mark()));
    Assist_System::show_release_overlay(false);
    if (auto* timer = get_node_as<Timer>("Quit_Timer")) timer->start();
}

void Player_Rebirth::quit_timeout() {
    if (auto* locator = object_cast<Skill_Locator>(Locator)) locator->quit();
    queue_free();
}

void Player_Rebirth::_unhandled_input(const InputEvent& event) {
    // Without a locator there is nothing to aim, so the press is not used here.
    if (!Locator.is_null() && event.is_action_pressed("shoot")) launch();
    Node::_unhandled_input(event);
}

}  // namespace ff::game
