/*
 * Barks short lines when the local player's signals fire, on top of the conversations inherited
 * from Dialogue_System. connect_events joins the signals of the player, Global and the temperature
 * node to the handlers, while the backpack's is joined later through the message queue. Every
 * handler except the full backpack's first rolls its odds, then passes its list to
 * display_dialogue_3, which refuses during a cooldown or a conversation. A shown line sets
 * in_Cooldown, and Cooldown_Timer clears it through end_cooldown. The busy emoji is separate from
 * all this and is only shown or hidden on request.
 */
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "game/UI/Backpack/BackpackUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DizarorUzez_Dialogue_System)

namespace {
using D = DizarorUzez_Dialogue_System;
// Over the commander's head, clear of its picture.
constexpr Vector2 SPEECH_AT{0, -84};
constexpr const char* EMOJI_PICTURE = "Placeholder/Icon.png";
// Relative to the speech node, which itself sits at -84, so the emoji ends up 96 above the
// player's origin.
constexpr Vector2 EMOJI_AT{0, -12};
constexpr double EMOJI_SCALE = 0.35;
}  // namespace

void DizarorUzez_Dialogue_System::bind(ClassInfo& c) {
    c.method("show_interacting_emoji", &D::show_interacting_emoji, CALL_SCRIPT);
    c.method("hide_interacting_emoji", &D::hide_interacting_emoji, CALL_SCRIPT);
    c.method("display_dialogue_3", &D::display_dialogue_3, CALL_SCRIPT);
    // The first pair fixes the type of the rest, so only Array members can join this list.
    for (auto [name, list] : {std::pair{"Dialogue_Open_Treasure_Box", &D::Dialogue_Open_Treasure_Box},
                              {"Dialogue_Restore_HP", &D::Dialogue_Restore_HP},
                              {"Dialogue_Hurt", &D::Dialogue_Hurt},
                              {"Dialogue_Enemy_Dead", &D::Dialogue_Enemy_Dead},
                              {"Dialogue_Airdrop", &D::Dialogue_Airdrop},
                              {"Dialogue_Burn", &D::Dialogue_Burn},
                              {"Dialogue_Chick_Join_Team", &D::Dialogue_Chick_Join_Team},
                              {"Dialogue_Backpack_Full", &D::Dialogue_Backpack_Full}})
        c.property(name, list);
    c.property("in_Cooldown", &D::in_Cooldown);
}

// Gives "K_CB_Enemy_Dead_00" to "K_CB_Enemy_Dead_04". It is a function of its own so that the
// default can be had again after the member has been swapped.
Array DizarorUzez_Dialogue_System::default_enemy_dead() { return numbered_keys("K_CB_Enemy_Dead_", 5); }

// Dialogue_Enemy_Dead is absent here because its initializer in the class calls
// default_enemy_dead().
DizarorUzez_Dialogue_System::DizarorUzez_Dialogue_System()
    : Dialogue_Open_Treasure_Box(numbered_keys("K_CB_Open_Treasure_Box_", 2)),
      Dialogue_Restore_HP(numbered_keys("K_CB_Restore_HP_", 3)),
      Dialogue_Hurt(numbered_keys("K_CB_Hurt_", 4)),
      Dialogue_Airdrop(numbered_keys("K_CB_Airdrop_", 3)),
      Dialogue_Burn(numbered_keys("K_CB_Burn_", 2)),
      Dialogue_Chick_Join_Team(numbered_keys("K_CB_Chick_Join_", 3)),
      Dialogue_Backpack_Full(numbered_keys("K_CB_Backpack_Full_", 2)) {}

Node* DizarorUzez_Dialogue_System::build() {
    auto* speech = new DizarorUzez_Dialogue_System();
    speech->set_name("DizarorUzez_Dialogue_System");
    speech->set_position(SPEECH_AT);
    add_speech_parts(speech);
    // _ready finds this timer and the emoji by these exact names, so a rename has to be made in
    // both places.
    speech->add_new<::ff::Timer>("Cooldown_Timer", BARK_COOLDOWN_SECONDS, true);
    auto* emoji = speech->add_new<Sprite>("Interacting_Emoji");
    emoji->set_texture_path(EMOJI_PICTURE);
    emoji->set_centered(true);
    emoji->set_scale({EMOJI_SCALE, EMOJI_SCALE});
    emoji->set_position(EMOJI_AT);
    emoji->hide();
    return speech;
}

// The base goes first because connect_events depends on Owner, which this class never assigns
// itself.
void DizarorUzez_Dialogue_System::_ready() {
    Dialogue_System::_ready();
    if (Rng::global().is_pinned())
        bark_rng_.pin(Rng::global().get_seed());
    else
        bark_rng_.randomize();
    // May be null when the node has no such child; the show and hide methods check for that.
    emoji_ = dynamic_cast<CanvasItem*>(get_node_or_null("Interacting_Emoji"));
    Cooldown_Timer = get_node_as<::ff::Timer>("Cooldown_Timer");
    if (Cooldown_Timer) Cooldown_Timer->signal_timeout.connect(this, &D::end_cooldown);
    connect_events();
}

