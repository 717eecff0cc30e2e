// Global's bullet time, the input bus, screen focus and pause. All of it runs
// while the game is paused too: Global's pause mode processes.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/GameUI.h"
#include "game/UI/MainMenu.h"

#include <algorithm>

namespace ff::game {

namespace {
constexpr double BULLET_TIME_SCALE = 0.2;
constexpr Vector2 BULLET_TIME_ZOOM{0.8, 0.8};

double ease(double value, double target, double share) { return value + (target - value) * share; }

}  // namespace

void Global::_physics_process(double delta) {
    controller_input();
    bullet_time();
    Node::_physics_process(delta);
}

// ---- bullet time ----

void Global::bullet_time() {
    Character_Player_Control* player = get_player();
    if (!player) return;
    prune_bullet_time_list();
    if (SceneTree* tree = get_tree())
        tree->set_time_scale(ease(tree->get_time_scale(), Timer_Scale, Enter_BulletTime_Speed));
    // Outside the normal state the zoom is someone else's.
    if (player->state != Character_Player_Basic::NORMAL || !player->Player_Camera) return;
    const Vector2 zoom = player->Player_Camera->get_zoom();
    player->Player_Camera->set_zoom({ease(zoom.x, Camera_Scale.x, Enter_BulletTime_Speed),
                                     ease(zoom.y, Camera_Scale.y, Enter_BulletTime_Speed)});
}

void Global::enter_bullet_time(Node* character) {
    if (!character) return;
    isInBulletTime = true;
    Timer_Scale = BULLET_TIME_SCALE;
    const ObjectId id = character->get_instance_id();
    if (std::find(In_BulletTime_Player_List.begin(), In_BulletTime_Player_List.end(), id) ==
        In_BulletTime_Player_List.end())
        In_BulletTime_Player_List.push_back(id);
    if (!NetWorkManager::get_online()) Camera_Scale = BULLET_TIME_ZOOM;
    afterimages(character, "start_bullettime_afterimage");
}

void Global::quit_bullet_time(Node* character) {
    if (character) std::erase(In_BulletTime_Player_List, character->get_instance_id());
    std::erase_if(In_BulletTime_Player_List, [](ObjectId id) { return object_cast<Node>(id) == nullptr; });
    // Another player still slow, or a second leave: nothing changes.
    if (!In_BulletTime_Player_List.empty() || !isInBulletTime) return;
    reset_bullet_time_targets();
    afterimages(character, "stop_bullettime_afterimage");
}

// A player freed in bullet time (back to the menu, a left client) must not
// hold the game slow for good.
void Global::prune_bullet_time_list() {
    if (In_BulletTime_Player_List.empty()) return;
    std::erase_if(In_BulletTime_Player_List, [](ObjectId id) { return object_cast<Node>(id) == nullptr; });
    if (In_BulletTime_Player_List.empty()) reset_bullet_time_targets();
}

void Global::reset_bullet_time_targets() {
    isInBulletTime = false;
    Timer_Scale = 1;
    Camera_Scale = {1, 1};
}

// Offline the trail follows the one character; online every player's copy.
void Global::afterimages(Node* character, const char* method) {
    std::vector<Node*> players;
    if (NetWorkManager::get_online()) {
        for (ObjectId id : carried_players())
            if (auto* p = object_cast<Node>(id)) players.push_back(p);
    } else if (character) {
        players.push_back(character);
    }
    for (Node* p : players)
        if (Node* trail = p->get_node_or_null("Afterimage")) trail->call(method);
}

// ---- the input bus ----

void Global::controller_input() {
    if (!Joy_Connected) return;
    const Input& input = Input::get_singleton();
    signal_action_move.emit(input.get_vector("ui_left", "ui_right", "ui_up", "ui_down"));
    signal_action_aim.emit(input.get_vector("Aim_left", "Aim_right", "Aim_up", "Aim_down"));
}

// The first action the event presses is the one acted on, so a key bound to
// both cancel and a D-pad direction only cancels.
void Global::_input(const InputEvent& event) {
    // A key page's capture reads every event itself.
    if (object_cast<Node>(Input_Capture)) {
        Node::_input(event);
        return;
    }
    if (event.is_action_pressed("ui_cancel"))
        ESC_pressed();
    else if (event.is_action_pressed("D_Pad_down"))
        signal_action_down.emit();
    else if (event.is_action_pressed("D_Pad_left"))
        signal_action_left.emit();
    else if (event.is_action_pressed("D_Pad_right"))
        signal_action_right.emit();
    else if (event.is_action_pressed("D_Pad_up"))
        signal_action_up.emit();
    else if (event.is_action_pressed("interact"))
        signal_action_interact.emit();
    Node::_input(event);
}

void Global::detect_controller() {
    const bool any = !Input::get_singleton().get_connected_joypads().empty();
    if (any && !Joy_Connected)
        on_joy_connection_changed(true);
    else if (!any)
        on_joy_connection_changed(false);
}

void Global::on_joy_connection_changed(bool connected) {
    if (connected == Joy_Connected) return;
    Joy_Connected = connected;
    signal_controller_connection_change.emit(connected);
    if (auto* menu = dynamic_cast<::ff::game::MainMenu*>(get_current_scene()); menu && menu->get_name() == "MainMenu")
        menu->set_joypad_mode(connected);
    send_msg(connected ? "手柄接入 Controller_Connected" : "手柄拔出 Controller_Disconnected", "Yellow");
    log_info(connected ? "手柄接入" : "手柄拔出");
}

// ---- screen focus and pause ----

void Global::open_UI(Node* ui) {
    if (!ui) return;
    if (auto* cursor = ::ff::game::Custom_Cursor::get()) cursor->show_system_default_cursor();
    in_UI = true;
    Current_UI = ui->get_instance_id();
    log_info(cat("打开UI界面", ui->get_name()));
}

void Global::quit_current_UI() {
    in_UI = false;
    // A screen freed without closing leaves nothing to close.
    if (Node* ui = object_cast<Node>(Current_UI)) ui->call("quit");
}

void Global::ESC_pressed() {
    log_info("按下Esc键");
    SceneTree* tree = get_tree();
    isPaused = tree && tree->is_paused();
    if (isPaused) {
        continue_game();
        return;
    }
    if (in_UI) {
        if (auto* cursor = ::ff::game::Custom_Cursor::get()) cursor->show_crosshair();
        quit_current_UI();
        return;
    }
    Character_Player_Control* player = get_player();
    if (player && player->Dialogue_System && player->Dialogue_System->in_Dialogue_Paragraph) {
        player->Dialogue_System->next();
        return;
    }
    Pause();
}

void Global::Pause() {
    if (isPaused || !get_player() || !UI) return;
    UI->Pause();
}

void Global::continue_game() {
    if (UI) UI->continue_game();
}

}  // namespace ff::game
