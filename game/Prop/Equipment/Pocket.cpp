/*
 * Shows and hides a small pouch by fading its sprite in or out over 0.15 seconds. Both public
 * methods go through play_now(), which restarts the chosen animation and applies its start
 * immediately.
 */
#include "game/Prop/Equipment/Pocket.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Pocket)

void Pocket::bind(ClassInfo& c) {
    c.method("show_pocket", &Pocket::show_pocket, CALL_SCRIPT);
    c.method("hide_pocket", &Pocket::hide_pocket, CALL_SCRIPT);
}

namespace {
constexpr double FADE_SECONDS = 0.15;
constexpr double POUCH_SCALE = 0.25;
}  // namespace

Node* Pocket::build() {
    auto* pocket = new Pocket();
    auto* sprite = pocket->add_new<Sprite>("Sprite");
    sprite->set_texture_path("Picture/Prop/Icon/Ammo_Bag.png");
    sprite->set_scale({POUCH_SCALE, POUCH_SCALE});
    auto* player = pocket->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("show", fade_animation("Sprite", FADE_SECONDS, 0, 1));
    player->add_animation("hide", fade_animation("Sprite", FADE_SECONDS, 1, 0));
    // The node starts hidden as a whole, so no pouch is seen before the first show_pocket().
    pocket->hide();
    return pocket;
}

Pocket::Pocket() { set_name("Pocket"); }

// The first frame at once, so a pouch shown and hidden in one frame ends hidden.
void Pocket::play_now(const char* name) {
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (!player) return;
    player->play(name);
    player->seek(0, true);
}

void Pocket::show_pocket() {
    // Undoes the hide() from build(); fading the sprite in would not show anything under a hidden
    // node.
    show();
    play_now("show");
}

// No hide() call here: it would cut the fade short. The node stays visible with its sprite faded
// out.
void Pocket::hide_pocket() { play_now("hide"); }

}  // namespace ff::game
