#include "game/Building/Neutral_Buildings/Rope_Strand.h"

#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PinJoint.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Prop_Hit_Parts.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Rope_Strand)

namespace L = Collision_Layers;

namespace {
constexpr double DEAD_SECONDS = 0.4;
constexpr Vector2 PICTURE_SIZE{16, 64};
}

void Rope_Strand::bind(ClassInfo& c) { c.method("damage", &Rope_Strand::damage, CALL_SCRIPT); }

// Fixed in place, on the layer that only bullets and blasts meet: nothing walks on a rope.
Rope_Strand::Rope_Strand() {
    add_to_group("Rope");
    set_collision_layer(L::bit(L::CABLE));
    set_collision_mask(0);
    set_mode(MODE_STATIC);
}

Node* Rope_Strand::build() { return build_into(new Rope_Strand(), "Rope_Piece", {"PinJoint2D"}); }

// The origin is the rope's top; what hangs is pinned at its lower end. The
// layout names each joint's second end (`node_b`, from the joint).
Rope_Strand* Rope_Strand::build_into(Rope_Strand* rope, const String& name, std::initializer_list<const char*> joints) {
    rope->set_name(name);
    Furniture_Parts::add_sprite(rope, "Sprite", "Picture/Building/Neutral_Buildings/Rope_Piece.png", {0, SIZE.y / 2})
        ->set_scale({SIZE.x / PICTURE_SIZE.x, SIZE.y / PICTURE_SIZE.y});
    rope->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE))->set_position({0, SIZE.y / 2});
    for (const char* joint : joints) {
        auto* pin = rope->add_new<PinJoint>(joint);
        pin->set_position({0, SIZE.y});
        pin->set_node_a("..");
    }
    rope->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("dead", fade_animation("Sprite", DEAD_SECONDS, 1, 0.2));
    return rope;
}

void Rope_Strand::damage(int) {
    if (released_) return;
    released_ = true;
    Prop_Hit_Parts::play(this, "dead");
    MessageQueue::get().push(get_instance_id(), [this] {
        for (Node* child : get_children())
            if (auto* pin = dynamic_cast<PinJoint*>(child)) pin->release();
    });
}

}  // namespace ff::game
