/*
 * Runs a falling pod from its construction to the release of its passenger. The base class handles
 * the fall and calls back here: landed starts Open_Timer, whose timeout calls eject_character,
 * while below_map calls it directly for a pod that missed the ground. By Player_Revive_Mode,
 * eject_character either revives the player held by id or queues a new chick, so set_chick or
 * set_player_revive must choose the mode before the pod opens. Online, landing and opening both
 * pass through owner_word, which decides whether the call counts and whether to send it on.
 */
#include "game/Building/Airdrop_Pod_1.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Airdrop_Pod_1)

namespace {
constexpr Vector2 SIZE{48, 80};
// Three cells across, one cell deep.
constexpr Vector2 GROUND_AREA{80, 64};
constexpr double OPEN_LENGTH = 0.4;

// The door swings off the pod's side.
AnimationRef open_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = OPEN_LENGTH;
    const int track = anim->add_value_track("Sprite2", "position");
    // The first key equals the door's position in build(), so the door doesn't jump when the
    // animation starts.
    anim->insert_value_key(track, 0, Variant(Vector2(0, 8)));
    anim->insert_value_key(track, OPEN_LENGTH, Variant(Vector2(36, 24)));
    return anim;
}

template <class T>
T* child(const Node* node, const char* name) {
    // Gives null both for a missing child and for one of another type, so callers test the result
    // and skip that step.
    return dynamic_cast<T*>(node->get_node_or_null(name));
}
}  // namespace

void Airdrop_Pod_1::bind(ClassInfo& c) {
    using P = Airdrop_Pod_1;
    c.property("Camp", &P::Camp);
    c.property("Owner_Player", &P::Owner_Player);
    c.property("Equipment_List", &P::Equipment_List);
    c.property("Troop_Num", &P::Troop_Num);
    c.property("Player_Revive_Mode", &P::Player_Revive_Mode);
    c.property("Has_Eject", &P::Has_Eject);
    c.signal("eject", &P::signal_eject);
    c.method("set_chick", &P::set_chick, CALL_SCRIPT);
    c.method("set_player_revive", &P::set_player_revive, CALL_SCRIPT);
    // owner_word sends these two names over the network, so they must stay equal to the strings
    // passed to it.
    c.method("land", &P::land, CALL_SCRIPT | CALL_REMOTE);
    c.method("eject_character", &P::eject_character, CALL_SCRIPT | CALL_REMOTE);
}

Airdrop_Pod_1::Airdrop_Pod_1() {
    set_name("Airdrop_Pod_1");
    Falling_Velocity = {0, 13};
}

Node* Airdrop_Pod_1::build() {
    auto* pod = new Airdrop_Pod_1();
    // With boxes centred on their offsets, the ground area's lower edge is at 40 + GROUND_REACH -
    // 32 + 32, which is GROUND_REACH below the body's bottom at 40.
    add_parts(pod, {.Body = SIZE, .Damage_Area = {SIZE.x + 8, SIZE.y + 8}, .Ground_Area = GROUND_AREA,
                    .Ground_Offset = {0, SIZE.y / 2 + Crusher_Basic::GROUND_REACH - GROUND_AREA.y / 2}});
    pod->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Airdrop_Pod_1.png");
    auto* door = pod->add_new<Sprite>("Sprite2");
    door->set_texture_path("Picture/Building/Airdrop_Pod_1_Door.png");
    door->set_position({0, 8});
    pod->add_new<CPUParticles>("Trail_Particles")->set_position({0, -SIZE.y / 2});
    pod->add_new<Node2D>("Character_Position2D")->set_position({0, SIZE.y / 2 - 24});
    pod->add_new<Timer>("Open_Timer", OPEN_SECONDS, true);
    pod->add_new<Timer>("Remove_Timer", REMOVE_SECONDS, true);
    pod->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Open", open_animation());
    return pod;
}

void Airdrop_Pod_1::_ready() {
    Crusher_Basic::_ready();
    // An owner still unset becomes the local player, or player 1 offline. owner_word compares this
    // number, so a pod sent for someone else needs it set before it enters the tree.
    if (Owner_Player == 0) {
        const NetWorkManager* net = NetWorkManager::get_online();
        Owner_Player = net ? net->My_Player_Num : 1;
    }
    for (const char* name : {"Sprite", "Sprite2"})
        if (auto* sprite = child<CanvasItem>(this, name)) Bricks_Basic::tint_at_night(sprite);
    if (auto* trail = child<CPUParticles>(this, "Trail_Particles")) trail->set_emitting(true);
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(START_SOUND);
    if (auto* timer = child<Timer>(this, "Open_Timer")) timer->signal_timeout.connect(this, [this] { eject_character(); });
    if (auto* timer = child<Timer>(this, "Remove_Timer")) timer->signal_timeout.connect(this, [this] { queue_free(); });
}

