// What the bat shows and how it takes shocks and feet: its facing, its
// marks and voice, the stun of a shock and the squash of a trample.
#include "game/Character/Enemy/Enemy_Bat.h"

#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Visual.h"
#include "game/Effects/Electromagnetic02.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/NPC_HP.h"

namespace ff::game {

namespace {
// Gives null both when the child is missing and when it is no AnimationPlayer, so every caller
// tests the result before playing.
AnimationPlayer* player_of(Node* bat, const char* name) {
    return dynamic_cast<AnimationPlayer*>(bat->get_node_or_null(name));
}
}  // namespace

void Enemy_Bat::face_to_right() {
    Fly_Enemy_Basic::face_to_right();
    turn_parts(1);
}

void Enemy_Bat::face_to_left() {
    Fly_Enemy_Basic::face_to_left();
    turn_parts(-1);
}

// side is 1 for right and -1 for left, and both facing methods come through here so the parts
// cannot disagree. The sprite is flipped, while the bite area is mirrored by its x scale: a shape
// 10 px ahead at 1 lies 10 px behind at -1.
void Enemy_Bat::turn_parts(int side) {
    if (auto* body = dynamic_cast<Sprite*>(get_node_or_null(BODY_SPRITE))) body->set_flip_h(side < 0);
    if (auto* bite = dynamic_cast<Node2D*>(get_node_or_null("Attack_Area"))) bite->set_scale({double(side), 1});
    if (!Visual) return;
    if (side > 0) Visual->face_to_right();
    else Visual->face_to_left();
}

void Enemy_Bat::show_discover_mark() {
    if (auto* voice = dynamic_cast<Sound_Character*>(get_node_or_null("Sound_Character"))) voice->play_alert_voice();
}

void Enemy_Bat::show_alert_mark() { show_discover_mark(); }

void Enemy_Bat::EMP_shock(double time) {
    get_dizzy(time);
    if (auto* spark = dynamic_cast<Electromagnetic02*>(get_node_or_null("Electromagnetic02"))) spark->play();
    if (auto* blink = player_of(this, "Blink_AnimationPlayer")) blink->play("EMP");
}

void Enemy_Bat::trampled(Node*) {
    // While one squash is still playing, further feet do nothing, so a single landing cannot hurt
    // twice.
    if (in_Trampled || is_Dead) return;
    // One point of harm, with no direction and no force behind it.
    hurt(1, Vector2(), 0, 0);
    get_dizzy(TRAMPLE_DIZZY_SECONDS);
    auto* squash = player_of(this, "Trampled_AnimationPlayer");
    // is_Dead is read again because the hurt above may have killed it. in_Trampled is set only
    // past this point: without a player no animation would end, and the flag would stay up and
    // shut out every later trample.
    if (!squash || is_Dead) return;
    in_Trampled = true;
    squash->play("Trampled");
}

// This is what clears in_Trampled here, so it has to run before the first trample. It ignores the
// animation's name: whichever one ends on that player clears the flag.
void Enemy_Bat::connect_trample_end() {
    if (auto* squash = player_of(this, "Trampled_AnimationPlayer"))
        squash->signal_animation_finished.connect(this, [this](const String&) { in_Trampled = false; });
}

void Enemy_Bat::switch_off_body_shader() {
    if (auto* body = dynamic_cast<CanvasItem*>(get_node_or_null(BODY_SPRITE))) body->set_shader_param("active", false);
}

void Enemy_Bat::show_health() {
    if (auto* bar = dynamic_cast<NPC_HP*>(get_node_or_null("NPC_HP"))) {
        bar->show();
        bar->update_HP(Current_Health);
    }
    if (auto* blink = player_of(this, "Blink_AnimationPlayer")) blink->play("blink");
}

}  // namespace ff::game
