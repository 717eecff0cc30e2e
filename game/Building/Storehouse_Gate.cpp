/*
 * Builds a gate, picks its tip from its mode, and on interact() either hands the player to
 * Global's gate swap or shows a refusal. Gate_Mode alone decides both destination map and side.
 */
#include "game/Building/Storehouse_Gate.h"

#include "engine/core/Log.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Storehouse_Gate)

namespace F = Fixture_Parts;

namespace {
constexpr Vector2 DOOR_SIZE{96, 160};
}

void Storehouse_Gate::bind(ClassInfo& c) {
    using S = Storehouse_Gate;
    c.property("Interactive_Project", &S::Interactive_Project);
    c.property("Network_Player_Available", &S::Network_Player_Available);
    c.property("is_Available", &S::is_Available);
    c.property("Player", &S::Player);
    c.method("interact", &S::interact, CALL_SCRIPT);
}

Node* Storehouse_Gate::build() {
    auto* gate = new Storehouse_Gate();
    F::add_picture(gate, "Sprite", "Picture/Building/Storehouse_Gate.png", {0, -DOOR_SIZE.y / 2});
    F::add_interaction_area(gate, DOOR_SIZE, {0, -DOOR_SIZE.y / 2});
    return gate;
}

// The mode is set before the gate enters the scene, because _ready() chooses the tip from it.
Storehouse_Gate* Storehouse_Gate::build_as(const String& name, gate_mod mode, Vector2 at) {
    auto* gate = static_cast<Storehouse_Gate*>(build());
    gate->set_name(name);
    gate->Gate_Mode = mode;
    gate->set_position(at);
    return gate;
}

Storehouse_Gate::Storehouse_Gate() {
    set_name("Storehouse_Gate");
    add_to_group("Interactive_Building");
}

void Storehouse_Gate::_ready() {
    Node2D::_ready();
    // Only ever switches off; offline, a value set earlier is kept.
    if (NetWorkManager::get_online()) is_Available = false;
    Interactive_Project = is_entrance() ? "K_IP_Enter_Warehouse" : "K_BACK_TO_BASE";
}

void Storehouse_Gate::interact(Node* body) {
    if (!is_Available) {
        refuse(body);
        return;
    }
    Global* global = Global::get();
    if (!body || !global) return;
    // Recorded only once the gate is available and both body and Global exist, so a refused
    // attempt leaves the last user unchanged.
    Player = body->get_instance_id();
    // Entrance_Right, for example, leads to the training house at side "R", and Exit_Left to the
    // base at side "L".
    global->pass_storehouse_gate(is_entrance() ? TRAINING_HOUSE : BASE, is_left() ? "L" : "R", Player);
}

// A body that is no player, or a player without that UI, is refused silently.
void Storehouse_Gate::refuse(Node* body) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    if (player && player->UI && player->UI->Notification_S_UI)
        player->UI->Notification_S_UI->display_notification("K_IP_Unavailable", "", "Red");
}

}  // namespace ff::game
