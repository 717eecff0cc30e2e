#include "game/Skill/Player_Rebirth.h"

#include "engine/core/Log.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/Skill_UI/Skill_Locator.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Player_Rebirth)

void Player_Rebirth::bind(ClassInfo& c) {
    c.method("rebirth", &Player_Rebirth::rebirth, CALL_SCRIPT);
    c.method("launch", &Player_Rebirth::launch, CALL_SCRIPT);
}

Node* Player_Rebirth::build() { return new Player_Rebirth(); }

Player_Rebirth::Player_Rebirth() {
    set_name("Player_Rebirth");
    set_pause_mode(PAUSE_MODE_PROCESS);
}

void Player_Rebirth::rebirth() {
    Global* global = Global::get();
    auto* locator = global ? dynamic_cast<Skill_Locator*>(global->generate_locator()) : nullptr;
    if (!locator) {
        // Without a mark the player would stay dead: drop it where it fell.
        log_warning("没有定位器，在原地重生");
        Character_Player_Control* player = global ? global->get_player() : nullptr;
        if (player) on_locator_confirmed(player->get_global_position());
        else queue_free();
        return;
    }
    Locator = locator->get_instance_id();
    locator->signal_confirmed.connect(this, &Player_Rebirth::on_locator_confirmed, CONNECT_ONESHOT);
    global->signal_action_shoot.connect(this, &Player_Rebirth::launch);
}

void Player_Rebirth::launch() {
    if (auto* locator = object_cast<Skill_Locator>(Locator)) locator->confirm();
}

void Player_Rebirth::_unhandled_input(const InputEvent& event) {
    if (!Locator.is_null() && event.is_action_pressed("shoot")) launch();
    Node::_unhandled_input(event);
}

void Player_Rebirth::on_locator_confirmed(Vector2 position) {
    Global* global = Global::get();
    if (Character_Player_Control* player = global ? global->get_player() : nullptr)
        player->revive_with_parachute(position);
    queue_free();
}

}  // namespace ff::game