void Airdrop_Pod_1::set_chick(const Dictionary& equipment_list) {
    // A copy, so that later changes to the caller's dictionary don't alter this pod's loadout.
    Equipment_List = equipment_list.duplicate();
    Player_Revive_Mode = false;
}

void Airdrop_Pod_1::set_player_revive(Node* player) {
    Player_Revive_Mode = player != nullptr;
    Player = player ? player->get_instance_id() : ObjectId();
}

bool Airdrop_Pod_1::hurts(const Node* character) const { return character->get("Camp") != Variant(int64_t(Camp)); }

// Who may say this pod lands or opens: its owner; the host passes it on.
bool Airdrop_Pod_1::owner_word(const char* what, const Array& args) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return true;
    const int sender = net->rpc_sender();
    // Sender 0 is a call made on this machine. It counts at once, but only the owner's machine
    // sends it on; elsewhere the pod acts locally and stays silent.
    if (sender == 0) {
        if (net->My_Player_Num != Owner_Player) return true;
        if (net->is_Server)
            net->puppet_rpc(this, what, args);
        else
            net->master_rpc(this, what, args);
        return true;
    }
    if (!NetWorkManager::peer_call_in_scene(this, what)) return false;
    // Say player 3 owns the pod: the host takes the word from 3 alone and relays it, and the
    // clients then take it from player 1, the host, alone.
    const int allowed = net->is_Server ? Owner_Player : 1;
    if (sender != allowed) {
        log_warning(cat(get_name(), " 的 ", what, " 来自玩家 ", sender, "，不是舱的主人 ", Owner_Player, "，丢弃"));
        return false;
    }
    if (net->is_Server) net->puppet_rpc(this, what, args);
    return true;
}

bool Airdrop_Pod_1::landing_allowed(Vector2 pos) { return owner_word("land", Array{pos}); }

void Airdrop_Pod_1::landed() {
    if (auto* trail = child<CPUParticles>(this, "Trail_Particles")) trail->set_emitting(false);
    if (auto* timer = child<Timer>(this, "Open_Timer")) timer->start();
    if (!Player_Revive_Mode) return;
    // The player is only moved here; the revival itself waits for the opening.
    if (auto* player = object_cast<Node2D>(Player)) player->set_global_position(passenger_spot());
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(REVIVE_SOUND);
}

void Airdrop_Pod_1::below_map(bool touched) {
    if (has_Landed || touched || fell_out_) return;
    // Set first so that a repeated call neither ejects nor starts Remove_Timer again.
    fell_out_ = true;
    eject_character();
    if (auto* timer = child<Timer>(this, "Remove_Timer")) timer->start();
}

void Airdrop_Pod_1::eject_character() {
    // Tested before owner_word, so a repeat sends nothing over the network.
    if (Has_Eject) return;
    if (!owner_word("eject_character", Array{})) return;
    // Set before the signal goes out, so a handler that calls back in here stops at the check
    // above.
    Has_Eject = true;
    if (auto* player = child<AnimationPlayer>(this, "AnimationPlayer")) player->play("Open");
    signal_eject.emit();
    if (Player_Revive_Mode)
        bring_back_player();
    else
        deliver_chick();
}

Vector2 Airdrop_Pod_1::passenger_spot() const {
    const auto* marker = child<Node2D>(this, "Character_Position2D");
    return marker ? marker->get_global_position() : get_global_position();
}

// At the end of the frame, in the current scene, fitted out once it is ready.
void Airdrop_Pod_1::deliver_chick() {
    const Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    if (!scene) {
        log_warning(cat(get_name(), " 没有当前场景，小鸡无法送达"));
        return;
    }
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>(global->Chick_Path);
    if (!chick) return;
    chick->Has_Initial_Weapon = false;
    chick->Troop_Num = Troop_Num;
    // The lambda holds copies and the scene's id, not the pod or a scene pointer, because either
    // may be gone when the queue runs.
    MessageQueue::get().push(ObjectId{}, [scene_id = scene->get_instance_id(), chick, kit = Equipment_List,
                                          at = passenger_spot()] {
        Node* into = object_cast<Node>(scene_id);
        if (!into) {
            // The chick has no parent yet, so nothing else would free it.
            chick->free();
            return;
        }
        // Into the tree first: a global position depends on the parent's transform, and the
        // equipment goes on a chick that is ready.
        into->add_child(chick);
        chick->set_global_position(at);
        chick->set_equipment(kit);
        chick->jump_forcibly();
    });
}

void Airdrop_Pod_1::bring_back_player() {
    auto* player = object_cast<Character_Player_Basic>(Player);
    if (!player) {
        log_warning(cat(get_name(), " 要复活的玩家已不在，跳过"));
        return;
    }
    player->set_global_position(passenger_spot());
    player->revive();
    player->jump_forcibly();
}

}  // namespace ff::game
