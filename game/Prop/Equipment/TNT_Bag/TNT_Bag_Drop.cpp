/*
 * Falls as a rigid body while a fade animation serves as its fuse, then spawns the explosion and
 * removes itself. _ready() starts the fade, and its finished signal calls explode(), so no
 * separate timer is involved.
 */
#include "game/Prop/Equipment/TNT_Bag/TNT_Bag_Drop.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(TNT_Bag_Drop)

namespace L = Collision_Layers;

void TNT_Bag_Drop::bind(ClassInfo&) {}

Node* TNT_Bag_Drop::build() {
    auto* bag = new TNT_Bag_Drop();
    bag->set_name("TNT_Bag_Drop");
    bag->set_collision_layer(0);
    // Ground and platforms stop the bag; characters are not on the mask, so it falls past them.
    bag->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    bag->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(SIZE));
    bag->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/TNT_Bag.png");
    // The fade from 1 to 0.3 is also the countdown: changing FUSE_SECONDS moves the burst along
    // with the look.
    bag->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Play", fade_animation("Sprite", FUSE_SECONDS, 1, 0.3));
    return bag;
}

void TNT_Bag_Drop::_ready() {
    RigidBody::_ready();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        // Connected before play(), so the end of the fuse cannot be missed.
        player->signal_animation_finished.connect(this, &TNT_Bag_Drop::explode);
        player->play("Play");
    }
}

void TNT_Bag_Drop::explode(const String& animation) {
    if (animation != "Play" || exploded_) return;
    exploded_ = true;
    // If the explosion cannot be spawned, the bag is still removed below.
    if (Node* blast = Global::spawn_in_scene(EXPLOSION, get_global_position(), Vector2(), false, this)) blast->call("play");
    queue_free();
}

}  // namespace ff::game
