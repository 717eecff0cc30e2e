// The boss map's cut-scene, battle and end: the walk to the boss, the talk,
// the battle start on every machine, the boss's death and the summary.
#include <cmath>

#include "engine/audio/AudioEvents.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Helicopter.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Character/Player_Camera.h"
#include "game/Maps/Global.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

namespace {
// The view looks ahead at the boss during the cut-scene.
constexpr Vector2 CUT_SCENE_VIEW{180, -100};
constexpr double WAIT_LOG_SECONDS = 1;
constexpr int HOST = 1;
constexpr int MAX_PLAYER = 4;

// Null both offline and on a client, so one pointer test tells a caller that it has clients to
// inform.
NetWorkManager* online_host() {
    NetWorkManager* net = NetWorkManager::get_online();
    return net && net->is_Server ? net : nullptr;
}

// Online, the host's copy of a host-led call goes to the clients first.
void tell_clients(Node* map, const char* method, const Array& args = Array()) {
    // When a client runs the same method through the remote call, online_host() is null there, so
    // the call is not sent on again.
    if (NetWorkManager* net = online_host()) net->remote_rpc(map, method, args);
}

void set_music(uint32_t state) {
    if (AudioEvents* audio = AudioEvents::get())
        audio->set_state(Map_GreyWolf_Jack_Battle::MUSIC_GROUP, state);
}

// The player must not be null. A Gun that is gone or is not a WeaponSystem is passed over.
void set_ceasefire(Character_Player_Basic* player, bool on) {
    if (auto* weapons = object_cast<WeaponSystem>(player->Gun)) weapons->Ceasefire = on;
}

PlayerUI* ui_of(Character_Player_Basic* player) { return player ? player->UI : nullptr; }
}  // namespace

// ---- the cut-scene -------------------------------------------------------------------

void Map_GreyWolf_Jack_Battle::on_Battle_Area_body_entered(Node* body) {
    Character_Player_Basic* player = local_player();
    // The area's mask lets network players in as well, so the body is compared with the local
    // player. Only the host's own player, or the single player offline, can start the cut-scene,
    // and the flag lets it start once.
    if (Battle_Area_Entered || NetWorkManager::is_client() || !player || body != player) return;
    Player = player->get_instance_id();
    Battle_Area_Entered = true;
    log_info("玩家进入首领战区域，开始过场");
    start_boss_battle_anim();
}

// Runs offline or on the host. The boss is stilled and turned to the left first, then the steps
// that clients must copy send themselves out. The physics process comes on last, because the walk
// it drives reads the list that collect_players fills.
void Map_GreyWolf_Jack_Battle::start_boss_battle_anim() {
    if (GreyWolf_Jack* jack = boss()) {
        if (jack->AI) jack->AI->deactivate();
        jack->Direction = -1;
        jack->movement();
        jack->update_Aim();
    }
    set_boss_HP();
    collect_players();
    close_gate();
    set_player_state();
    // With zero the first waiting frame logs at once, since 0 minus delta is already not above
    // zero.
    Wait_Log_Time = 0;
    set_physics_process(true);
}

// Fills the list that the walk goes through, as object ids. A player's index in it decides the
// place in the line, so the order matters. Offline it holds the local player alone, or nothing if
// there is none.
void Map_GreyWolf_Jack_Battle::collect_players() {
    Player_List.clear();
    NetWorkManager* net = online_host();
    if (!net) {
        if (Character_Player_Basic* player = local_player()) Player_List.push_back(Variant(player->get_instance_id()));
        return;
    }
    for (const Variant& number : net->Network_Player_List.keys()) {
        const Variant character = net->Network_Player_List.get(number);
        if (character.type() == Variant::OBJECT) Player_List.push_back(character);
        // The message carries the number of the player it is meant for, and set_network_player_pos
        // drops it on other machines. The host's own player is not moved and simply walks from
        // where it stands.
        if (number.as_int() != HOST) net->remote_rpc(this, "set_network_player_pos", Array{number, CLIENT_PLAYER_POS});
    }
}

