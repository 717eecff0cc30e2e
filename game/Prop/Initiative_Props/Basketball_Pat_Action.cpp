/*
 * Shows a ball at the hand by switching between a bouncing sprite and a still one. Each physics
 * frame reads the holder's on_Floor and calls pat or hold, and on_Hold records which of the two is
 * showing. The hand's start_use_prop signal leads to throw_ball, which sets on_Throw and so ends
 * that switching. The holder's get_dizzy signal leads to drop, which acts only while on_Throw is
 * still false. The node stays in the tree after a throw until dead is called.
 */
#include "game/Prop/Initiative_Props/Basketball_Pat_Action.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Backpack/BackpackUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Basketball_Pat_Action)

void Basketball_Pat_Action::bind(ClassInfo& c) {
    using B = Basketball_Pat_Action;
    c.property("Prop_Use_System", &B::Prop_Use_System);
    c.property("Owner", &B::Owner);
    c.property("on_Throw", &B::on_Throw);
    c.property("on_Hold", &B::on_Hold);
    c.method("pat", &B::pat, CALL_SCRIPT);
    c.method("hold", &B::hold, CALL_SCRIPT);
    c.method("throw", &B::throw_ball, CALL_SCRIPT);
    c.method("drop", &B::drop, CALL_SCRIPT);
    c.method("dead", &B::dead, CALL_SCRIPT);
    c.method("play_sound", &B::play_sound, CALL_SCRIPT | CALL_ANIMATION);
}

namespace {
constexpr double BALL_SCALE = 0.3;
constexpr double PAT_SECONDS = 0.4;
constexpr Vector2 BALL_AT{14, -20};
constexpr double BOUNCE = 18;
}  // namespace

Node* Basketball_Pat_Action::build() {
    auto* action = new Basketball_Pat_Action();
    for (const char* name : {"Pat_Sprite", "Hold_Sprite"}) {
        auto* ball = action->add_new<Sprite>(name);
        ball->set_texture_path("Picture/Prop/Icon/Basketball.png");
        ball->set_scale({BALL_SCALE, BALL_SCALE});
        ball->set_position(BALL_AT);
    }
    // The ball's y goes from -20 down to -2 at 0.2 s and back to -20 at 0.4 s, so the loop closes
    // without a jump. The sound key sits at 0.2 s, the lowest point, to match the bounce.
    auto anim = std::make_shared<Animation>();
    anim->length = PAT_SECONDS;
    anim->loop = true;
    const int bounce = anim->add_value_track("Pat_Sprite", "position");
    anim->insert_value_key(bounce, 0, Variant(BALL_AT));
    anim->insert_value_key(bounce, PAT_SECONDS / 2, Variant(BALL_AT + Vector2(0, BOUNCE)));
    anim->insert_value_key(bounce, PAT_SECONDS, Variant(BALL_AT));
    anim->insert_method_key(anim->add_method_track("."), PAT_SECONDS / 2, "play_sound");
    action->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Pat", anim);
    return action;
}

Basketball_Pat_Action::Basketball_Pat_Action() { set_name("Basketball_Pat_Action"); }

void Basketball_Pat_Action::_ready() {
    Node2D::_ready();
    Node* hand = get_parent();
    // Needs to be a child of the hand before this runs: the hand gives both ids and the throw
    // signal. The signal is connected to "throw", the name under which bind exposes throw_ball.
    if (hand) {
        Prop_Use_System = hand->get_instance_id();
        if (Node* owner = Bullet::node_member(hand, "Owner")) Owner = owner->get_instance_id();
        if (hand->has_signal("start_use_prop")) hand->connect("start_use_prop", this, "throw");
    }
    if (Object* owner = object_from_id(Owner); owner && owner->has_signal("get_dizzy"))
        owner->connect("get_dizzy", this, "drop");
    // on_Hold starts true so that this first call passes pat's guard, hides Hold_Sprite and starts
    // the animation.
    pat();
}

void Basketball_Pat_Action::_physics_process(double delta) {
    const auto* holder = object_cast<Character_basics>(Owner);
    // Without the on_Throw test, a ball thrown in the air would start "Pat" again on landing, and
    // its sound key would keep firing for a hidden ball.
    if (!on_Throw && holder) {
        if (holder->on_Floor) pat();
        else hold();
        // Mirrors the whole node, so the ball drawn at x = 14 moves to x = -14 when the holder
        // faces left.
        set_scale({holder->is_face_to_right ? 1.0 : -1.0, 1});
    }
    Node2D::_physics_process(delta);
}

void Basketball_Pat_Action::pat() {
    // Called every physics frame on the floor, so it returns unless the ball was held; otherwise
    // "Pat" would be asked to play anew each frame.
    if (!on_Hold) return;
    on_Hold = false;
    if (auto* ball = dynamic_cast<CanvasItem*>(get_node_or_null("Hold_Sprite"))) ball->hide();
    if (auto* ball = dynamic_cast<CanvasItem*>(get_node_or_null("Pat_Sprite"))) ball->show();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Pat");
}

void Basketball_Pat_Action::hold() {
    if (on_Hold) return;
    on_Hold = true;
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->stop();
    if (auto* ball = dynamic_cast<CanvasItem*>(get_node_or_null("Pat_Sprite"))) ball->hide();
    if (auto* ball = dynamic_cast<CanvasItem*>(get_node_or_null("Hold_Sprite"))) ball->show();
}

// Only hides the ball and stops the animation; Basketball_Prop calls dead when it leaves the tree.
void Basketball_Pat_Action::throw_ball() {
    on_Throw = true;
    hide();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->stop();
}

void Basketball_Pat_Action::drop() {
    if (on_Throw) return;
    log_info("丢失篮球");
    const auto* holder = object_cast<Character_Player_Basic>(Owner);
    Node* hand = object_cast<Node>(Prop_Use_System);
    auto* pack = holder ? object_cast<BackpackUI>(holder->Backpack) : nullptr;
    // Only a Character_Player_Basic holder has the backpack used here, so for any other holder
    // nothing is dropped. The field number is read from the hand before remove_prop.
    if (!pack || !hand) return;
    pack->throw_away(int(hand->get("Backpack_Field_number").as_int()), {0, -1});
    // The field is empty now: the hand lets the ball go with it.
    hand->call("remove_prop");
}

void Basketball_Pat_Action::dead() { queue_free(); }

void Basketball_Pat_Action::play_sound() {
    if (const auto* holder = object_cast<Character_basics>(Owner); holder && holder->Audio_System)
        holder->Audio_System->play_effect_sound(PAT_SOUND);
}

}  // namespace ff::game
