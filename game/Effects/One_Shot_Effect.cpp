/*
 * Turns a row into child nodes and runs them once. A member's build() goes through make(), which
 * constructs the effect and then has add_parts() hang bursts, sound player, sprite and timer on
 * it. When the node enters the scene, _ready() finds the sprite and timer by name and connects
 * their end signals, and start() sets everything off. Either the sprite or the timer then leads to
 * finished(), which a subclass may override.
 */
#include "game/Effects/One_Shot_Effect.h"

#include "engine/core/Rng.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Armor_Broken.h"
#include "game/Effects/Bow_Shoot_Effect.h"
#include "game/Effects/Brick_Stone_Broken.h"
#include "game/Effects/Brick_Stone_Broken_2.h"
#include "game/Effects/Brick_Wood_Broken.h"
#include "game/Effects/Brick_Wood_Broken_2.h"
#include "game/Effects/BulletHit.h"
#include "game/Effects/Character_Land_Explode/Character_Land_Explode.h"
#include "game/Effects/Cable_Break.h"
#include "game/Effects/Cigar_Smoke.h"
#include "game/Effects/Effect_Parts.h"
#include "game/Effects/Electromagnetic02.h"
#include "game/Effects/Enemy_Hit01.h"
#include "game/Effects/Gatling_Turret_Break.h"
#include "game/Effects/Gunfire.h"
#include "game/Effects/Prop_Land_Dust01.h"
#include "game/Effects/Sword_Spark.h"
#include "game/Effects/Transport_Effect.h"
#include "game/Effects/Wood_Shield_Break.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(One_Shot_Effect)

namespace {
constexpr const char* SPARK_PICTURE = "Picture/Effects/Spark.png";
constexpr int SPRITE_FRAMES = 4;
constexpr double SPRITE_FPS = 12;
}  // namespace

// The row is copied, so a member can pass the temporary its effect_row() returns.
One_Shot_Effect::One_Shot_Effect(const Effect_Row& row) : row_(row) {}

void One_Shot_Effect::add_parts(One_Shot_Effect* e) {
    const Effect_Row& row = e->row_;
    add_bursts(e, row.Burst_Color, row.Bursts);
    if (!row.Sounds.empty()) add_own_player(e);
    if (row.Sprite_Animation) {
        auto frames = std::make_shared<SpriteFrames>();
        frames->add_animation(row.Sprite_Animation);
        // The same picture fills all 4 frames; at 12 frames per second the animation lasts about
        // 0.33 seconds.
        for (int i = 0; i < SPRITE_FRAMES; ++i) frames->add_frame(row.Sprite_Animation, load_texture(SPARK_PICTURE));
        frames->set_animation_speed(row.Sprite_Animation, SPRITE_FPS);
        frames->set_animation_loop(row.Sprite_Animation, false);
        auto* sprite = e->add_new<AnimatedSprite>("AnimatedSprite", frames);
        sprite->set_animation(row.Sprite_Animation);
        sprite->set_modulate(row.Sprite_Color);
    }
    // An effect has one way to end: with Frees_On_Sprite there is no timer at all, otherwise the
    // timer decides.
    if (!row.Frees_On_Sprite) e->add_new<Timer>("Timer", row.Seconds, true);
}

void One_Shot_Effect::_ready() {
    Node2D::_ready();
    sprite_ = dynamic_cast<AnimatedSprite*>(get_node_or_null("AnimatedSprite"));
    if (sprite_) sprite_->signal_animation_finished.connect(this, &One_Shot_Effect::on_sprite_finished);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer")))
        timer->signal_timeout.connect(this, [this] { finished(); });
    // Comes last because start() uses sprite_, and the end signals must be connected before
    // anything runs.
    if (row_.Self_Start) start();
}

void One_Shot_Effect::start() {
    if (row_.Random_Turn > 0) set_rotation(Rng::global().randf_range(0, row_.Random_Turn));
    start_bursts(this);
    if (!row_.Sounds.empty()) play_one_of(this, row_.Sounds);
    if (sprite_ && row_.Sprite_Animation) {
        sprite_->set_frame(0);
        sprite_->play(row_.Sprite_Animation);
    }
    // Started here and not in _ready(), so an effect without Self_Start does not use up its time
    // while it waits.
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start();
}

// With a timer in charge the sprite's end is ignored, which lets the bursts go on until the time
// is up.
void One_Shot_Effect::on_sprite_finished() {
    if (row_.Frees_On_Sprite) finished();
}

void One_Shot_Effect::finished() { queue_free(); }

// ---- the family's scenes, and the landing blast beside them -------------------------

void One_Shot_Effect::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    r.add("Effects/Armor_Broken", &Armor_Broken::build);
    r.add("Effects/Bow_Shoot_Effect", &Bow_Shoot_Effect::build);
    r.add("Effects/Brick_Stone_Broken", &Brick_Stone_Broken::build);
    r.add("Effects/Brick_Stone_Broken_2", &Brick_Stone_Broken_2::build);
    r.add("Effects/Brick_Wood_Broken", &Brick_Wood_Broken::build);
    r.add("Effects/Brick_Wood_Broken_2", &Brick_Wood_Broken_2::build);
    // The key is the game path, which need not match the class name: BulletHit is found under
    // BulletHit02.
    r.add("Effects/BulletHit02", &BulletHit::build);
    r.add("Effects/Cable_Break", &Cable_Break::build);
    r.add("Effects/Cigar_Smoke", &Cigar_Smoke::build);
    r.add("Effects/Electromagnetic02", &Electromagnetic02::build);
    r.add("Effects/Enemy_Hit01", &Enemy_Hit01::build);
    r.add("Effects/Gatling_Turret_Break", &Gatling_Turret_Break::build);
    r.add("Effects/Gunfire", &Gunfire::build);
    r.add("Effects/Prop_Land_Dust01", &Prop_Land_Dust01::build);
    r.add("Effects/Sword_Spark", &Sword_Spark::build);
    r.add("Effects/Transport_Effect", &Transport_Effect::build);
    r.add("Effects/Wood_Shield_Break", &Wood_Shield_Break::build);
    r.add("Effects/Character_Land_Explode/Character_Land_Explode", &Character_Land_Explode::build);
}

}  // namespace ff::game