// Clients are told before the local checks, so a host without a boss or UI still lets them set up
// their bars. Each machine reads the Health of its own boss.
void Map_GreyWolf_Jack_Battle::set_boss_HP() {
    tell_clients(this, "set_boss_HP");
    GreyWolf_Jack* jack = boss();
    PlayerUI* ui = ui_of(local_player());
    if (!jack || !ui) {
        log_warning("首领血条无法设置：缺少首领或玩家界面");
        return;
    }
    ui->set_boss_HP("K_GreyWolf_Jack", jack->Health);
    // A second call must not connect again, or one change of health would update the bar twice.
    if (!jack->signal_update_boss_HP.is_connected(ui, &PlayerUI::update_boss_HP))
        jack->signal_update_boss_HP.connect(ui, &PlayerUI::update_boss_HP);
}

// Valid numbers are 2 to 4, as the host is 1. A message for player 3 moves the local player only
// where My_Player_Num is 3. A position that is not finite is dropped before it can reach the
// player's transform.
void Map_GreyWolf_Jack_Battle::set_network_player_pos(int player_num, Vector2 pos) {
    if (player_num < HOST + 1 || player_num > MAX_PLAYER || !std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        log_warning(cat("玩家位置消息无效：", player_num, " ", Variant(pos).as_string(), "，已丢弃"));
        return;
    }
    const NetWorkManager* net = NetWorkManager::get_online();
    Character_Player_Basic* player = local_player();
    if (net && player && net->My_Player_Num == player_num) player->set_global_position(pos);
}

void Map_GreyWolf_Jack_Battle::close_gate() {
    tell_clients(this, "close_gate");
    // The path and the name "close" have to match what add_gate builds in the scene.
    auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("Environment/Gate/AnimationPlayer"));
    if (anim && anim->has_animation("close"))
        anim->play("close");
    else
        log_warning("首领地图的大门没有关闭动画");
}

// Holds the local player for the cut-scene. start_battle_network undoes the state, the camera lock
// and the ceasefire on a client, so something added here needs its counterpart there.
void Map_GreyWolf_Jack_Battle::set_player_state() {
    tell_clients(this, "set_player_state");
    Character_Player_Basic* player = local_player();
    if (!player) return;
    if (Global* global = Global::get()) global->quit_bullet_time(player);
    player->change_state(Character_Player_Basic::DISABLE);
    player->Lock_Camera = true;
    set_ceasefire(player, true);
    player->call_part_named("Player_Camera", "camera_advance", Array{CUT_SCENE_VIEW});
    player->stay_Vertical();
}

// ---- the walk ------------------------------------------------------------------------

void Map_GreyWolf_Jack_Battle::_physics_process(double delta) {
    auto* point = dynamic_cast<Node2D*>(get_node_or_null("Conversation_Position"));
    // Without the conversation point the walk never counts as finished, and the waiting line goes
    // on being logged. With a point, an empty list counts as arrived.
    bool all = point != nullptr;
    for (int64_t n = 0; point && n < Player_List.size(); ++n) {
        // Player n heads for n times PLAYER_SPACING to the left of the point, so the first stands
        // on it and the others line up behind. The loop does not stop at the first one still
        // walking, as everyone has to be moved in each frame. An id that no longer resolves is
        // skipped and cannot hold up the talk.
        auto* character = object_cast<Character_basics>(Player_List[n].as_object_id());
        if (character && !move_to_position(character, point->get_global_position().x - PLAYER_SPACING * double(n)))
            all = false;
    }
    if (all) {
        // Switched off before the talk begins, so that start_dialogue is not called again in the
        // next frame.
        set_physics_process(false);
        start_dialogue();
    } else if ((Wait_Log_Time -= delta) <= 0) {
        Wait_Log_Time = WAIT_LOG_SECONDS;
        log_info("等待玩家到达");
    }
    Map_Start::_physics_process(delta);
}

bool Map_GreyWolf_Jack_Battle::move_to_position(Character_basics* character, double x) {
    return Helicopter::move_to_position(character, x);
}

