/*
 * Builds the small node trees that fixtures are made of, and keeps the take and release of a
 * building that serves one user at a time. The area builders give their shape the name
 * "CollisionShape2D", which the two enable switches look up again. A building's state lives with
 * the caller as an `available` flag and a user id; take_building and free_building change both
 * together with the player's state. A release asked for by a peer is checked against the user's
 * own machine first.
 */
#include "game/Building/Fixture_Parts.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "engine/render/Sprite.h"
#include "engine/core/Log.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/PlayerUI.h"

namespace ff::game::Fixture_Parts {

namespace L = Collision_Layers;

Node2D* add_box(Node* owner, const String& name, Vector2 size, Color color, Vector2 at) {
    auto* holder = owner->add_new<Node2D>(name);
    holder->set_position(at);
    // The rectangle is moved back by half its size so that the holder's origin is its middle: a
    // box of 110 by 12 starts at (-55, -6).
    holder->add_new<ColorRect2D>("Rect", size, color)->set_position({-size.x / 2, -size.y / 2});
    return holder;
}

StaticBody* add_block(Node* owner, const String& name, Vector2 size, Vector2 centre, Color colour) {
    auto* body = owner->add_new<StaticBody>(name);
    body->set_position(centre);
    body->set_collision_layer(L::bit(L::GROUND));
    body->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    // Left at the default offset, so the picture covers the same rectangle as the collision shape.
    add_box(body, "Picture", size, colour);
    return body;
}

Sprite* add_picture(Node* owner, const String& name, const String& path, Vector2 at) {
    auto* picture = owner->add_new<Sprite>(name);
    picture->set_texture_path(path);
    picture->set_centered(true);
    picture->set_position(at);
    return picture;
}

Area* add_area(Node* owner, const String& name, Vector2 size, Vector2 at, uint32_t mask) {
    auto* area = owner->add_new<Area>(name);
    area->set_position(at);
    // On no layer, the area cannot be detected by others; it only detects what `mask` names.
    area->set_collision_layer(0);
    area->set_collision_mask(mask);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    return area;
}

Area* add_interaction_area(Node* owner, Vector2 size, Vector2 at) {
    // The reverse of a plain add_area: mask 0 makes it detect nothing, while the PROP layer lets
    // others find it.
    Area* area = add_area(owner, "Interaction_Area", size, at, 0);
    area->set_collision_layer(L::bit(L::PROP));
    return area;
}

// The call carries the inverse of `enabled`, since the shape's own switch is "disabled". A null
// area or one without the named shape is left alone.
void set_area_enabled_deferred(Node* area, bool enabled) {
    if (Node* shape = area ? area->get_node_or_null("CollisionShape2D") : nullptr)
        shape->call_deferred("set_disabled", Array{!enabled});
}

void set_area_enabled(Node* area, bool enabled) {
    if (auto* shape = area ? dynamic_cast<CollisionShape*>(area->get_node_or_null("CollisionShape2D")) : nullptr)
        shape->set_disabled(!enabled);
}

Node* open_user_screen(Character_Player_Basic& user, const char* scene) {
    if (!user.UI) return nullptr;
    // show_shop_UI runs first because the screen is then read back from Current_Shop.
    user.UI->show_shop_UI(scene);
    return object_cast<Node>(user.UI->Current_Shop);
}

void show_busy_sign(Character_Player_Basic& user) {
    if (user.Dialogue_System) user.Dialogue_System->show_interacting_emoji();
}

namespace {

// The user is disabled, held still and its camera held.
void hold_user(Character_Player_Basic& user) {
    user.change_state(Character_Player_Basic::DISABLE);
    user.Lock_Camera = true;
    user.stay();
}

// From this machine always, from a peer only from the user's own machine
// (logged otherwise).
bool may_free_user(const char* what, const Character_Player_Basic* user, bool in_use) {
    // A local call passes at once. For a peer's call the building must be in use and the sender
    // must be its user: with player 3 inside, a call from player 2 is logged and refused.
    if (!NetWorkManager::in_peer_call()) return true;
    const NetWorkManager* net = NetWorkManager::get();
    const int sender = net ? net->rpc_sender() : 0;
    if (in_use && user && user->Player_Num == sender) return true;
    log_warning(cat("拒绝来自 玩家", sender, " 的 real_quit：", what, "不是他在使用"));
    return false;
}

// Back to NORMAL with its camera free; for another machine's player the busy
// sign over its head goes.
void release_user(Character_Player_Basic* user) {
    if (!user) return;
    user->change_state(Character_Player_Basic::NORMAL);
    user->Lock_Camera = false;
    // The busy sign is hidden only for another machine's player; the local player just gets its
    // state and camera back.
    if (user->is_Network_Player && user->Dialogue_System) user->Dialogue_System->hide_interacting_emoji();
}

}  // namespace

// The flag and the id are set before the player is held, and a busy building changes neither of
// them nor the player. The red notice is only for this machine's player, so a remote player's
// failed try stays silent here.
bool take_building(Character_Player_Basic& who, bool& available, ObjectId& user) {
    if (!available) {
        if (!who.is_Network_Player) who.signal_UI_display_notification.emit("K_IP_Unavailable", "", "Red");
        return false;
    }
    available = false;
    user = who.get_instance_id();
    hold_user(who);
    return true;
}

bool free_building(const char* what, bool& available, ObjectId& user) {
    // When the id no longer resolves, `who` is null: a local call still frees the building, but a
    // peer's call is refused because there is no player number to match.
    auto* who = object_cast<Character_Player_Basic>(user);
    // Checked before anything changes, so a refused call leaves the user held and the building
    // taken.
    if (!may_free_user(what, who, !available)) return false;
    release_user(who);
    available = true;
    user = ObjectId();
    return true;
}

AnimationRef pulse_animation(const String& target, double length) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    const int at = anim->add_value_track(target, "scale");
    // The last key equals the first, so the target ends at its normal scale. With a length of 0.4
    // the widest, flattest moment (1.1, 0.9) falls at 0.2.
    anim->insert_value_key(at, 0, Variant(Vector2(1, 1)));
    anim->insert_value_key(at, length / 2, Variant(Vector2(1.1, 0.9)));
    anim->insert_value_key(at, length, Variant(Vector2(1, 1)));
    return anim;
}

}  // namespace ff::game::Fixture_Parts
