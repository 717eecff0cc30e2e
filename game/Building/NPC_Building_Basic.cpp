/*
 * Runs a shop building that is bought once: a faint outline with a tip and a locked shopkeeper
 * before, the full picture and an open shop after. On loading, detect_unlock_state goes straight
 * to open or close. A purchase runs from interact through unlock, which pays at once, to the
 * coroutine open_after_unlock, which plays the animation and then calls open. Online only the host
 * buys, and puppet_unlock repeats the opening on the clients. NPC_Name is the index into every
 * table here, so it must be set before _ready.
 */
#include "game/Building/NPC_Building_Basic.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/io/TranslationServer.h"
#include "engine/physics/Area.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Building_Basic)

namespace {
using B = NPC_Building_Basic;
// This table, NET_KEYS, CONTACT_NOTICES and the flags in saved_flag share one order: Sally,
// Victor, Ed. Another shopkeeper needs an entry at the same place in all four, or the index runs
// past the end.
constexpr const char* UNLOCK_TIPS[] = {"K_IP_Unlock_WeaponShop", "K_IP_Unlock_Laboratory", "K_IP_Unlock_SnackShop"};
constexpr const char* NET_KEYS[] = {"PigSally", "Victor", "Ed"};
constexpr const char* AREA = "Interaction_Area";

struct Contact_Notice {
    const char* title;
    const char* text;
    const char* portrait;
};
constexpr Contact_Notice CONTACT_NOTICES[] = {
    {"K_WeaponShop", "K_PigSally_Added_to_Contacts", "Picture/UI/NPC_Avatar_Sally.png"},
    {"K_Laboratory", "K_RaccoonVictor_Added_to_Contacts", "Picture/UI/NPC_Avatar_Victor.png"},
    {"K_SnackShop", "K_ToadEd_Added_to_Contacts", "Picture/UI/NPC_Avatar_Ed.png"},
};

void notify(Node* player, const char* key) {
    // A null node or one that is not a player gets no notice, as the cast then gives null.
    if (auto* p = dynamic_cast<Character_Player_Basic*>(player)) p->signal_UI_display_notification.emit(key, "", "Red");
}

void play_UI_sound(uint32_t id) {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(id);
}
}  // namespace

void NPC_Building_Basic::bind(ClassInfo& c) {
    c.property("Interactive_Project", &B::Interactive_Project);
    c.property("Network_Player_Available", &B::Network_Player_Available);
    c.property("NPC_Path", &B::NPC_Path);
    c.property("Unlock_Price", &B::Unlock_Price);
    c.property("is_Unlocked", &B::is_Unlocked);
    c.property("is_Available", &B::is_Available);
    c.property("in_Mission_Mode", &B::in_Mission_Mode);
    c.method("detect_unlock_state", &B::detect_unlock_state, CALL_SCRIPT);
    c.method("open", &B::open, CALL_SCRIPT);
    c.method("close", &B::close, CALL_SCRIPT);
    c.method("interact", &B::interact, CALL_SCRIPT);
    c.method("unlock", &B::unlock, CALL_SCRIPT);
    c.method("puppet_unlock", &B::puppet_unlock, CALL_FROM_HOST);
    c.method("show_light", &B::show_light, CALL_SCRIPT);
    c.method("play_dust", &B::play_dust, CALL_SCRIPT | CALL_ANIMATION);
    c.signal("mission_objective_completed", &B::signal_mission_objective_completed);
}

void NPC_Building_Basic::_ready() {
    Node2D::_ready();
    if (auto* area = get_node_as<Area>(AREA)) {
        area->signal_body_entered.connect(this, &B::on_area_body_entered);
        area->signal_body_exited.connect(this, &B::on_area_body_exited);
    }
    detect_unlock_state();
}

// Returns null with a warning both for an empty NPC_Path and for a path that leads to no
// NPC_basic, so callers test the result.
NPC_basic* NPC_Building_Basic::shopkeeper() const {
    auto* npc = NPC_Path.empty() ? nullptr : dynamic_cast<NPC_basic*>(get_node_or_null(NPC_Path));
    if (!npc) log_warning(cat(get_name(), "缺少店主节点：", NPC_Path));
    return npc;
}

