// Map_Brick as the trap room: a rigged treasure box whose opening shuts the
// trap door, raises the alarm, has the boss gloat over the radio and drops
// three groups of paratroopers on the players.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Trap_Map_Door.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"
#include "game/Skill/Paratrooper_Support_Func.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

namespace {
const char* const TRAP_BOX_SCENE = "Prop/Treasure_Box/Treasure_Box_01";
const char* const TRAP_DOOR_SCENE = "Building/Trap/Trap_Map_Door";
const char* const PARATROOPER_SCENE = "Skill/Paratrooper_Support_Func";
const char* const BOSS_NAME_KEY = "K_GreyWolf_Jack";
const char* const BOSS_ICON = "Picture/UI/Enemy_Wolf_Jack_Icon.png";

// Gives null, after logging the path, when the registry yields no T, so callers must test the
// result or store it as a pointer that may be null.
template <class T>
T* add_scene(Node* parent, const char* path, const char* name) {
    T* node = SceneRegistry::get().instance_as<T>(path);
    if (!node) {
        log_error(cat("陷阱房间缺少场景：", path));
        return nullptr;
    }
    node->set_name(name);
    parent->add_child(node);
    return node;
}
}  // namespace

// Picks one treasure marker at random and hands its position to set_as_trap_real. is_Trap is set
// before the marker is checked, so a room without a usable marker is still flagged as a trap room,
// but trap_real_set_ stays false and trigger_trap does nothing.
void Map_Brick::set_as_trap() {
    log_info(cat("陷阱房间：", get_name()));
    is_Trap = true;
    const Variant marker = Rng::global().pick(Treasure_pos_List);
    auto* spot = object_cast<Node2D>(marker.as_object_id());
    if (!spot) {
        log_warning(cat(get_name(), " 没有宝箱位置，陷阱不布置"));
        return;
    }
    set_as_trap_real(spot->get_global_position());
}

void Map_Brick::set_as_trap_real(Vector2 pos) {
    // Tested before the mirror call, so a repeated call or a non-finite position is dropped here
    // and never passed on.
    if (trap_real_set_ || !std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        log_warning(cat(get_name(), " 的陷阱已布置或位置无效，丢弃"));
        return;
    }
    // A false result leaves trap_real_set_ untouched, so a later call can still arm the room.
    if (!NetWorkManager::mirror_from_host(this, "set_as_trap_real", Array{pos})) return;
    trap_real_set_ = true;
    is_Trap = true;
    Treasure_pos_List.clear();
    // Without the box the door and the support are still made, but nothing here connects
    // trigger_trap.
    if (auto* box = add_scene<Treasure_Box_Basic>(this, TRAP_BOX_SCENE, "Trap_Treasure_Box")) {
        box->set_global_position(pos);
        box->signal_open_box.connect(this, &Map_Brick::trigger_trap);
        box->set_trap();
    }
    TrapMap_Door = add_scene<Trap_Map_Door>(this, TRAP_DOOR_SCENE, "Trap_Map_Door");
    Paratrooper_Support = add_scene<Paratrooper_Support_Func>(this, PARATROOPER_SCENE, "Paratrooper_Support_Func");
}

// A client's own box opening springs it too; the host's word then finds it sprung.
void Map_Brick::trigger_trap() {
    // The peer call stands last, so it is made only for a trap that is armed and not yet sprung.
    if (Trap_has_Triggered || !trap_real_set_ || !NetWorkManager::peer_call_in_scene(this, "trigger_trap")) return;
    // Latched before the door and the delayed part start, so a second opening cannot run either
    // twice.
    Trap_has_Triggered = true;
    if (TrapMap_Door) TrapMap_Door->launch();
    spawn(trap_later());
}

Task Map_Brick::trap_later() {
    co_await wait(TRAP_ALERT_DELAY);
    alert();
    if (Character_Player_Control* player = Global::get() ? Global::get()->get_player() : nullptr)
        player->call_part_named("UI/PlayerUI/NPC_Communication_UI", "show_NPC_dialog",
                                Array{BOSS_NAME_KEY, BOSS_ICON, Rng::global().pick(WolfJack_Text_List)});
    // A client stops after the alarm and the radio line; the drop is called only by the host or an
    // offline game.
    if (NetWorkManager::is_client()) co_return;
    // Sent after the delay, so a client sprung only by this message waits TRAP_ALERT_DELAY once
    // more before its own alarm.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(this, "trigger_trap", Array());
    generate_paratrooper();
}

void Map_Brick::generate_paratrooper() {
    if (!Paratrooper_Support) {
        log_warning(cat(get_name(), " 没有伞兵支援，不空投"));
        return;
    }
    spawn(paratroopers_later());
}

// The first group lands at the far end, left + TRAP_DROP_FAR. Later groups take the player's x at
// that moment, held between the near and far bounds: a player left of the near bound gets the drop
// at the near bound. With no player the far end is used again.
Task Map_Brick::paratroopers_later() {
    const double left = get_global_position().x;
    for (int drop = 0; drop < TRAP_DROPS; ++drop) {
        if (drop > 0) co_await wait(TRAP_DROP_SPACING);
        double x = left + TRAP_DROP_FAR;
        const Global* global = Global::get();
        if (const auto* player = global ? global->get_player() : nullptr; player && drop > 0)
            x = std::clamp(player->get_global_position().x, left + TRAP_DROP_NEAR, left + TRAP_DROP_FAR);
        // Tested on each drop, because the check in generate_paratrooper was made before the
        // waits.
        if (Paratrooper_Support) Paratrooper_Support->call_paratrooper_support({x, TRAP_DROP_Y}, TRAP_DROP_SIZE);
    }
}

}  // namespace ff::game
