/*
 * Lets a dead player aim a pod and return to life in it. _ready shows the release overlay, creates
 * the locator and listens for the shot; until then _physics_process moves the player's body to the
 * aimed height. launch closes the aim, drops the pod, spends the charge and frees the node, so one
 * instance serves one call.
 */
#include "game/Skill/Assist/Assist_Clone.h"

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Airdrop_Pod_1.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/Skill_UI/Skill_Locator.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Assist_Clone)

void Assist_Clone::bind(ClassInfo& c) {
    c.property("Has_Launched", &Assist_Clone::Has_Launched);
    c.property("Pod", &Assist_Clone::Pod);
    c.property("Locator", &Assist_Clone::Locator);
    c.method("launch", &Assist_Clone::launch, CALL_SCRIPT);
}

Node* Assist_Clone::build() {
    auto* clone = new Assist_Clone();
    clone->add_new<Timer>("Show_Timer", SHOW_SECONDS, true, true);
    return clone;
}

// Keeps the node processing while the tree is paused.
Assist_Clone::Assist_Clone() : Node("Assist_Clone") { set_pause_mode(PAUSE_MODE_PROCESS); }

void Assist_Clone::_ready() {
    Node::_ready();
    if (auto* timer = get_node_as<Timer>("Show_Timer")) timer->signal_timeout.connect(this, [this] { Following = true; });
    Assist_System::show_release_overlay(true);
    Global* global = Global::get();
    Node* locator = global ? global->generate_locator() : nullptr;
    Locator = locator ? locator->get_instance_id() : ObjectId();
    // A shot can arrive by this signal or through _unhandled_input; Has_Launched makes the second
    // of two do nothing.
    if (global) global->signal_action_shoot.connect(this, &Assist_Clone::launch);
}

void Assist_Clone::_physics_process(double delta) {
    Node::_physics_process(delta);
    const auto* locator = object_cast<Skill_Locator>(Locator);
    const Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!Following || Has_Launched || !locator || !player) return;
    Vector2 at = player->get_global_position();
    // Only the height follows the aim: a body at (300, 200) with the locator's Location.y at 500
    // moves to (300, 500).
    at.y = locator->Location.y;
    player->set_global_position(at);
}

void Assist_Clone::_unhandled_input(const InputEvent& event) {
    if (event.is_action_pressed("shoot")) launch();
    Node::_unhandled_input(event);
}

void Assist_Clone::launch() {
    auto* locator = object_cast<Skill_Locator>(Locator);
    Global* global = Global::get();
    Node* scene = Assist_System::scene();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    // Everything needed is checked before the flag is set, so a shot that comes too early leaves
    // the aim open for another.
    if (Has_Launched || !locator || !scene || !player) return;
    Has_Launched = true;
    const Vector2 at = locator->place_mark();
    auto* pod = SceneRegistry::get().instance_as<Airdrop_Pod_1>(Pod);
    if (pod) pod->set_position(at);
    NetWorkManager* net = NetWorkManager::get_online();
    // Outside a network game the pod is announced with player number 0.
    const int player_num = net ? net->My_Player_Num : 0;
    if (pod && Assist_System::add_launched(*scene, pod, "instance_Airdrop_Pod", player_num, at)) {
        // Set again once the pod is in the scene, where a parent's transform could shift the local
        // position given before.
        pod->set_global_position(at);
        pod->set_player_revive(player);
    }
    locator->quit();
    Assist_System::show_release_overlay(false);
    if (Assist_System* launcher = Assist_System::get()) launcher->spend_charge("V0");
    log_info("呼叫克隆体");
    queue_free();
}

}  // namespace ff::game
