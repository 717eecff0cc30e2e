/*
 * Builds a body copy that carries its own 0.3 s fade and starts it on entering the tree, so a
 * trail only has to place it; the end of the animation frees it.
 */
#include "game/Character/Afterimage_Sprite.h"

#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Afterimage_Sprite)

void Afterimage_Sprite::bind(ClassInfo&) {}

Afterimage_Sprite* Afterimage_Sprite::build() {
    auto* copy = new Afterimage_Sprite();
    copy->set_name("Afterimage_Sprite");
    auto fade = std::make_shared<Animation>();
    fade->length = FADE_SECONDS;
    // The tint sits in self_modulate, so the fade only has to take the alpha down.
    const int track = fade->add_value_track(".", "modulate");
    fade->insert_value_key(track, 0, Color(1, 1, 1, 1));
    fade->insert_value_key(track, FADE_SECONDS, Color(1, 1, 1, 0));
    // _ready looks the player up by this name.
    copy->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("fade", fade);
    return copy;
}

void Afterimage_Sprite::_ready() {
    Sprite::_ready();
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // Without a player no fade would ever end, so the copy goes at once.
    if (!player) return queue_free();
    player->signal_animation_finished.connect(this, &Afterimage_Sprite::on_faded);
    player->play("fade");
}

void Afterimage_Sprite::on_faded(const String&) { queue_free(); }

}  // namespace ff::game
