/*
 * Raises, turns and lowers a shield in front of its holder and wears it down with each hit. play
 * shows it and starts the fade, whose method key switches the blocking area on partway; while it
 * is up, each physics frame turns it towards the holder's Aim. cancel stops the blocking at once,
 * but lowered restores the holder's state only when the fade out has ended. damage charges the
 * hand and ends in dead, which goes through cancel too, so that direction lock and Metal_Level are
 * given back on that path as well.
 */
#include "game/Prop/Initiative_Props/Shield_Launcher.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Initiative_Props/Wood_Shield_Launcher.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Shield_Launcher)

void Shield_Launcher::bind(ClassInfo& c) {
    using S = Shield_Launcher;
    c.property("Owner", &S::Owner);
    c.property("Melee_System", &S::Melee_System);
    c.property("HP", &S::HP);
    c.property("Camp", &S::Camp);
    c.property("Aim", &S::Aim);
    c.property("Break_Effect", &S::Break_Effect);
    c.method("play", &S::play, CALL_SCRIPT);
    c.method("cancel", &S::cancel, CALL_SCRIPT);
    c.method("interrupt", &S::interrupt, CALL_SCRIPT);
    c.method("damage", &S::damage, CALL_SCRIPT);
    c.method("dead", &S::dead, CALL_SCRIPT);
    // The raise animation calls this by name, hence the extra CALL_ANIMATION flag.
    c.method("activate_collision", &S::activate_collision, CALL_SCRIPT | CALL_ANIMATION);
}

namespace {
constexpr Vector2 SHIELD_SIZE{12, 56};
constexpr Vector2 SHIELD_REACH{18, 0};
constexpr double RAISE_SECONDS = 0.2;
// Blocking begins halfway up.
constexpr double BLOCK_FROM = 0.1;
constexpr Rect2 BAR_RECT{-16, -40, 32, 5};
// Degrees, with 0 to the right. The shield may swing 60 to either side of straight ahead: -60 to
// 60 facing right, 120 to 240 facing left, which is 180 give or take 60.
constexpr double RIGHT_LIMIT = 60, LEFT_LOW = 120, LEFT_HIGH = 240;
}  // namespace

// Builds everything but the texture, which build adds. _ready and the animations find the nodes by
// the names given here.
void Shield_Launcher::build_into(Shield_Launcher* s) {
    // The pivot. Picture and shapes sit 18 in front of it, so turning this one node swings them
    // together.
    auto* turning = s->add_new<Node2D>("Shield");
    auto* picture = turning->add_new<Sprite>("Sprite");
    picture->set_position(SHIELD_REACH);
    auto* area = turning->add_new<Area>("Shield_Area");
    area->add_to_group("Shield");
    area->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
    area->set_collision_mask(~0u);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SHIELD_SIZE))->set_position(SHIELD_REACH);
    // A solid body beside the area, with the same shape. The two are switched separately: the body
    // from the start of the raise, the area from BLOCK_FROM on.
    auto* solid = turning->add_new<StaticBody>("Shield_Body");
    solid->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
    solid->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SHIELD_SIZE))->set_position(SHIELD_REACH);
    auto* bar = s->add_new<ProgressBar>("HP_Bar");
    bar->set_rect(BAR_RECT);
    bar->set_percent_visible(false);
    auto* player = s->add_new<AnimationPlayer>("AnimationPlayer");
    AnimationRef raise = fade_animation("Shield", RAISE_SECONDS, 0, 1);
    // The key lies at 0.1 of the 0.2 seconds. Without it the shield would be visible but its area
    // would never block.
    raise->insert_method_key(raise->add_method_track("."), BLOCK_FROM, "activate_collision");
    player->add_animation("play", raise);
    player->add_animation("cancel", fade_animation("Shield", RAISE_SECONDS, 1, 0));
    s->add_new<Sound_Effect>("Sound_Effect");
}

Node* Shield_Launcher::build() {
    auto* s = new Shield_Launcher();
    build_into(s);
    if (auto* picture = dynamic_cast<Sprite*>(s->get_node_or_null("Shield/Sprite")))
        picture->set_texture_path("Picture/Prop/Icon/Iron_Shield.png");
    return s;
}

void Shield_Launcher::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    r.add("Prop/Initiative_Props/Shield/Shield_Launcher", &Shield_Launcher::build);
    r.add("Prop/Initiative_Props/Shield/Wood_Shield_Launcher", &Wood_Shield_Launcher::build);
}

Shield_Launcher::Shield_Launcher() { set_name("Shield_Launcher"); }

