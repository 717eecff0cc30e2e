/*
 * Holds a stone in place until a character enters the area below it or a hit lands, then shakes it
 * and lets it drop. Both causes lead to shake(), which starts "Shake_Timer", and the timer's end
 * calls fall(), which turns the static body into a rigid one. Online the host watches the trigger
 * and sends the shake to the clients, and each machine then runs its own timer. Looks, hits and
 * breaking go through static helpers of Bricks_Basic, which take the stone as an argument.
 */
#include "game/Environment/Brick_Stone01_Fall.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Prop_Fall_Damage_Component.h"
#include "game/Prop/Prop_Hit_Parts.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Stone01_Fall)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 SIZE{32, 32};
// The area reaches down to where a walker under the stone stands.
constexpr Vector2 TRIGGER_SIZE{48, 160};
constexpr double SHAKE_LENGTH = 0.2;

// Made once on first use and then shared, since build(), _ready() and dead() all read the same
// row.
const Brick_Row& brick_row() {
    static const Brick_Row r = [] {
        Brick_Row row;
        row.Flashes = true;
        row.Break_Effect = "Effects/Brick_Stone_Broken";
        row.Type_Names = {"Stone01", "Stone02", "Stone03", "Stone04", "Stone05"};
        row.Frames = {{"Stone01", 0}, {"Stone02", 1}, {"Stone03", 2}, {"Stone04", 3}, {"Stone05", 4}};
        return row;
    }();
    return r;
}

AnimationRef shake_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = SHAKE_LENGTH;
    anim->loop = true;
    // Moves the sprite and not the body, so the collision shape stays still while the stone
    // shakes. X is -2 at 0 s, 2 at 0.1 s and -2 again at 0.2 s, which closes the loop without a
    // jump.
    const int track = anim->add_value_track("Sprite", "position");
    anim->insert_value_key(track, 0, Variant(Vector2(-2, 0)));
    anim->insert_value_key(track, SHAKE_LENGTH / 2, Variant(Vector2(2, 0)));
    anim->insert_value_key(track, SHAKE_LENGTH, Variant(Vector2(-2, 0)));
    return anim;
}

uint32_t character_layers() {
    return L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER) | L::bit(L::HIDDEN_PLAYER) |
           L::bit(L::DODGING_PLAYER) | L::CHICK_LAYER;
}
}  // namespace

void Brick_Stone01_Fall::bind(ClassInfo& c) {
    using S = Brick_Stone01_Fall;
    c.property("Health", &S::Health);
    c.property("type", &S::type);
    c.property("is_Broken", &S::is_Broken);
    c.property("is_Shaking", &S::is_Shaking);
    c.method("damage", &S::damage, CALL_SCRIPT);
    c.method("real_damage", &S::real_damage, CALL_FROM_HOST);
    c.method("dead", &S::dead, CALL_SCRIPT);
    // The bound name must match the string that shake() gives to puppet_rpc().
    c.method("shake", &S::shake, CALL_FROM_HOST);
    c.method("rigidbody_update_position", &S::rigidbody_update_position, CALL_FROM_HOST);
}

Brick_Stone01_Fall::Brick_Stone01_Fall() {
    Name = "Brick_Stone01_Fall";
    // The fall is reported every step: a late report would land it elsewhere.
    Sync_Countdown = 0;
}

Node* Brick_Stone01_Fall::build() {
    auto* stone = new Brick_Stone01_Fall();
    stone->set_name("Brick_Stone01_Fall");
    Bricks_Basic::add_parts(stone, brick_row(),
                            {.Name = "Brick_Stone01_Fall",
                             .Picture = "Picture/Environment/Bricks_Stone.png",
                             .HFrames = 8,
                             .VFrames = 2,
                             .Size = SIZE,
                             .Material = "Stone",
                             .Health = 4});
    stone->add_to_group("Bricks");
    stone->set_collision_layer(L::bit(L::PROP));
    stone->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP) | character_layers());
    stone->contact_monitor = true;
    // Held in the ceiling until the shake ends.
    stone->set_mode(MODE_STATIC);
    auto* shadow = stone->add_new<Sprite>("Shadow");
    shadow->set_texture_path("Picture/Environment/Brick_Stone01_Fall_Shadow.png");
    shadow->set_position({0, SIZE.y});
    auto* shaker = stone->add_new<AnimationPlayer>("Fall_AnimationPlayer");
    shaker->add_animation("Shake", shake_animation());
    // One-shot and not started here: it waits for shake(), so the stone hangs until then.
    stone->add_new<Timer>("Shake_Timer", SHAKE_SECONDS, true);
    auto* trigger = stone->add_new<Area>("Trigger_Area");
    // On no layer, the area cannot be detected by others; it only looks for characters through its
    // mask.
    trigger->set_collision_layer(0);
    trigger->set_collision_mask(character_layers());
    // Lowered by half its height, 160 / 2 = 80, so the box runs from the stone's centre to 160
    // below it and reaches 24 to each side.
    trigger->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(TRIGGER_SIZE))
        ->set_position({0, TRIGGER_SIZE.y / 2});
    Prop_Fall_Damage_Component::build_into(stone, SIZE);
    return stone;
}

