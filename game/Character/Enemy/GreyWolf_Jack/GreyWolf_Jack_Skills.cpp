// The boss's skills (the radio call, the legion flag, the stage change and
// its battle cry) and its defeat with the talk that follows it.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Enemy/GreyWolf_Jack/Battle_Cry_Effect.h"
#include "game/Character/Enemy/GreyWolf_Jack/Call_Support_Effect.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Character/Enemy/GreyWolf_Jack/Wolf_Jack_Legion_Flag.h"
#include "game/Character/Visual.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

namespace {
constexpr double STAGE_TWO_REST = 0.1;
constexpr double STAGE_TWO_PATROL = 1.5;
}  // namespace

// Sight off, standing, fire held while a skill runs; all undone after it.
void GreyWolf_Jack::set_busy_looks(bool busy) {
    // One switch shared by the skills, with no count of how many are running: the latest call
    // decides. Code that ends one skill and begins another must therefore end the old one first.
    if (Visual) Visual->is_Disabled = busy;
    if (busy) {
        stop();
        stay_Vertical();
    }
    if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->Ceasefire = busy;
}

// ---- the radio call ------------------------------------------------------------------

void GreyWolf_Jack::call_paratrooper_support() {
    // The guard stands before the signal, so only a call that really starts is announced.
    // Current_Action stays Normal throughout; is_Calling_Paratrooper alone marks the call as
    // running.
    if (is_Calling_Paratrooper || is_Dead || Current_Action != Actions::Normal) return;
    signal_call_paratrooper_support.emit();
    log_info(cat(get_name(), " 呼叫空降支援"));
    is_Calling_Paratrooper = true;
    if (Support_Effect) Support_Effect->play();
    set_busy_looks(true);
    if (Audio_System) Audio_System->play_sound(CALL_SOUND);
}

void GreyWolf_Jack::complete_call_paratrooper_support() {
    // A client leaves before anything changes, so it never drops troopers of its own. The second
    // test ignores a completion that arrives after an interruption.
    if (NetWorkManager::is_client() || !is_Calling_Paratrooper) return;
    log_info(cat(get_name(), " 空降支援呼叫完成"));
    is_Calling_Paratrooper = false;
    set_busy_looks(false);
    const Global* global = Global::get();
    // The call has already ended by now, so outside a mission map the boss is simply free again
    // and nobody falls.
    if (global && global->is_In_Mission_Map) drop_paratroopers();
}

// A uniformly drawn combat feature's props are preferred; four come, hyenas or wolves.
void GreyWolf_Jack::drop_paratroopers() {
    // Used below without a null test: the caller has already found it. Call this only where Global
    // exists.
    Global* global = Global::get();
    const GameData* data = GameData::get();
    auto* drop = dynamic_cast<Paratrooper_Support_Func*>(get_node_or_null("Paratrooper_Support_Func"));
    if (!drop || !data) {
        log_warning(cat(get_name(), " 没有空降支援节点，本次呼叫没有援兵"));
        return;
    }
    Array preferred;
    const Array features = data->All_Enemy_Combat_Features.values();
    // With no features the last index would fall below 0, so the draw is skipped and no props are
    // preferred. With three features it picks index 0, 1 or 2.
    if (!features.empty()) {
        const Variant pick = features[Rng::global().randi_range(0, features.size() - 1)];
        preferred = pick.as_dictionary().get("Prop_List", Array()).as_array();
    }
    auto* player = object_cast<Node2D>(global->Player);
    // A player at 5000 gives 7200, one at 8000 gives 8000, and one at 10000 gives 9600. With no
    // player the drop falls at the left edge, 7200.
    const double x = std::clamp(player ? player->get_global_position().x : DROP_MIN_X, DROP_MIN_X, DROP_MAX_X);
    Node* level = global->get_current_scene();
    const Array available = level ? level->get("Enemy_Available_Props_List").as_array() : Array();
    drop->call_paratrooper_support_2({x, DROP_Y}, PARATROOPERS, Enemy_List, available, preferred);
}

void GreyWolf_Jack::interrupt_calling() {
    // Lets Dead and the stage change call this without asking whether a call is running: if none
    // is, no signal goes out and the busy state isn't touched.
    if (!is_Calling_Paratrooper) return;
    signal_interrupt_calling.emit();
    if (Support_Effect) Support_Effect->interrupt();
    is_Calling_Paratrooper = false;
    set_busy_looks(false);
}

// ---- the legion flag -----------------------------------------------------------------

