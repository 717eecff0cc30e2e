/*
 * Builds a chick with a loudspeaker as its child and lets the speaker's signals switch it between
 * two poses. build() puts the parts together under fixed names, and _ready() and the helpers find
 * them again by those names, so the names must agree in every place. dance() and idle() each set
 * the animation and the hand's visibility as a pair, and no flag records which pose is on.
 */
#include "game/Character/NPC/Dancing_Chick.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Trap/Audio_Equipment.h"
#include "game/Character/NPC/Guard_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Dancing_Chick)

namespace {
using D = Dancing_Chick;
constexpr Vector2 FIGURE{48, 72};
constexpr Vector2 HAND_AT{18, -34};
constexpr double IDLE_SECONDS = 1.6;
constexpr double DANCE_SECONDS = 0.8;
constexpr double DANCE_TIP = 0.25;
constexpr const char* PICTURE = "Picture/Character/NPC/Dancing_Chick.png";
constexpr const char* HAND_PICTURE = "Picture/Character/NPC/Dancing_Chick_Hand.png";

// Looks the player up on each call; if the node is absent or of another type, the call does
// nothing.
void play(const Node* chick, const char* anim) {
    if (auto* player = dynamic_cast<AnimationPlayer*>(chick->get_node_or_null("AnimationPlayer")))
        player->play(anim);
}

void show_hand(const Node* chick, bool shown) {
    if (auto* hand = dynamic_cast<CanvasItem*>(chick->get_node_or_null("Hand_Sprite")))
        hand->set_visible(shown);
}

}  // namespace

void Dancing_Chick::bind(ClassInfo& c) {
    c.method("dance", &D::dance, CALL_SCRIPT);
    c.method("idle", &D::idle, CALL_SCRIPT);
}

Node* Dancing_Chick::build() {
    auto* chick = new Dancing_Chick();
    // Drawn above its feet, so the dance tips it about them.
    Fixture_Parts::add_picture(chick, "Body_Sprite", PICTURE)->set_offset({0, -FIGURE.y / 2});
    Fixture_Parts::add_picture(chick, "Hand_Sprite", HAND_PICTURE, HAND_AT);
    AnimationRef idle = Fixture_Parts::pulse_animation("Body_Sprite", IDLE_SECONDS);
    // Set here for the pulse, whereas sway_animation() turns looping on itself.
    idle->loop = true;
    auto* animations = chick->add_new<AnimationPlayer>("AnimationPlayer");
    animations->add_animation("Idle", idle);
    // With 0.8 s and 0.25 rad the body leans to 0.25 at 0.2 s and to -0.25 at 0.6 s, and is
    // upright at 0, 0.4 and 0.8 s.
    animations->add_animation("Dancing",
                              Guard_Parts::sway_animation("Body_Sprite", DANCE_SECONDS, DANCE_TIP));
    auto* speaker = static_cast<Node2D*>(Audio_Equipment::build());
    speaker->set_name("Audio_Equipment");
    speaker->set_position({SPEAKER_X, 0});
    chick->add_child(speaker);
    return chick;
}

Dancing_Chick::Dancing_Chick() { set_name("Dancing_Chick"); }

// A broken loudspeaker says nothing as it goes, so its leaving ends the dance.
void Dancing_Chick::_ready() {
    Node2D::_ready();
    if (auto* speaker = get_node_as<Audio_Equipment>("Audio_Equipment")) {
        speaker->signal_audio_play.connect(this, &D::dance);
        speaker->signal_audio_stop.connect(this, &D::idle);
        speaker->signal_tree_exiting.connect(this, &D::idle);
    } else {
        log_warning("跳舞小鸡没有音响");
    }
    idle();
}

void Dancing_Chick::dance() {
    play(this, "Dancing");
    // The sway moves Body_Sprite alone, so a visible hand would stay still beside the tipping
    // body.
    show_hand(this, false);
}

void Dancing_Chick::idle() {
    play(this, "Idle");
    show_hand(this, true);
}

}  // namespace ff::game