// Hands over to the player who entered the battle area. The partner and the position flag are set
// before the state changes to CONVERSATION, so they are in place when that state is first handled.
void Map_GreyWolf_Jack_Battle::start_dialogue() {
    auto* player = object_cast<Character_Player_Basic>(Player);
    GreyWolf_Jack* jack = boss();
    if (!player || !jack) {
        log_warning("首领对话无法开始：缺少玩家或首领");
        return;
    }
    player->in_Conversation_Position = true;
    player->Conversation_Body = jack->get_instance_id();
    player->state = Character_Player_Basic::CONVERSATION;
}

// ---- the battle ----------------------------------------------------------------------

void Map_GreyWolf_Jack_Battle::start_battle() {
    // The flag keeps a repeated call from dropping a second set of paratroopers. Clients stay out
    // and follow through start_battle_network.
    if (Battle_Has_Started || NetWorkManager::is_client()) return;
    Battle_Has_Started = true;
    if (auto* drop = dynamic_cast<Paratrooper_Support_Func*>(get_node_or_null("Paratrooper_Support_Func")))
        drop->call_paratrooper_support(PARATROOPER_DROP, PARATROOPERS);
    else
        log_warning("首领地图缺少伞兵支援节点");
    spawn(start_battle_next_frame());
}

Task Map_GreyWolf_Jack_Battle::start_battle_next_frame() {
    co_await next_frame();
    reveal_battle();
    // Looked up again after the wait, since the boss may be gone by then. is_Disabled is cleared
    // before activate().
    if (GreyWolf_Jack* jack = boss()) {
        jack->is_Disabled = false;
        jack->activate();
    }
    if (NetWorkManager* net = online_host()) {
        // Clients free their own player when this arrives. The loop below changes the host's
        // copies of the other players and leaves out the host's own.
        net->remote_rpc(this, "start_battle_network", Array());
        for (const Variant& v : Player_List)
            if (auto* other = object_cast<Character_Player_Basic>(v.as_object_id()); other && other != local_player())
                other->change_state(Character_Player_Basic::NORMAL);
    }
    log_info("首领战开始");
}

// What every machine shows of the battle: the bar, the open way, the music.
void Map_GreyWolf_Jack_Battle::reveal_battle() {
    if (PlayerUI* ui = ui_of(local_player())) ui->show_boss_HP();
    // This barrier stands at x 7900, between the conversation point at 7700 and the boss at 8100,
    // so neither side can cross until it is off.
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null(BLOCK_BODY), false);
    set_music(BATTLE_MUSIC);
}

void Map_GreyWolf_Jack_Battle::start_battle_network() {
    reveal_battle();
    if (Character_Player_Basic* player = local_player()) {
        // The host's change of this player's state reaches no machine but its
        // own, so the client lets its held player go itself.
        player->change_state(Character_Player_Basic::NORMAL);
        // Takes back the camera lock and the ceasefire that set_player_state put on this machine.
        player->Lock_Camera = false;
        set_ceasefire(player, false);
    }
    log_info("首领战开始（跟随主机）");
}

// ---- the end -------------------------------------------------------------------------

void Map_GreyWolf_Jack_Battle::boss_dead() {
    set_music(NO_MUSIC);
    if (Character_Player_Basic* player = local_player()) player->call_part_named("Player_Camera", "stop_snowstorm");
    log_info("首领被击败，音乐停止，风雪停止");
}

void Map_GreyWolf_Jack_Battle::mission_accomplished() {
    if (Mission_Has_Accomplished) return;
    // Set before the task starts, so calls made during the delay do not open a second summary.
    Mission_Has_Accomplished = true;
    spawn(open_summary_later());
}

Task Map_GreyWolf_Jack_Battle::open_summary_later() {
    co_await wait(SUMMARY_DELAY);
    Helicopter::open_summary(Level_Summary_UI);
    // The player is fetched after the wait and not before it, so no pointer is held across the
    // delay.
    if (Character_Player_Basic* player = local_player()) player->WeaponAvailable = false;
}

}  // namespace ff::game