// Hands out the address of the field inside GameData, so unlock can write the flag through it. It
// is null when there is no GameData.
bool* NPC_Building_Basic::saved_flag() const {
    GameData* data = GameData::get();
    if (!data) return nullptr;
    bool* flags[] = {&data->PigSally_Unlocked, &data->Victor_Unlocked, &data->Ed_Unlocked};
    return flags[NPC_Name];
}

const char* NPC_Building_Basic::net_key() const { return NET_KEYS[NPC_Name]; }

CanvasItem* NPC_Building_Basic::part(const char* path) const {
    return dynamic_cast<CanvasItem*>(get_node_or_null(path));
}

AnimationPlayer* NPC_Building_Basic::animation() const { return get_node_as<AnimationPlayer>("AnimationPlayer"); }

void NPC_Building_Basic::detect_unlock_state() {
    Interactive_Project = UNLOCK_TIPS[NPC_Name];
    GameData* data = GameData::get();
    // Online the session's shared table replaces the player's own save, so a shop bought in solo
    // play can still be closed here. A missing key reads as false.
    if (NetWorkManager::get_online() && data)
        is_Unlocked = data->NPC_Unlock_State_Net.get(net_key(), false) == Variant(true);
    else
        is_Unlocked = saved_flag() && *saved_flag();
    // Loading an owned shop skips unlock, so it costs nothing and brings no sound, animation or
    // notice.
    if (is_Unlocked)
        open();
    else
        close();
}

void NPC_Building_Basic::show_tip(bool shown) {
    CanvasItem* tip = part("Teaching_Tips");
    if (tip) tip->set_visible(shown);
    auto* tip_animation = get_node_as<AnimationPlayer>("Teaching_Tips/AnimationPlayer");
    if (!tip_animation) return;
    if (shown)
        tip_animation->play("Teaching_Tips");
    else
        tip_animation->stop();
}

// Nothing in this class calls it. A building whose tip has a price label calls it from its own
// _ready, as Laboratory does.
void NPC_Building_Basic::show_price() {
    if (auto* price = get_node_as<Label>("Teaching_Tips/Price_Label")) price->set_text(cat(Unlock_Price));
}

// Reached both on loading and at the end of a purchase. In the second case is_Unlocked is already
// true, so this must not return early on it.
void NPC_Building_Basic::open() {
    is_Unlocked = true;
    if (CanvasItem* outline = part("Outline_Picture")) outline->hide();
    if (CanvasItem* picture = part("Building_Picture")) picture->show();
    show_tip(false);
    // An open building has nothing left to sell, so its purchase area is switched off and the
    // shopkeeper takes over.
    Fixture_Parts::set_area_enabled(get_node_or_null(AREA), false);
    if (NPC_basic* npc = shopkeeper()) {
        npc->unlock();
        npc->show();
    }
    // Runs last, when the shopkeeper is already unlocked and visible.
    open_for_business();
}

// Changes only the looks, the shopkeeper and the area. is_Unlocked stays as it was, and interact
// goes by that flag, so the caller must have it right first.
void NPC_Building_Basic::close() {
    if (NPC_basic* npc = shopkeeper()) {
        npc->lock();
        npc->hide();
    }
    if (CanvasItem* picture = part("Building_Picture")) picture->hide();
    if (CanvasItem* outline = part("Outline_Picture")) {
        outline->show();
        outline->set_modulate(Color(1, 1, 1, CLOSED_OPACITY));
    }
    Fixture_Parts::set_area_enabled(get_node_or_null(AREA), true);
    show_tip(true);
}

void NPC_Building_Basic::interact(Node* player) {
    if (is_Unlocked) return;
    if (!is_Available) {
        notify(player, "K_IP_Unavailable");
        return;
    }
    const GameData* data = GameData::get();
    // Exactly the price is enough: at a price of 500, 500 coins buy and 499 do not. Missing game
    // data also counts as too little money.
    if (!data || data->Money < Unlock_Price) {
        notify(player, "K_Not_Enough_Coins");
        return;
    }
    unlock();
}

