/*
 * Builds a gold sprite with a looping animation of its tint's alpha, and starts that animation
 * when the node becomes ready. build() and _ready() are tied together only by the names
 * "AnimationPlayer" and "Shine", and the track by "Sprite", so a rename has to be made in both
 * places.
 */
#include "game/Effects/Treasure_Box_Shining.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_Shining)

namespace {
constexpr Color GOLD{1, 0.85, 0.3, 1};

AnimationRef pulse_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Treasure_Box_Shining::PULSE_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Sprite", "modulate");
    const double half = Treasure_Box_Shining::PULSE_SECONDS / 2;
    // The last key repeats the first so that the loop closes without a jump: alpha is 0.35 at 0 s,
    // 0.8 at 0.6 s and 0.35 again at 1.2 s.
    anim->insert_value_key(track, 0, Variant(Color(GOLD.r, GOLD.g, GOLD.b, 0.35)));
    anim->insert_value_key(track, half, Variant(Color(GOLD.r, GOLD.g, GOLD.b, 0.8)));
    anim->insert_value_key(track, Treasure_Box_Shining::PULSE_SECONDS, Variant(Color(GOLD.r, GOLD.g, GOLD.b, 0.35)));
    return anim;
}
}  // namespace

Node* Treasure_Box_Shining::build() {
    auto* shining = new Treasure_Box_Shining();
    shining->set_name("Treasure_Box_Shining");
    auto* sprite = shining->add_new<Sprite>("Sprite");
    sprite->set_texture_path("Picture/Effects/Treasure_Box_Shining.png");
    sprite->set_centered(true);
    sprite->set_modulate(GOLD);
    // Behind the box's pictures.
    shining->set_z_index(-1);
    shining->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Shine", pulse_animation());
    return shining;
}

void Treasure_Box_Shining::_ready() {
    Node2D::_ready();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Shine");
}

}  // namespace ff::game