void Shield_Launcher::_ready() {
    Node2D::_ready();
    shield_ = dynamic_cast<Node2D*>(get_node_or_null("Shield"));
    area_ = dynamic_cast<Area*>(get_node_or_null("Shield/Shield_Area"));
    solid_ = dynamic_cast<CollisionShape*>(get_node_or_null("Shield/Shield_Body/CollisionShape2D"));
    bar_ = dynamic_cast<ProgressBar*>(get_node_or_null("HP_Bar"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (Node* hand = get_parent()) {
        Melee_System = hand->get_instance_id();
        if (hand->get_class_info().find_property("Owner")) Owner = hand->get("Owner").as_object_id();
        // The shield starts with the uses the hand has left, so a worn shield does not come back
        // whole when it is equipped again.
        if (hand->get_class_info().find_property("Prop_HP")) HP = int(hand->get("Prop_HP").as_int());
    }
    if (const Node* holder = object_cast<Node>(Owner); holder && holder->get_class_info().find_property("Camp"))
        Camp = int(holder->get("Camp").as_int());
    if (area_ && area_->get_class_info().find_property("Camp")) area_->set("Camp", Variant(int64_t(Camp)));
    if (shield_) shield_->hide();
    if (bar_) {
        // Keeps the bar's range above zero even when HP is 0.
        bar_->set_max(std::max(HP, 1));
        bar_->set_value(HP);
        bar_->hide();
    }
    // Only the end of the fade out counts; the end of the raise changes nothing here.
    if (animation_) animation_->signal_animation_finished.connect(this, [this](String name) {
        if (name == "cancel") lowered();
    });
    // Starts out lowered: no blocking, no solid body and no turning until play.
    set_blocking(false);
    if (solid_) solid_->set_disabled(true);
    set_physics_process(false);
}

// Areas have no Camp of their own: bullets read the launcher's through the area's grandparent.
void Shield_Launcher::set_blocking(bool on) {
    if (!area_) return;
    // Deferred because a hit can lead here through damage, dead and cancel during a physics step,
    // when area state must not change directly.
    area_->set_deferred("monitoring", Variant(on));
    area_->set_deferred("monitorable", Variant(on));
}

void Shield_Launcher::play() {
    auto* holder = object_cast<Character_basics>(Owner);
    const bool right = holder ? holder->is_face_to_right : true;
    if (shield_) {
        shield_->set_rotation(0);
        shield_->show();
        shield_->set_modulate(Color(1, 1, 1, 1));
    }
    // The bar is 32 wide and starts at -16, so its centre lands at BAR_OFFSET on the side the
    // holder faces.
    if (bar_) bar_->set_position({(right ? BAR_OFFSET : -BAR_OFFSET) + BAR_RECT.position.x, BAR_RECT.position.y});
    raised_ = true;
    set_physics_process(true);
    if (animation_) animation_->play("play");
    if (solid_) solid_->set_deferred("disabled", Variant(false));
    if (holder) {
        Bullet::set_if_present(holder, "Direction_Lock", Variant(true));
        // A press during the fade out comes before lowered has taken the level back. The flag
        // keeps the count at one per shield, so that a single subtraction settles it.
        if (!counted_metal_) holder->Metal_Level += 1;
        counted_metal_ = true;
    }
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(Sound_ID);
}

void Shield_Launcher::activate_collision() { set_blocking(true); }

void Shield_Launcher::_physics_process(double delta) {
    if (raised_) turn();
    Node2D::_physics_process(delta);
}

void Shield_Launcher::turn() {
    const auto* holder = object_cast<Character_basics>(Owner);
    if (!holder || !shield_) return;
    Aim = holder->Aim;
    // The angle lies between -180 and 180, so facing left is split across the seam and needs the
    // two ranges below. Facing right, an aim at 90 is held at 60; facing left, 100 becomes 120,
    // -100 becomes -120 and 170 stays.
    double degrees = (Aim - shield_->get_global_position()).angle() * 180 / M_PI;
    if (holder->is_face_to_right) {
        degrees = std::clamp(degrees, -RIGHT_LIMIT, RIGHT_LIMIT);
    } else if (degrees > 0) {
        degrees = std::clamp(degrees, LEFT_LOW, LEFT_HIGH);
    } else {
        degrees = std::clamp(degrees, -LEFT_HIGH, -LEFT_LOW);
    }
    shield_->set_rotation(degrees * M_PI / 180);
}

// raised_ stays set during the fade, so the shield goes on following the aim until lowered runs.
// Without an animation player lowered is called directly, or the holder would stay locked.
void Shield_Launcher::cancel() {
    set_blocking(false);
    if (solid_) solid_->set_deferred("disabled", Variant(true));
    if (animation_) animation_->play("cancel");
    else lowered();
}

void Shield_Launcher::lowered() {
    if (shield_) shield_->hide();
    raised_ = false;
    set_physics_process(false);
    auto* holder = object_cast<Character_basics>(Owner);
    // The holder can be gone by now; the shield's own state is already reset above.
    if (!holder) return;
    Bullet::set_if_present(holder, "Direction_Lock", Variant(false));
    // Takes back only what play added, so a cancel without a raise leaves the level alone.
    if (counted_metal_) holder->Metal_Level -= 1;
    counted_metal_ = false;
}

void Shield_Launcher::interrupt() {}

void Shield_Launcher::damage(int power) {
    if (bar_) {
        bar_->set_value(bar_->get_value() - power);
        bar_->show();
    }
    play_hit_sound();
    // One hit costs one HP and one use of the hand, whatever its power, which keeps the two counts
    // in step.
    HP -= 1;
    if (Node* hand = object_cast<Node>(Melee_System); hand && hand->has_method("reduce_prop_HP"))
        hand->call("reduce_prop_HP", Array{int64_t(1)});
    if (HP <= 0) dead();
}

void Shield_Launcher::play_hit_sound() {
    if (auto* holder = object_cast<Character_basics>(Owner)) holder->play_hit_metal_sound();
}

void Shield_Launcher::dead() {
    // The effect appears at the picture, out in front of the pivot, or at the launcher if there is
    // no picture.
    const auto* picture = dynamic_cast<Node2D*>(get_node_or_null("Shield/Sprite"));
    if (Global* global = Global::get())
        global->instance_effect(Break_Effect, picture ? picture->get_global_position() : get_global_position());
    cancel();
}

}  // namespace ff::game
