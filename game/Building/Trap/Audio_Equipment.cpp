/*
 * Builds a loudspeaker out of child nodes and runs its silent, playing and broken states.
 * `is_Closed` and `is_Dead` hold the state: `interact` toggles between `play` and `stop`, `damage`
 * goes through `play` before it takes health, and `dead` ends it for good. While it plays, the
 * repeating "Timer" calls `warning`, which raises the noise circle and shows the range ring. The
 * methods look their parts up by node name at call time, so a name changed in `build` must change
 * in them too; a part that is not found is skipped in silence.
 */
#include "game/Building/Trap/Audio_Equipment.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Sound/Sound_Effect.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Audio_Equipment)

namespace {
// Size before scaling. `build` doubles it to match `REST_SCALE`, so the 24 by 32 speaker collides
// as 48 by 64; if the scale changes, those factors of 2 must follow.
constexpr Vector2 SIZE{24, 32};
constexpr double BEAT_SECONDS = 0.5;
constexpr double BLINK_SECONDS = 0.2;
constexpr Vector2 REST_SCALE{2, 2};

// One swell per loop: scale 2 at 0 s, 2.2 at 0.25 s, 2 again at 0.5 s. The first and last keys are
// equal, so the loop restarts without a jump.
AnimationRef beat() {
    auto anim = std::make_shared<Animation>();
    anim->length = BEAT_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Sprite", "scale");
    anim->insert_value_key(track, 0, Variant(REST_SCALE));
    anim->insert_value_key(track, BEAT_SECONDS / 2, Variant(REST_SCALE * 1.1));
    anim->insert_value_key(track, BEAT_SECONDS, Variant(REST_SCALE));
    return anim;
}

// Null when the node is missing or has another type, so callers test the result before use.
template <class T>
T* part(const Node* speaker, const char* name) {
    return dynamic_cast<T*>(speaker->get_node_or_null(name));
}
}  // namespace

void Audio_Equipment::bind(ClassInfo& c) {
    c.property("Health", &Audio_Equipment::Health);
    c.property("is_Dead", &Audio_Equipment::is_Dead);
    c.property("Interactive_Project", &Audio_Equipment::Interactive_Project);
    c.property("Network_Player_Available", &Audio_Equipment::Network_Player_Available);
    c.property("Influence_Range", &Audio_Equipment::Influence_Range);
    c.property("is_Closed", &Audio_Equipment::is_Closed);
    c.signal("audio_play", &Audio_Equipment::signal_audio_play);
    c.signal("audio_stop", &Audio_Equipment::signal_audio_stop);
    c.method("interact", &Audio_Equipment::interact, CALL_SCRIPT);
    c.method("play", &Audio_Equipment::play, CALL_SCRIPT);
    c.method("stop", &Audio_Equipment::stop, CALL_SCRIPT);
    c.method("warning", &Audio_Equipment::warning, CALL_SCRIPT);
    c.method("damage", &Audio_Equipment::damage, CALL_SCRIPT);
    c.method("dead", &Audio_Equipment::dead, CALL_SCRIPT);
}

Node* Audio_Equipment::build() {
    auto* speaker = new Audio_Equipment();
    auto* sprite = speaker->add_new<Sprite>("Sprite");
    sprite->set_texture_path("Picture/Building/Trap/Audio_Equipment.png");
    sprite->set_scale(REST_SCALE);
    speaker->add_child(new CollisionShape(Shape2D::rectangle(SIZE * 2)));
    speaker->add_child(Gunshots_Alert_Area::build());
    // Both timers are only made here: `play` starts the noise, `interact` starts the cooldown.
    speaker->add_new<Timer>("Timer", NOISE_SECONDS, false);
    speaker->add_new<Timer>("Cooldown_Timer", COOLDOWN_SECONDS, true);
    Cable_Parts::add_interactive_area(speaker, SIZE * 2 + Vector2{32, 0});
    speaker->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("play", beat());
    auto* ring = speaker->add_new<Sprite>("Range_Ring");
    ring->set_texture_path("Picture/Building/Trap/Buzzer_Range.png");
    ring->set_visible(false);
    auto warn = std::make_shared<Animation>();
    warn->length = Gunshots_Alert_Area::ON_SECONDS;
    // Visibility switches instead of blending, hence the discrete track. The key at the end hides
    // the ring again after `ON_SECONDS`.
    const int shown = warn->add_value_track("Range_Ring", "visible", Animation::UPDATE_DISCRETE);
    warn->insert_value_key(shown, 0, Variant(true));
    warn->insert_value_key(shown, warn->length, Variant(false));
    speaker->add_new<AnimationPlayer>("Warn_AnimationPlayer")->add_animation("warn", warn);
    auto* blinker = speaker->add_new<AnimationPlayer>("Blink");
    blinker->add_animation("Hurt", Cable_Parts::blink("modulate", BLINK_SECONDS));
    blinker->add_animation("break", Cable_Parts::blink("modulate", BLINK_SECONDS * 3));
    speaker->add_new<Sound_Effect>("Sound_Effect");
    Machine_HP* hp = Machine_HP::build(SIZE.x * 2);
    hp->set_position({0, -SIZE.y - 10});
    speaker->add_child(hp);
    return speaker;
}

