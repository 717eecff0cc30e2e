// The player's hiding, what its body area meets, the offers it makes,
// interaction, conversations and the hotel bar.
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

namespace L = Collision_Layers;

namespace {
using P = Character_Player_Basic;

constexpr double SMOKE_FADE_SECONDS = 1.0;
// Holds while the player walks to the partner's spot; walk_to_partner puts NORMAL_FRICTION back on
// arrival.
constexpr double WALKING_FRICTION = 0.9;
// Camera offset for a partner that faces left. enter_conversation mirrors x for one that faces
// right, so (60, -60) becomes (-60, -60).
constexpr Vector2 CONVERSATION_VIEW{60, -60};
// The same groups that offer_for branches on. A new kind of offer needs an entry here too, or its
// tip stays up after the player walks away.
constexpr const char* OFFER_GROUPS[] = {"Prop_Pick", "Gun_Pick", "Interactive_Building", "NPC", "Hotel_Bar"};

// A null body counts as false, so callers may pass a partner or pick-up that is gone.
bool flag_of(const Node* body, const char* name) { return body && body->get(name).as_bool(); }
bool pickable(const Node* body) { return flag_of(body, "can_be_Picked"); }

void set_visible_part(Node* owner, const char* path, bool on) {
    if (auto* part = dynamic_cast<CanvasItem*>(owner->get_node_or_null(path))) part->set_visible(on);
}
}  // namespace

// ---- hiding ----------------------------------------------------------------------

void Character_Player_Basic::smoke_hide() {
    // Entering a second cloud while already hidden must not restart the fade from clear.
    if (in_Smoke_Hide) return;
    in_Smoke_Hide = true;
    set_invisible_state();
    log_info(cat(get_name(), " 进入烟雾"));
    if (!Blind_Mask) return;
    const Global* global = Global::get();
    const Color tint = global && global->is_Night ? GameData::Night_Color : Color(1, 1, 1, 1);
    // The tint goes in at alpha 0 first, because fade_blind_mask takes its colour from the mask
    // and animates alpha alone.
    Blind_Mask->set_modulate({tint.r, tint.g, tint.b, 0});
    fade_blind_mask(0, 1);
}

void Character_Player_Basic::smoke_show() {
    // With overlapping clouds the player stays hidden until the last one is left: one entry still
    // in Smoke_Array ends the call here. The array must therefore be updated before this is
    // called.
    if (!Smoke_Array.empty() || !in_Smoke_Hide) return;
    in_Smoke_Hide = false;
    set_invisible_state();
    log_info(cat(get_name(), " 退出烟雾"));
    if (Blind_Mask) fade_blind_mask(1, 0);
}

// Both ends of the tween share the mask's current colour and differ in alpha. Blind_Mask is not
// tested here, so callers check it first.
void Character_Player_Basic::fade_blind_mask(double from, double to) {
    if (!tween_) return;
    Color start = Blind_Mask->get_modulate();
    Color end = start;
    start.a = from;
    end.a = to;
    tween_->interpolate_property(Blind_Mask, "modulate", start, end, SMOKE_FADE_SECONDS, Tween::TRANS_SINE,
                                 Tween::EASE_OUT);
    tween_->start();
}

void Character_Player_Basic::invisible_hide() {
    if (is_Invisible) return;
    is_Invisible = true;
    in_Exposure_Time = false;
    signal_invisible_hide.emit();
    set_body_alpha(HIDDEN_ALPHA);
    // Both player layers are cleared without asking which one was in use; invisible_show picks the
    // right one again from is_Network_Player.
    set_collision_layer_bit(L::PLAYER, false);
    set_collision_layer_bit(L::NETWORK_PLAYER, false);
    set_collision_layer_bit(L::HIDDEN_PLAYER, true);
    set_collision_mask_bit(L::ENEMY, false);
    // A countdown left from the last showing must not run out while the player is hidden again.
    if (Invisible_Show_Timer) Invisible_Show_Timer->stop();
    log_info(cat(get_name(), "玩家进入隐匿"));
}

void Character_Player_Basic::invisible_show() {
    // Interactions call this without asking whether the player is hidden, so a visible player must
    // pass through with no signal and no new exposure time.
    if (!is_Invisible) return;
    is_Invisible = false;
    signal_invisible_show.emit();
    set_body_alpha(255);
    set_collision_layer_bit(is_Network_Player ? L::NETWORK_PLAYER : L::PLAYER, true);
    set_collision_layer_bit(L::HIDDEN_PLAYER, false);
    set_collision_mask_bit(L::ENEMY, true);
    log_info(cat(get_name(), "玩家显影"));
    // Being seen opens an exposure period of Invisible_Show_Time; hiding again cancels it by
    // stopping the timer and clearing the flag.
    if (Invisible_Show_Timer) Invisible_Show_Timer->start(Invisible_Show_Time);
    in_Exposure_Time = true;
}