// Tests neither the money nor is_Available, since interact has done so. A script that calls it
// directly must make those checks itself.
void NPC_Building_Basic::unlock() {
    GameData* data = GameData::get();
    if (!data || is_Unlocked) return;
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && !net->is_Server) {
        log_warning(cat("客户端不能购买建筑：", get_name()));
        return;
    }
    if (net) {
        // The message updates the clients' tables and the next line the host's, so a later
        // detect_unlock_state agrees on every machine.
        net->puppet_rpc(this, "puppet_unlock", Array());
        data->NPC_Unlock_State_Net.set(net_key(), true);
    }
    log_info(cat("解锁建筑：", get_name()));
    // Paid and saved at once, so a second press while "Unlock" plays buys nothing.
    is_Unlocked = true;
    data->reduce_money(Unlock_Price);
    if (CanvasItem* picture = part("Building_Picture")) picture->show();
    if (bool* flag = saved_flag()) *flag = true;
    show_contact_notice();
    // unlock returns while the coroutine is still waiting for the animation, so the shop is paid
    // for but not yet open at this point.
    spawn(open_after_unlock(true));
}

// Takes no money and leaves the client's own saved flag alone. Only the shared table records the
// purchase, so it does not carry over into that player's solo game.
void NPC_Building_Basic::puppet_unlock() {
    GameData* data = GameData::get();
    if (!data || !NetWorkManager::is_client()) return;
    data->NPC_Unlock_State_Net.set(net_key(), true);
    is_Unlocked = true;
    spawn(open_after_unlock(false));
}

void NPC_Building_Basic::show_contact_notice() const {
    const Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    PlayerUI* ui = player ? player->UI : nullptr;
    const Contact_Notice& notice = CONTACT_NOTICES[NPC_Name];
    // The notice's second line is shown as it comes: the key goes in translated.
    const String text = TranslationServer::get().tr(notice.text);
    // Any missing link from Global to the notification screen skips the notice, and the purchase
    // goes on.
    if (ui && ui->Notification_UI) ui->Notification_UI->show_notification(notice.title, text, notice.portrait, false);
}

// paid is true on the machine that bought the shop and false on a client. Both get the sounds, the
// animation and the opening, but only the buyer updates the skills and reports to a mission. A
// scene with no "Unlock" animation opens without waiting.
Task NPC_Building_Basic::open_after_unlock(bool paid) {
    play_UI_sound(SHOPKEEPER_UNLOCKED_SOUND);
    show_tip(false);
    if (AnimationPlayer* anim = animation(); anim && anim->has_animation("Unlock")) {
        anim->play("Unlock");
        co_await animation_finished(*anim);
    }
    // Looked up after the wait rather than before it, so no pointer is held across the animation.
    GameData* data = GameData::get();
    if (paid && data) data->update_skill_unlock_state();
    open();
    play_UI_sound(BUILDING_OPENED_SOUND);
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null(AREA), false);
    if (!paid || !in_Mission_Mode) co_return;
    // Cleared before the signal goes out, so the objective is reported once and a handler that
    // sets the mode again is not overruled.
    in_Mission_Mode = false;
    signal_mission_objective_completed.emit("NPC_Building_Unlock");
}

void NPC_Building_Basic::show_light() {
    if (AnimationPlayer* anim = animation(); anim && anim->has_animation("Show_Light")) anim->play("Show_Light");
}

// Registered for animation calls too, so a track can time the burst, and restart lets it be fired
// repeatedly.
void NPC_Building_Basic::play_dust() {
    if (auto* dust = get_node_as<CPUParticles>("Dust_Particles")) dust->restart();
}

void NPC_Building_Basic::on_area_body_entered(Node* body) {
    if (body && body->is_in_group("Player")) show_light();
}

void NPC_Building_Basic::on_area_body_exited(Node* body) {
    if (!body || !body->is_in_group("Player")) return;
    // Only the light: a purchase's "Unlock" must play to its end to open the shop.
    if (AnimationPlayer* anim = animation(); anim && anim->get_current_animation() != "Unlock") anim->stop();
    // Stopping the light partway can leave the outline at an in-between tint, so the closed look
    // is set again.
    if (CanvasItem* outline = part("Outline_Picture")) outline->set_modulate(Color(1, 1, 1, CLOSED_OPACITY));
}

}  // namespace ff::game
