/*
 * Builds a pickable item with a looping sway on its "Sprite" child, which _ready starts once the
 * base class has done its own set-up.
 */
#include "game/Prop/Initiative_Props/Legion_Flag_Pick.h"

#include "engine/scene/AnimationPlayer.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Legion_Flag_Pick)

namespace {
constexpr double WAVE_SECONDS = 1.2;
constexpr double WAVE_SKEW = 0.12;

// The rotation goes from -0.12 at 0 to 0.12 at 0.6 seconds and back to -0.12 at 1.2. The first and
// last keys are equal, so the loop closes without a jump.
AnimationRef wave() {
    auto anim = std::make_shared<Animation>();
    anim->length = WAVE_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Sprite", "rotation");
    anim->insert_value_key(track, 0, Variant(-WAVE_SKEW));
    anim->insert_value_key(track, WAVE_SECONDS / 2, Variant(WAVE_SKEW));
    anim->insert_value_key(track, WAVE_SECONDS, Variant(-WAVE_SKEW));
    return anim;
}
}  // namespace

void Legion_Flag_Pick::bind(ClassInfo&) {}

Node* Legion_Flag_Pick::build() {
    auto* flag = new Legion_Flag_Pick();
    dress_item(flag, "B0");
    flag->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("play", wave());
    return flag;
}

Legion_Flag_Pick::Legion_Flag_Pick() = default;

void Legion_Flag_Pick::_ready() {
    Props_Pick::_ready();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("play");
}

}  // namespace ff::game