// ---- what the body area meets ------------------------------------------------------

void Character_Player_Basic::on_BodyArea_area_entered(Node* area) {
    if (!area || state == DEAD || is_Dead) return;
    Node* body = area->get_parent();
    // The result is not used: a body that was picked up still goes through the stealth and offer
    // tests. Pick-ups and stealth areas work in any living state, while offers need NORMAL, so
    // nothing new is offered during a conversation.
    take_pick_up(body);
    enter_stealth_area(area);
    if (state == NORMAL && body) offer_for(body);
}

// The first pick-up group the body is in decides; one that cannot be
// picked now ends the test.
bool Character_Player_Basic::take_pick_up(Node* body) {
    if (!body) return false;
    if (body->is_in_group("Blood_Bottle")) {
        if (!pickable(body)) return false;
        // Health is the upper limit here and Current_Health the present value. At 80 of 100 the
        // bottle heals and is told it was picked up; at 100 of 100 it is left alone and a notice
        // appears, yet the result is still true.
        if (Current_Health < Health) {
            call_part_named(".", "restore_health", Array{body->get("HP_Value")});
            body->call("be_picked_up");
        } else {
            signal_UI_display_notification.emit("K_Health_is_Full", "", "White");
        }
        return true;
    }
    // Each row pairs a group with the Prop_Manager method that takes the body. Rows are tried in
    // order, so a body in two groups is handled once, by the earlier row.
    const struct {
        const char* group;
        const char* method;
        bool needs_pickable;
    } kinds[] = {{"Coin", "Pickup_coin", true},
                 {"Diamond", "Pickup_Diamond", true},
                 {"Ammo", "Pickup_Ammo", false},
                 {"Resources", "Pickup_Prop", true},
                 {"Mission_Prop", "Pickup_Prop", true}};
    for (const auto& k : kinds) {
        if (!body->is_in_group(k.group)) continue;
        if (k.needs_pickable && !pickable(body)) return false;
        // Ammo ignores can_be_Picked but needs the prop manager to be available, which
        // enter_conversation turns off for the local player and release_after_conversation turns
        // on again.
        if (std::string_view(k.group) == "Ammo" && !Prop_Manager_Available) return false;
        call_part_named("Prop_Manager", k.method, Array{Variant(body)});
        return true;
    }
    return false;
}

// The first matching group decides, even when its own condition then refuses the offer. A gun is
// the exception to offering: with a free slot it is taken at once, and the tip appears when there
// is none.
void Character_Player_Basic::offer_for(Node* body) {
    if (body->is_in_group("Prop_Pick")) {
        if (pickable(body)) offer(body, PICK_UP_PROP);
    } else if (body->is_in_group("Gun_Pick")) {
        // Without a weapon system there is never a free slot to take it into.
        if (Object* guns = object_from_id(Gun); guns && guns->call("if_has_empty_slot").as_bool())
            call_part_named("Prop_Manager", "PickupWeapon", Array{Variant(body)});
        else
            offer(body, PICK_UP_GUN);
    } else if (body->is_in_group("Interactive_Building")) {
        if (can_use_offer_online(body)) offer(body, INTERACTIVE_BUILDING);
    } else if (body->is_in_group("NPC")) {
        if (flag_of(body, "is_Available") && !flag_of(body, "is_Busy") && can_use_offer_online(body))
            offer(body, NPC_CONVERSATION);
    } else if (body->is_in_group("Hotel_Bar")) {
        offer(body, HOTEL_BAR);
    }
}

// A network player needs the body's explicit consent through Network_Player_Available; any other
// player passes.
bool Character_Player_Basic::can_use_offer_online(Node* body) const {
    return !is_Network_Player || flag_of(body, "Network_Player_Available");
}

void Character_Player_Basic::offer(Node* body, const char* kind) {
    // Must be set before Receive_Tips, which looks up the body's path from it. A newer offer
    // simply replaces the older one.
    Interact_Body = body->get_instance_id();
    Receive_Tips("E", kind, body->get("Interactive_Project").as_string());
}

void Character_Player_Basic::on_BodyArea_area_exited(Node* area) {
    if (!area) return;
    // These areas are matched by name and hide the current tip whatever body it belongs to.
    if (area->get_name() == "Next_Map_Area" || area->get_name() == "Evacuation_Area") Hide_Tips();
    leave_stealth_area(area);
    end_offer_of(area->get_parent());
}

void Character_Player_Basic::end_offer_of(Node* body) {
    // Only the body behind the current offer may end it. If the player enters A, then B, and
    // leaves A, the ids differ and B's tip stays.
    if (!body || body->get_instance_id() != Interact_Body) return;
    for (const char* group : OFFER_GROUPS)
        if (body->is_in_group(group)) {
            Hide_Tips();
            return;
        }
}

