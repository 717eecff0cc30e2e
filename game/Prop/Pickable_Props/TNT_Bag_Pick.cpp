/*
 * Adds a fuse to the ordinary pick-up. A hit is decided offline or by the host, which marks the
 * bag, tells the clients and lights its own copy; damage_dead then plays "Play" on each machine it
 * runs on, and the end of that animation triggers the explosion and frees the bag.
 */
#include "game/Prop/Pickable_Props/TNT_Bag_Pick.h"

#include "engine/scene/AnimationPlayer.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(TNT_Bag_Pick)

void TNT_Bag_Pick::bind(ClassInfo& c) {
    c.property("is_dead", &TNT_Bag_Pick::is_dead);
    c.method("damage_dead", &TNT_Bag_Pick::damage_dead, CALL_FROM_HOST);
}

TNT_Bag_Pick* TNT_Bag_Pick::build() {
    auto* bag = new TNT_Bag_Pick();
    bag->add_to_group("Prop");
    bag->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Play", fade_animation("Sprite", FUSE_SECONDS, 1, 0.3));
    return bag;
}

TNT_Bag_Pick::TNT_Bag_Pick() = default;

void TNT_Bag_Pick::_ready() {
    Props_Pick::_ready();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        player->signal_animation_finished.connect(this, &TNT_Bag_Pick::explode);
}

void TNT_Bag_Pick::damage(int) {
    if (is_dead) return;
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && !net->is_Server) return;
    // Set before the message and the call below, so a further hit returns at the first check and
    // the fuse is not lit twice.
    is_dead = true;
    if (net) net->puppet_rpc(this, "damage_dead", Array());
    damage_dead();
}

void TNT_Bag_Pick::damage_dead() {
    if (!NetWorkManager::peer_call_in_scene(this, "damage_dead")) return;
    is_dead = true;
    can_be_Picked = false;
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Play");
}

void TNT_Bag_Pick::explode(const String& animation) {
    // The player reports the end of whichever animation ran, so others are passed over.
    if (animation != "Play") return;
    if (auto* blast = Global::spawn_in_scene(EXPLOSION, get_global_position(), Vector2(), false, this))
        blast->call("play");
    queue_free();
}

}  // namespace ff::game