void GreyWolf_Jack::inspire() {
    if (is_inspiring || is_Dead || Current_Action != Actions::Normal) return;
    signal_inspire.emit();
    log_info(cat(get_name(), " 竖起军团旗帜"));
    // Makes movement hold the Howl pose, and through the guards of both skills keeps a radio call
    // or a second flag from starting.
    Current_Action = Actions::Inspiring;
    // Starts the flag's 5 s timer, whose end comes back as complete_inspire.
    if (Legion_Flag) Legion_Flag->play();
    set_busy_looks(true);
    is_inspiring = true;
    if (Emoji) Emoji->fade_out();
    if (Audio_System) Audio_System->play_sound(HOWL_SOUND);
}

void GreyWolf_Jack::complete_inspire() {
    // Whichever of completion and interruption comes first clears is_inspiring; the other then
    // finds nothing to do. There is no client test here, unlike the radio call, so a client's own
    // timer ends its pose.
    if (!is_inspiring) return;
    is_inspiring = false;
    set_busy_looks(false);
    // Only the skill's own action is undone. A stage change or a defeat set in the meantime stays.
    if (Current_Action == Actions::Inspiring) Current_Action = Actions::Normal;
    log_info(cat(get_name(), " 军团旗帜结束"));
}

void GreyWolf_Jack::interrupt_inspire() {
    if (!is_inspiring) return;
    signal_interrupt_inspire.emit();
    if (Legion_Flag) Legion_Flag->interrupt();
    is_inspiring = false;
    set_busy_looks(false);
    if (Current_Action == Actions::Inspiring) Current_Action = Actions::Normal;
}

// ---- the stage change ----------------------------------------------------------------

void GreyWolf_Jack::enter_stage_two_begin() {
    if (is_Dead || in_Stage_Two || Current_Action == Actions::Change_Stage) return;
    signal_enter_stage_two_begin.emit();
    // Both interruptions come before the busy state is set, because each of them ends in
    // set_busy_looks(false). The other way round, the boss could see and fire during its fall.
    interrupt_calling();
    interrupt_inspire();
    set_busy_looks(true);
    call_part(Temperature_System, "stop_burning");
    call_part(Temperature_System, "unfreeze");
    Current_Action = Actions::Change_Stage;
    // The gun and the hand stay hidden through the fall and the roar; enter_stage_two shows them
    // again.
    call_part(Gun, "hide");
    if (HandSprite) HandSprite->hide();
    if (Audio_System) Audio_System->play_sound(TRANSFORM_SOUND);
}

void GreyWolf_Jack::battle_cry() {
    if (Cry_Effect) Cry_Effect->play();
    if (Audio_System) Audio_System->play_sound(ROAR_SOUND);
}

String GreyWolf_Jack::stage_two_gun() {
    const GameData* data = GameData::get();
    // "W2" is also the answer without game data, without any gun in the list, or when the drawn
    // row has no Prop_Index, so the caller gets a gun name even from incomplete data.
    if (!data || !data->First_Mission_Has_been_completed) return "W2";
    Array guns;
    for (const Variant& row : data->All_Weapon_List)
        if (row.as_dictionary().get("Prop_Type", "").as_string() == "Gun") guns.push_back(row);
    if (guns.empty()) {
        log_warning("武器列表里没有枪，第二阶段用 W2");
        return "W2";
    }
    return guns[Rng::global().randi_range(0, guns.size() - 1)].as_dictionary().get("Prop_Index", "W2").as_string();
}

// Only out of the change's fall: a client, told the change began, ends it here too.
void GreyWolf_Jack::enter_stage_two() {
    // Needs enter_stage_two_begin to have run, as that is what sets Change_Stage. in_Stage_Two
    // then blocks a second entry, so the gun and the new values are given once.
    if (is_Dead || in_Stage_Two || Current_Action != Actions::Change_Stage) return;
    log_info(cat(get_name(), " 进入第二阶段"));
    is_Changing_Stage = true;
    in_Stage_Two = true;
    interrupt_calling();
    interrupt_inspire();
    // Given while the gun is still hidden and its fire held; both are lifted further down.
    call_part(Gun, "add_initial_weapon", Array{stage_two_gun(), false, String(), int64_t(0)});
    if (Partol_AI) {
        Partol_AI->Rest_Time = STAGE_TWO_REST;
        // Switches the random rest off, so the short Rest_Time above is what counts.
        Partol_AI->Random_Rest_Time = false;
        Partol_AI->Patrol_Time = STAGE_TWO_PATROL;
    }
    Shoot_Cooldown = STAGE_TWO_SHOOT_COOLDOWN;
    Max_Keep_Distance = STAGE_TWO_MAX_KEEP_DISTANCE;
    set_busy_looks(false);
    call_part(Gun, "show");
    if (HandSprite) HandSprite->show();
    Current_Action = Actions::Normal;
    // Last, when the new stage is fully in place. A client stays silent, or the step it was told
    // to take would be announced again.
    if (!NetWorkManager::is_client()) signal_enter_stage_two.emit();
}