void Brick_Stone01_Fall::_ready() {
    Network_Rigidbody::_ready();
    // type is read here and not in build(), so a look set between the two still takes effect.
    Bricks_Basic::apply_frame(this, brick_row(), type);
    auto* trigger = dynamic_cast<Area*>(get_node_or_null("Trigger_Area"));
    auto* fall_damage =
        dynamic_cast<Prop_Fall_Damage_Component*>(get_node_or_null("Prop_Fall_Damage_Component"));
    // A client neither watches the trigger nor deals fall damage. Its stone waits for the host's
    // shake, so it does not drop because of where characters seem to stand on that client.
    if (NetWorkManager::is_client()) {
        if (trigger) trigger->monitoring = false;
        if (fall_damage) fall_damage->set_disabled();
    } else if (trigger) {
        trigger->signal_body_entered.connect(this, [this](Node* body) { on_trigger(body); });
    }
    Bricks_Basic::tint_at_night(this);
    Prop_Hit_Parts::connect_landing(this);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Shake_Timer")))
        timer->signal_timeout.connect(this, [this] { fall(); });
}

void Brick_Stone01_Fall::on_trigger(Node* body) {
    if (body && body->is_in_group("Character") && !is_Shaking) shake();
}

void Brick_Stone01_Fall::damage(int Power) {
    if (Bricks_Basic::take_hit(this, Power)) real_damage(Power);
}

// A hit that breaks the stone still shakes it, as any other hit does.
void Brick_Stone01_Fall::real_damage(int Power) {
    // A refused power ends the call before Health changes or the stone shakes.
    if (!Bricks_Basic::relayed_power_allowed(this, Power)) return;
    Health -= Power;
    // Health may pass below zero, hence the <= test: from 4, a hit of 3 leaves 1 and plays "Hurt",
    // and a second hit of 3 leaves -2 and breaks the stone.
    if (Health <= 0)
        dead();
    else
        Prop_Hit_Parts::play(this, "Hurt");
    if (!is_Shaking) shake();
}

void Brick_Stone01_Fall::dead() {
    // Further hits on a stone whose Health is spent come here again; the flag lets only the first
    // one break it. It is set before break_apart(), so a call coming back from there also ends
    // here.
    if (is_Broken) return;
    is_Broken = true;
    Bricks_Basic::break_apart(this, brick_row());
}

void Brick_Stone01_Fall::shake() {
    // A call from another peer must pass the scene check before anything changes; local calls from
    // the trigger or a hit skip it.
    if (NetWorkManager::in_peer_call() && !NetWorkManager::peer_call_in_scene(this, "shake")) return;
    // fall() leaves is_Shaking set, so a stone that has already dropped is not shaken by later
    // hits, and the timer is not started again.
    if (is_Shaking) return;
    is_Shaking = true;
    if (auto* shaker = dynamic_cast<AnimationPlayer*>(get_node_or_null("Fall_AnimationPlayer")))
        shaker->play("Shake");
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Shake_Timer"))) timer->start();
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect")))
        sound->play_sound(SHAKE_SOUND);
    NetWorkManager* net = NetWorkManager::get_online();
    // Reached only by a shake that really began, so repeats are not sent. On a client is_Server is
    // false, and a received shake goes no further.
    if (net && net->is_Server) net->puppet_rpc(this, "shake", Array{});
}

// The mode switch waits for the end of the physics step.
void Brick_Stone01_Fall::fall() {
    if (auto* shaker = dynamic_cast<AnimationPlayer*>(get_node_or_null("Fall_AnimationPlayer"))) {
        shaker->stop();
        shaker->seek(0, true);
    }
    // Leaving MODE_STATIC hands the stone over to physics, which makes it drop.
    set_mode(MODE_RIGID);
    if (auto* shadow = dynamic_cast<CanvasItem*>(get_node_or_null("Shadow"))) shadow->set_visible(false);
}

void Brick_Stone01_Fall::rigidbody_update_position(Vector2 linear_v, double angular_v,
                                                   const Transform2D& trasform) {
    // A report is dropped whole, not clamped, when either speed reaches the limit. Length and
    // absolute value make the limit the same in every direction and for both ways of turning.
    if (linear_v.length() >= MAX_SYNC_SPEED || std::abs(angular_v) >= MAX_SYNC_SPEED) {
        log_warning(cat(get_path(), " 收到过快的落石同步，丢弃"));
        return;
    }
    Network_Rigidbody::rigidbody_update_position(linear_v, angular_v, trasform);
}

}  // namespace ff::game