// ---- offers and interaction -----------------------------------------------------------

void Character_Player_Basic::Receive_Tips(const String& Key, const String& Project, const String& Message) {
    // This string is what real_interact later branches on, so it decides what the interact press
    // does, besides what is displayed.
    Current_interactive_projects = Project;
    // A tip without a living body is allowed and is sent with an empty path.
    const Node* body = object_cast<Node>(Interact_Body);
    signal_Receive_Tips.emit(Key, Project, Message, body ? body->get_path() : String());
    signal_show_tips.emit(Key, Message);
    log_info(cat("互动信息：", Message));
}

void Character_Player_Basic::Hide_Tips() {
    Current_interactive_projects = "";
    Interact_Body = ObjectId{};
    signal_hide_tips.emit();
}

void Character_Player_Basic::interact() {
    signal_try_interact.emit();
    // A client character stops after announcing the attempt; the action itself does not run from
    // here for it.
    if (!is_Client_Character) real_interact();
}

void Character_Player_Basic::real_interact() {
    signal_interact.emit();
    Node* body = object_cast<Node>(Interact_Body);
    const String kind = Current_interactive_projects;
    if (kind == NPC_CONVERSATION) {
        if (Current_Character_Name == MORV_FORM) {
            signal_UI_display_notification.emit("K当前角色无法与NPC互动", "", "Red");
        } else {
            // Must be set before the state changes, since enter_conversation and walk_to_partner
            // read it. It is kept apart from Interact_Body, which Hide_Tips clears when the player
            // leaves the body's area.
            Conversation_Body = Interact_Body;
            change_state(CONVERSATION);
            // Off only once the conversation really began: a stunned or
            // frozen player that was refused keeps its interaction.
            if (state == CONVERSATION) can_Interact = false;
            invisible_show();
        }
    } else if (kind == HOTEL_BAR) {
        // Unlike the NPC case, this can be turned off up front: enter_bar sets the state directly
        // and cannot be refused. leave_bar gives it back.
        can_Interact = false;
        Conversation_Body = Interact_Body;
        enter_bar();
        invisible_show();
    } else if (kind == PICK_UP_GUN) {
        call_part_named("Prop_Manager", "PickupWeapon", Array{Variant(body)});
    } else if (kind == INTERACTIVE_BUILDING) {
        if (body && body->is_in_group("Treasure_Box")) signal_open_treasure_box.emit();
        if (body) body->call("interact", Array{Variant(static_cast<Node*>(this))});
        stay();
        invisible_show();
    } else if (kind == PICK_UP_PROP) {
        call_part_named("Prop_Manager", "Pickup_Prop", Array{Variant(body)});
    }
    signal_hide_tips.emit();
    // Clearing the kind makes a second press match no branch until a new offer arrives.
    // Interact_Body stays, so leaving the area still finds its offer.
    Current_interactive_projects = "";
}

// ---- conversations ------------------------------------------------------------------

void Character_Player_Basic::walk_to_partner() {
    // Meant to be called repeatedly: earlier calls steer towards the spot, and the first call
    // after arrival opens the dialogue. Dialogue_has_Started keeps later calls from opening it
    // again.
    if (in_Conversation_Position) {
        if (!Dialogue_has_Started && Dialogue_System) {
            Dialogue_has_Started = true;
            Dialogue_System->enter_dialogue(object_cast<Node>(Conversation_Body));
        }
        return;
    }
    auto* partner = object_cast<Node2D>(Conversation_Body);
    auto* spot = partner ? dynamic_cast<Node2D*>(partner->get_node_or_null("ConversationPosition")) : nullptr;
    // Covers both a partner that has gone and one without a ConversationPosition child; the player
    // returns to NORMAL instead of walking with no goal.
    if (!spot) {
        log_warning(cat(get_name(), " 对话目标不可用"));
        change_state(NORMAL);
        return;
    }
    Friction_strength = WALKING_FRICTION;
    const double c = spot->get_global_position().x;
    // The player faces the partner as seen from the spot, not from where it stands now. With the
    // spot at x 100 and the partner at 140, it faces right.
    if (c < partner->get_global_position().x) {
        face_to_right();
        set_equipment_facing(1);
    } else {
        face_to_left();
        set_equipment_facing(-1);
    }
    const double x = get_global_position().x;
    // Arrival is a band around the spot, as movement in steps may never land on the exact x and
    // could swing back and forth across it.
    if (x >= c - CONVERSATION_REACH && x <= c + CONVERSATION_REACH) {
        stop();
        Friction_strength = NORMAL_FRICTION;
        in_Conversation_Position = true;
    } else if (x > c) {
        move_left();
    } else {
        move_right();
    }
}

