/*
 * The shared life of a buff attached as a child of a character. On becoming ready it takes its
 * parent as Owner, shows an icon if that is the local player, joins the owner's Buff_List and
 * starts a one-second timer; buff_started() follows once the node's ready signal fires. tick()
 * counts Current_Duration down and calls dead() at zero, which hands over to end_effect().
 * Subclasses build their ending from remove_icon() and leave_owner(), and extend_earlier() lets a
 * repeated buff lengthen the one already held.
 */
#include "game/Prop/Drug/Buff_Basic.h"

#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Basic)

void Buff_Basic::bind(ClassInfo& c) {
    c.property("Owner", &Buff_Basic::Owner);
    c.property("is_Player", &Buff_Basic::is_Player);
    c.property("Buff_Name", &Buff_Basic::Buff_Name);
    c.property("Buff_Description", &Buff_Basic::Buff_Description);
    c.property("Buff_Icon_ON", &Buff_Basic::Buff_Icon_ON);
    c.property("Buff_Icon_OFF", &Buff_Basic::Buff_Icon_OFF);
    c.property("Duration", &Buff_Basic::Duration);
    c.property("Current_Duration", &Buff_Basic::Current_Duration);
    c.property("Buff_Icon_UI", &Buff_Basic::Buff_Icon_UI);
    c.method("add_buff", &Buff_Basic::add_buff, CALL_SCRIPT);
    c.method("dead", &Buff_Basic::dead, CALL_SCRIPT);
}

Buff_Basic::Buff_Basic() = default;

void Buff_Basic::name_buff(const String& buff_name, int duration) {
    Buff_Name = buff_name;
    // The texts and pictures follow from the name: "Drunk" gives the key K_Buff_Drunk_Des and the
    // files Drunk_ON.png and Drunk_OFF.png.
    Buff_Description = cat("K_Buff_", buff_name, "_Des");
    Buff_Icon_ON = cat("Picture/UI/Buff_Icon/", buff_name, "_ON.png");
    Buff_Icon_OFF = cat("Picture/UI/Buff_Icon/", buff_name, "_OFF.png");
    Duration = duration;
}

Character_basics* Buff_Basic::owner() const { return object_cast<Character_basics>(Owner); }

::ff::game::Buff_Icon_UI* Buff_Basic::icon() const { return object_cast<::ff::game::Buff_Icon_UI>(Buff_Icon_UI); }

void Buff_Basic::_ready() {
    Node2D::_ready();
    Node* parent = get_parent();
    // Owner and is_Player must be set before add_buff(), because shows_icon() reads both.
    Owner = parent ? parent->get_instance_id() : ObjectId();
    is_Player = parent && parent->is_in_group("Player");
    add_buff();
    // Overwrites any value given earlier, so time may only be added to Current_Duration after this
    // point.
    Current_Duration = Duration;
    Array list = owner_list();
    // The check keeps the buff from being listed twice.
    if (!list.has(Variant(get_instance_id()))) list.push_back(Variant(get_instance_id()));
    Icon_Update_Timer = add_new<Timer>("Icon_Update_Timer", 1.0);
    Icon_Update_Timer->signal_timeout.connect(this, &Buff_Basic::tick);
    Icon_Update_Timer->start();
    spawn(wait_for_start());
}

// signal_ready comes after the _ready of every level, and resumes us inside it.
Task Buff_Basic::wait_for_start() {
    co_await signal(signal_ready);
    buff_started();
}

bool Buff_Basic::shows_icon() const {
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    return is_Player && player && !player->is_Network_Player;
}

bool Buff_Basic::on_client_copy() const { return NetWorkManager::is_client(); }

void Buff_Basic::add_buff() {
    if (!shows_icon()) return;
    // The cast relies on shows_icon() having just proved that the owner is a
    // Character_Player_Basic.
    PlayerUI* ui = static_cast<Character_Player_Basic*>(owner())->UI;
    if (!ui) {
        log_warning(cat(get_name(), " 的玩家没有界面，不显示buff图标"));
        return;
    }
    if (auto* made = ui->add_buff_icon(Buff_Icon_OFF, Buff_Icon_ON, Duration)) {
        made->Buff_Description = Buff_Description;
        made->Buff_Name = Buff_Name;
        // Buff and icon refer to each other by id, so neither holds a pointer to a node that may
        // be freed first.
        made->Buff_Node = get_instance_id();
        Buff_Icon_UI = made->get_instance_id();
    }
    if (ui->Notification_S_UI) ui->Notification_S_UI->display_notification("K_Get_Buff", Buff_Name, "White");
}

void Buff_Basic::tick() {
    --Current_Duration;
    if (auto* shown = icon()) shown->update_bar(Current_Duration);
    // With Duration 10 and nothing added, the count goes 9, 8 and so on, and the tenth tick ends
    // the buff.
    if (Current_Duration <= 0) dead();
}

Array Buff_Basic::owner_list() const {
    Node* parent = object_cast<Node>(Owner);
    const Variant list = parent ? parent->get("Buff_List") : Variant();
    if (list.type() != Variant::ARRAY) {
        log_warning(cat(get_name(), " 的角色没有 Buff_List"));
        // The empty array is a fresh one, so callers that search it find nothing and their edits
        // have no effect on the character.
        return Array();
    }
    return list.as_array();
}

void Buff_Basic::leave_owner() {
    owner_list().erase(Variant(get_instance_id()));
    // Deletion is only queued below, so the timer is stopped to keep another tick from arriving in
    // between.
    if (Icon_Update_Timer) Icon_Update_Timer->stop();
    queue_free();
}

void Buff_Basic::remove_icon() {
    if (auto* shown = icon()) shown->dead();
    // With the id cleared, a second call finds no icon and does nothing.
    Buff_Icon_UI = ObjectId();
}

Vector2 Buff_Basic::body_position() const {
    const Node* parent = object_cast<Node>(Owner);
    const auto* shape = parent ? dynamic_cast<const Node2D*>(parent->get_node_or_null("CollisionShape2D")) : nullptr;
    // Falls back to the buff's own position when the parent or its shape is missing.
    return shape ? shape->get_position() : get_position();
}

void Buff_Basic::end_buff() {
    remove_icon();
    leave_owner();
    const Node* parent = object_cast<Node>(Owner);
    log_info(cat(parent ? parent->get_name() : String(), " ", Buff_Name, " buff效果移除"));
}

void Buff_Basic::dead() {
    // leave_owner() queues the deletion, so once it has run, further calls to dead() are ignored
    // and the effect ends only once. An end_effect() that skipped it would be run again on the
    // next tick.
    if (!is_queued_for_deletion()) end_effect();
}

Buff_Basic* Buff_Basic::other_of_kind() const {
    const Array list = owner_list();
    for (int64_t i = 0; i < list.size(); ++i) {
        auto* other = dynamic_cast<Buff_Basic*>(list[i].as_object());
        // Buffs are of one kind when their Buff_Name is equal, whatever their class.
        if (other && other != this && other->Buff_Name == Buff_Name) return other;
    }
    return nullptr;
}

bool Buff_Basic::extend_earlier() {
    Buff_Basic* other = other_of_kind();
    if (!other) return false;
    if (shows_icon())
        if (auto* shown = other->icon()) shown->max_value += Duration;
    // An earlier buff with 4 seconds left and a new one of 10 give 14 on the earlier one, and the
    // new one goes. It leaves through end_buff() directly, which bypasses a subclass's
    // end_effect().
    other->Current_Duration += Duration;
    end_buff();
    return true;
}

}  // namespace ff::game
