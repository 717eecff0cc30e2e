/*
 * Swings a door away from whoever walks into its trigger. body_in picks the side and, like open_l
 * and open_r, ends in open_to, which opens a closed door, only plays the sound when it already
 * stands open that way, or hands over to swing_over. That task closes the old side and then calls
 * open_to again for the new one. is_Open, Open_Dir and swinging_ together tell which of these
 * cases applies.
 */
#include "game/Building/Neutral_Buildings/Door02.h"

#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Door02)

namespace F = Furniture_Parts;

namespace {
constexpr Vector2 DOOR_SIZE{16, 96};
constexpr Vector2 TRIGGER_SIZE{96, 96};

// These names have to match the sprites and animations made in build; -1 is left and 1 is right.
const char* picture_of(int dir) { return dir < 0 ? "door_open_l" : "door_open_r"; }
const char* animation_of(int dir) { return dir < 0 ? "Open_L" : "Open_R"; }

// The open leaf shows and swings out from the hinge.
AnimationRef opening(const String& picture) {
    auto anim = std::make_shared<Animation>();
    anim->length = Door02::SWING_SECONDS;
    const int shown = anim->add_value_track(picture, "visible");
    // The only key shows the leaf, and played backwards nothing hides it again, so swing_over has
    // to do that itself.
    anim->insert_value_key(shown, 0, Variant(true));
    const int swing = anim->add_value_track(picture, "scale");
    anim->insert_value_key(swing, 0, Variant(Vector2(0.1, 1)));
    anim->insert_value_key(swing, Door02::SWING_SECONDS, Variant(Vector2(1, 1)));
    return anim;
}

AnimationPlayer* player_of(Node* door) { return dynamic_cast<AnimationPlayer*>(door->get_node_or_null("AnimationPlayer")); }

void set_shown(Node* door, const char* name, bool on) {
    if (auto* item = dynamic_cast<CanvasItem*>(door->get_node_or_null(name))) item->set_visible(on);
}
}  // namespace

void Door02::bind(ClassInfo& c) {
    c.property("is_Open", &Door02::is_Open);
    c.property("Open_Dir", &Door02::Open_Dir);
    c.method("open_l", &Door02::open_l, CALL_SCRIPT);
    c.method("open_r", &Door02::open_r, CALL_SCRIPT);
}

Node* Door02::build() {
    auto* door = new Door02();
    door->set_name("Door02");
    const Vector2 middle{0, -DOOR_SIZE.y / 2};
    F::add_sprite(door, "door_close", "Picture/Building/Neutral_Buildings/Door02_Close.png", middle);
    // The leaves sit 24 to either side of the doorway, at (-24, -48) and (24, -48), each with its
    // own opening animation.
    F::add_sprite(door, "door_open_l", "Picture/Building/Neutral_Buildings/Door02_Open.png", middle - Vector2(24, 0));
    F::add_sprite(door, "door_open_r", "Picture/Building/Neutral_Buildings/Door02_Open.png", middle + Vector2(24, 0));
    auto* player = door->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Open_L", opening("door_open_l"));
    player->add_animation("Open_R", opening("door_open_r"));
    door->add_child(new Sound_Effect());
    F::add_area(door, "Area2D", TRIGGER_SIZE, F::character_layers(), middle);
    return door;
}

void Door02::_ready() {
    Node2D::_ready();
    set_shown(this, "door_open_l", false);
    set_shown(this, "door_open_r", false);
    if (auto* trigger = dynamic_cast<Area*>(get_node_or_null("Area2D")))
        trigger->signal_body_entered.connect(this, &Door02::body_in);
}

// Equal x counts as the left side.
void Door02::body_in(Node* body) {
    auto* who = dynamic_cast<Node2D*>(body);
    if (!who || !who->is_in_group("Character")) return;
    // Someone at x 120 by a door at x 100 stands on the right, so the door opens to the left, away
    // from them.
    if (who->get_global_position().x > get_global_position().x) open_l();
    else open_r();
}

void Door02::open_l() { open_to(-1); }
void Door02::open_r() { open_to(1); }

void Door02::open_to(int dir) {
    // A call during a swing-over is dropped, without sound and without being remembered for later.
    if (swinging_) return;
    // Open to the right (1) and asked for the left (-1): 1 equals -(-1), so the door must swing
    // over. The opening and its sound then come from the second open_to call.
    if (is_Open && Open_Dir == -dir) {
        spawn(swing_over(dir));
        return;
    }
    if (!is_Open) {
        set_shown(this, "door_close", false);
        if (AnimationPlayer* player = player_of(this)) player->play(animation_of(dir));
        is_Open = true;
        Open_Dir = dir;
    }
    // Reached after a fresh opening and also when the door is already open that way, so each
    // further entry from the same side creaks without moving it.
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(SWING_SOUND);
}

Task Door02::swing_over(int dir) {
    swinging_ = true;
    AnimationPlayer* player = player_of(this);
    if (player) {
        // -dir is the side that is open now: going to the right (1), "Open_L" runs backwards and
        // door_open_l is hidden afterwards.
        player->play_backwards(animation_of(-dir));
        co_await animation_finished(*player);
    }
    // Both flags must be cleared before open_to below: with swinging_ still set it would return at
    // once, and with is_Open set it would start another swing-over. Without an animation player
    // there is no wait and all this happens within the first call.
    swinging_ = false;
    set_shown(this, picture_of(-dir), false);
    is_Open = false;
    open_to(dir);
}

}  // namespace ff::game