Audio_Equipment::Audio_Equipment() {
    set_name("Audio_Equipment");
    add_to_group("Interactive_Building");
    add_to_group("Cable_Damage");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

void Audio_Equipment::_ready() {
    StaticBody::_ready();
    // Read once: a range set before the speaker is ready counts, a later change does not reach the
    // circle from here.
    if (auto* circle = part<Gunshots_Alert_Area>(this, "Gunshots_Alert_Area")) circle->Influence_Range = Influence_Range;
    if (auto* bar = part<Machine_HP>(this, "Machine_HP")) bar->set_HP(Health);
    if (auto* noise = part<Timer>(this, "Timer")) noise->signal_timeout.connect(this, [this] {
            // `stop` also stops the timer; this test keeps a closed speaker quiet even if a
            // timeout still arrives.
            if (!is_Closed) warning();
        });
    if (auto* cooldown = part<Timer>(this, "Cooldown_Timer"))
        cooldown->signal_timeout.connect(this, [this] { Cable_Parts::set_area_enabled(this, "Interactive_Area", true); });
}

// Each use shuts the interactive area until "Cooldown_Timer" runs out after 1 s, so quick repeated
// presses do not flip the speaker back and forth.
void Audio_Equipment::interact(Node*) {
    if (is_Dead) return;
    if (is_Closed) play();
    else stop();
    Cable_Parts::set_area_enabled(this, "Interactive_Area", false);
    if (auto* cooldown = part<Timer>(this, "Cooldown_Timer")) cooldown->start();
}

// The tip follows the state, so a shot that starts it offers "Turn_Off".
void Audio_Equipment::play() {
    // Returning early while it plays lets `damage` call this on every hit without restarting the
    // music or sending `audio_play` twice.
    if (!is_Closed || is_Dead) return;
    is_Closed = false;
    Interactive_Project = "Turn_Off";
    if (auto* noise = part<Timer>(this, "Timer")) noise->start();
    // The first warning goes out at once; the timer brings the next one 2 s later.
    warning();
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->play("play");
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->play_sound(MUSIC_SOUND);
    signal_audio_play.emit();
}

void Audio_Equipment::warning() {
    if (auto* circle = part<Gunshots_Alert_Area>(this, "Gunshots_Alert_Area")) circle->warning();
    Cable_Parts::replay(this, "Warn_AnimationPlayer", "warn");
}

void Audio_Equipment::stop() {
    if (is_Closed) return;
    is_Closed = true;
    Interactive_Project = "Turn_On";
    if (auto* noise = part<Timer>(this, "Timer")) noise->stop();
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->stop();
    // The beat may be cut mid-swell, at a scale of up to 2.2, so the rest scale is put back by
    // hand.
    if (auto* sprite = part<Node2D>(this, "Sprite")) sprite->set_scale(REST_SCALE);
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->stop();
    signal_audio_stop.emit();
}

void Audio_Equipment::damage(int power) {
    if (is_Dead) return;
    // Comes before the health is taken, because `play` refuses once `is_Dead` is set. Even the
    // shot that breaks a silent speaker therefore sends `audio_play` first, and `dead` then cuts
    // the music.
    play();
    Health -= power;
    // From 6, a hit of 2 leaves 4 and blinks; a hit of 6 goes straight to `dead`, with no hurt
    // blink.
    if (Health <= 0) {
        dead();
        return;
    }
    Cable_Parts::replay(this, "Blink", "Hurt");
    if (auto* bar = part<Machine_HP>(this, "Machine_HP")) bar->reduce_HP(power);
}

// No `audio_stop`: a dancer keeps dancing to a broken speaker.
void Audio_Equipment::dead() {
    if (is_Dead) return;
    is_Dead = true;
    // `is_Closed` stays false here, so the timeout's own test would let warnings through: stopping
    // the timer is what ends them.
    if (auto* noise = part<Timer>(this, "Timer")) noise->stop();
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->stop();
    Cable_Parts::free_after_blink(this, "break");
}

}  // namespace ff::game