void Character_Player_Basic::enter_conversation() {
    stay();
    stay_Vertical();
    state = CONVERSATION;
    log_info(cat(get_name(), "玩家切换状态至：对话"));
    Node* partner = object_cast<Node>(Conversation_Body);
    // Camera, time scale, weapons and props change for the local player alone; a network player
    // gets just the emoji. Marking the partner busy happens for both.
    if (!is_Network_Player) {
        Lock_Camera = true;
        quit_bullet_time();
        if (SceneTree* tree = get_tree()) tree->set_time_scale(1);
        if (Object* trail = object_from_id(Afterimage)) trail->call("stop_bullettime_afterimage");
        BulletTime_Available = false;
        set_ceasefire(true);
        Prop_Manager_Available = false;
        if (partner) partner->call("start_dialogue");
        const Vector2 view{flag_of(partner, "is_face_to_right") ? -CONVERSATION_VIEW.x : CONVERSATION_VIEW.x,
                           CONVERSATION_VIEW.y};
        call_part_named("Player_Camera", "camera_advance", Array{view});
    } else if (Dialogue_System) {
        Dialogue_System->show_interacting_emoji();
    }
    // offer_for reads this flag, so a busy NPC makes no offer to anyone until quit_conversation
    // clears it.
    if (partner) partner->set("is_Busy", true);
}

void Character_Player_Basic::quit_conversation() {
    if (state != CONVERSATION) return;
    signal_quit_conversation.emit();
    state = NORMAL;
    if (!is_Network_Player) {
        quit_bullet_time();
        BulletTime_Available = true;
        // Both this flag and in_Conversation_Position must be reset, or the next conversation
        // would skip the walk or never open its dialogue.
        Dialogue_has_Started = false;
        if (Dialogue_System) Dialogue_System->quit_conversation();
        in_Conversation_Position = false;
        call_part_named("Player_Camera", "camera_reset");
        Lock_Camera = false;
        // Movement state returns at once, but interaction, firing and props wait for this task.
        spawn(release_after_conversation());
    } else if (Dialogue_System) {
        Dialogue_System->hide_interacting_emoji();
    }
    // The body may have gone while the player talked to it.
    if (Object* body = object_from_id(Conversation_Body)) body->set("is_Busy", false);
    log_info(cat(get_name(), "玩家离开对话"));
}

// The interact press that ended the lines must not start a new conversation.
Task Character_Player_Basic::release_after_conversation() {
    co_await next_frame();
    can_Interact = true;
    set_ceasefire(false);
    WeaponAvailable = true;
    // The gun settles before it fires again.
    if (auto* guns = object_cast<Node>(Gun)) {
        guns->set("is_Switching_Weapon", true);
        if (auto* timer = dynamic_cast<Timer*>(guns->get_node_or_null("Switch_Weapon_Timer"))) timer->start();
    }
    Prop_Manager_Available = true;
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_crosshair();
}

// ---- the hotel bar and the animations of coming and going ----------------------------

void Character_Player_Basic::enter_bar() {
    // Goes first so the player is already in CONVERSATION, with its controls held, when the bar's
    // own interact runs.
    enter_conversation();
    if (blink_player_) blink_player_->play("Boarding");
    if (Node* bar = object_cast<Node>(Conversation_Body)) bar->call("interact", Array{Variant(static_cast<Node*>(this))});
}

void Character_Player_Basic::leave_bar() {
    // With no animation to wait for, interaction returns immediately; otherwise it returns when
    // the reversed boarding animation ends.
    if (!blink_player_) {
        can_Interact = true;
        return;
    }
    blink_player_->play_backwards("Boarding");
    spawn(restore_after_bar());
}

Task Character_Player_Basic::restore_after_bar() {
    // blink_player_ is dereferenced without a test here, so it must be checked before this task is
    // spawned, as leave_bar does.
    co_await animation_finished(*blink_player_);
    set_white_material(false);
    can_Interact = true;
}

void Character_Player_Basic::play_boarding_anim() {
    if (blink_player_) blink_player_->play("Boarding");
    set_visible_part(this, "Network_Player_UI", false);
}

void Character_Player_Basic::play_show_anim() {
    if (blink_player_) blink_player_->play("Show_up");
    // The network UI comes back only in an online game, although play_boarding_anim hides it in
    // either case.
    if (NetWorkManager::get_online()) set_visible_part(this, "Network_Player_UI", true);
}

void Character_Player_Basic::set_white_material(bool flag) {
    for (Node2D* part : {Body_Sprite, HandSprite})
        if (part) part->set_shader_param("active", Variant(flag));
}

}  // namespace ff::game