// ---- the defeat ----------------------------------------------------------------------

void GreyWolf_Jack::Dead() {
    if (is_Dead) return;
    log_info(cat(get_name(), " 被击败"));
    // Set before anything else: the skills and hurt_normal refuse from here on, and a second Dead
    // returns above, so the kill and the card are counted once.
    is_Dead = true;
    signal_character_dead.emit();
    if (AI) AI->deactivate();
    // Must precede the cease-fire below, because interrupting a skill lifts it through
    // set_busy_looks(false).
    interrupt_calling();
    interrupt_inspire();
    stop();
    stay_Vertical();
    is_Disabled = true;
    if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->Ceasefire = true;
    call_part(Gun, "hide");
    play_bleeding_sound();
    if (Body_Sprite) Body_Sprite->set_shader_param("active", Variant(false));
    if (HandSprite) HandSprite->hide();
    // The array holds object ids, so each is resolved first and an id that no longer gives a
    // Character_Enemy is passed over. The boss itself and dead watchers are skipped.
    for (const Variant& v : Feal_Effect_Array)
        if (auto* watcher = object_cast<Character_Enemy>(v.as_object_id()); watcher && watcher != this && !watcher->is_Dead)
            watcher->increase_feal(100);
    if (Has_Weapon_System && !is_Client_Character) call_part(Gun, "dead");
    if (GameData* data = GameData::get()) {
        data->add_kill_num(1);
        data->add_beast_card_num(Enemy_Level);
    }
    Current_Action = Actions::Dead;
    // Set before the talk begins, so that the dialogue finds the defeat's lines.
    Current_Dialogue_Theme = "WolfJack_Dead";
    start_defeat_talk();
}

// The local player walks into the defeat talk with the boss.
void GreyWolf_Jack::start_defeat_talk() {
    const Global* global = Global::get();
    auto* player = global ? object_cast<Character_Player_Basic>(global->Player) : nullptr;
    if (!player) {
        log_warning(cat(get_name(), " 找不到本地玩家，跳过战败对话"));
        return;
    }
    player->stay();
    player->stay_Vertical();
    // Connected for one call only, so a later conversation of the player's can't make the boss
    // vanish again.
    if (player->Dialogue_System)
        player->Dialogue_System->signal_end_conversation.connect(this, &GreyWolf_Jack::after_defeated_dialogue,
                                                                 CONNECT_ONESHOT);
    player->Lock_Camera = true;
    if (auto* weapons = object_cast<WeaponSystem>(player->Gun)) weapons->Ceasefire = true;
    if (Node* camera = player->get_node_or_null("Player_Camera"); camera && camera->has_method("camera_advance_global"))
        camera->call("camera_advance_global", Array{get_global_position()});
    // The boss puts the player into the conversation directly; its instance id tells the player
    // who the partner is.
    player->in_Conversation_Position = true;
    player->Conversation_Body = get_instance_id();
    player->state = Character_Player_Basic::CONVERSATION;
}

// Starts the coroutine and returns at once; the fade runs on over the following frames.
void GreyWolf_Jack::after_defeated_dialogue() { spawn(vanish()); }

Task GreyWolf_Jack::vanish() {
    // Waits for the fade where it exists; otherwise the flag is left at once.
    if (auto* blink = dynamic_cast<AnimationPlayer*>(get_node_or_null("Blink_AnimationPlayer"));
        blink && blink->has_animation("Disappear")) {
        blink->play("Disappear");
        co_await animation_finished(*blink);
    }
    log_info(cat(get_name(), " 消失，留下军团旗帜"));
    leave_flag();
    // From the next fight on, this selects the random opening talks and lets stage_two_gun draw
    // from the weapon list.
    if (GameData* data = GameData::get()) data->First_Mission_Has_been_completed = true;
    // Comes last, since leave_flag still needs the boss's position and passes the boss itself
    // along.
    queue_free();
}

void GreyWolf_Jack::leave_flag() {
    Node* level = Global::get() ? Global::get()->get_current_scene() : nullptr;
    // For a boss at y 500 the flag appears at 436, and the impulse of -200 sends it further up.
    Node* flag = Global::spawn_in_scene(Legion_Flag_Path, get_global_position() - Vector2{0, FLAG_LIFT}, FLAG_IMPULSE,
                                        true, this);
    if (!flag) {
        log_warning(cat(get_name(), " 的军团旗帜无法生成"));
        return;
    }
    // Picking up the flag is what completes the mission, provided that the level has the method
    // and the flag the signal.
    if (level && level->has_method("mission_accomplished") && flag->has_signal("prop_pick"))
        flag->connect("prop_pick", level, "mission_accomplished");
}

}  // namespace ff::game