// Another machine's player barks there, and the host's barks reach the
// clients by the bubble: its copy here stays quiet.
void DizarorUzez_Dialogue_System::connect_events() {
    auto* player = dynamic_cast<Character_Player_Basic*>(Owner);
    // Leaving here skips the Global and backpack connections too, so a network player's copy has
    // no bark trigger at all.
    if (!player || player->is_Network_Player) return;
    player->signal_open_treasure_box.connect(this, &D::show_open_treasure_box_dialogue);
    player->signal_restore_HP.connect(this, &D::show_restore_HP_dialogue);
    player->signal_Get_Hurt.connect(this, &D::show_hurt_dialogue);
    player->signal_launch_airdrop.connect(this, &D::show_airdrop_dialogue);
    player->signal_chick_join_team.connect(this, &D::show_chick_join_team_dialogue);
    // The death signal comes from Global and brings no argument, so the handler can't tell who
    // made the kill.
    if (Global* global = Global::get()) global->signal_enemy_dead.connect(this, &D::show_enemy_dead_dialogue);
    if (auto* temperature = player->get_node_as<Temperature_System>("Temperature_System"))
        temperature->signal_start_burning.connect(this, &D::show_burn_dialogue);
    else
        log_warning("玩家没有温度节点，着火时不说话");
    // The backpack is handed to the player when the display is ready, after this node.
    const ObjectId self = get_instance_id();
    // The queued call carries the instance id instead of a pointer: if the node is gone when the
    // queue runs, the cast gives null and nothing happens.
    MessageQueue::get().push(self, [self] {
        if (auto* speech = object_cast<DizarorUzez_Dialogue_System>(self)) speech->connect_backpack();
    });
}

// Runs from the message queue, once Backpack can be expected to be set. Without a backpack only
// this one bark is lost; the others are already connected.
void DizarorUzez_Dialogue_System::connect_backpack() {
    const auto* player = dynamic_cast<Character_Player_Basic*>(Owner);
    auto* pack = player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
    if (!pack) {
        log_warning("玩家没有背包，背包满时不说话");
        return;
    }
    // Keeps a repeated call from connecting the same handler twice.
    if (!pack->signal_backpack_is_full.is_connected(this, &D::show_backpack_full_dialogue))
        pack->signal_backpack_is_full.connect(this, &D::show_backpack_full_dialogue);
}

void DizarorUzez_Dialogue_System::show_interacting_emoji() {
    if (emoji_) emoji_->show();
}

void DizarorUzez_Dialogue_System::hide_interacting_emoji() {
    if (emoji_) emoji_->hide();
}

// ---- barks ----

bool DizarorUzez_Dialogue_System::one_in(int odds) { return bark_rng_.randi_range(1, odds) == 1; }

void DizarorUzez_Dialogue_System::show_open_treasure_box_dialogue() {
    if (one_in(TREASURE_BOX_ODDS)) display_dialogue_3(Dialogue_Open_Treasure_Box);
}

void DizarorUzez_Dialogue_System::show_restore_HP_dialogue(int) {
    if (one_in(RESTORE_HP_ODDS)) display_dialogue_3(Dialogue_Restore_HP);
}

// The damage is ignored, but the parameter has to stay to match the signal. The roll comes before
// the cooldown check, so a hit that wins its one in three during a cooldown is dropped, not kept
// for later.
void DizarorUzez_Dialogue_System::show_hurt_dialogue(int) {
    if (one_in(HURT_ODDS)) display_dialogue_3(Dialogue_Hurt);
}

void DizarorUzez_Dialogue_System::show_enemy_dead_dialogue() {
    if (one_in(ENEMY_DEAD_ODDS)) display_dialogue_3(Dialogue_Enemy_Dead);
}

void DizarorUzez_Dialogue_System::show_airdrop_dialogue() {
    if (one_in(AIRDROP_ODDS)) display_dialogue_3(Dialogue_Airdrop);
}

void DizarorUzez_Dialogue_System::show_burn_dialogue() {
    if (one_in(BURN_ODDS)) display_dialogue_3(Dialogue_Burn);
}

void DizarorUzez_Dialogue_System::show_chick_join_team_dialogue() {
    if (one_in(CHICK_JOIN_ODDS)) display_dialogue_3(Dialogue_Chick_Join_Team);
}

// The throw tip goes with the bark, so a cooldown keeps both back.
void DizarorUzez_Dialogue_System::show_backpack_full_dialogue() {
    // Has to be tested before the bark: display_dialogue_3 sets in_Cooldown when it speaks, so a
    // later test would hold back the tip that belongs to this very line.
    if (in_Cooldown) return;
    display_dialogue_3(Dialogue_Backpack_Full);
    const auto* player = dynamic_cast<Character_Player_Basic*>(Owner);
    if (auto* pack = player ? object_cast<BackpackUI>(player->Backpack) : nullptr) pack->show_throw_prop_tip();
}

// A conversation line standing meanwhile is not talked over.
void DizarorUzez_Dialogue_System::display_dialogue_3(const Array& list) {
    // Nothing is drawn from bark_rng_ and no cooldown starts when a bark is refused here.
    if (in_Cooldown || in_Dialogue_Paragraph || list.empty()) return;
    const Variant key = bark_rng_.pick(list);
    // The lists are bound properties and can be replaced from outside, so an entry need not be a
    // string. A bad one is logged and leaves the cooldown untouched, letting the next moment try
    // again.
    if (!key.is<String>()) {
        log_warning("台词列表格式错误，不显示");
        return;
    }
    display_dialogue_2(key.get<String>(), BARK_SECONDS);
    // The cooldown counts from the start of the line, not its end: a bark at second 10 is timed to
    // last until 12, and the next can come at 18.
    in_Cooldown = true;
    if (Cooldown_Timer) Cooldown_Timer->start();
}

// Only lifts the block; moments that passed meanwhile are not replayed.
void DizarorUzez_Dialogue_System::end_cooldown() { in_Cooldown = false; }

}  // namespace ff::game
