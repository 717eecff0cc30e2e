/*
 * Plays a character's voices, body sounds and effects at its position. Sounds take one of two
 * paths: play_sound uses the single voice player, and play_effect_sound looks for a free one among
 * the effect players. The named methods are thin fronts that pick an id and a path, and footsteps
 * and ladders first ask the world which id fits. The constructor builds the players and the ray as
 * children, so the other methods use those pointers without a check; Owner is set only in _ready.
 */
#include "game/Sound/Sound_Character.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/Volume.h"
#include "engine/physics/RayCast.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Sound_Character)

namespace {
// The first player is named "Effect_Audio" and the next ones "Effect_Audio2" and "Effect_Audio3".
constexpr int EFFECT_PLAYERS = 3;

// The ground's group decides the footstep; the first that matches wins.
struct Footstep {
    const char* group;
    uint32_t id;
};
// The order is the priority: ground in both "Stone" and "Metal" sounds like stone.
constexpr Footstep FOOTSTEPS[] = {
    {"Stone", 896261352u},
    {"Wood", 2265230636u},
    {"Metal", 3873174304u},
    {"Concrete", 1756406006u},
};
// Also the answer when the ray hits nothing or the ground is in none of the groups above.
constexpr uint32_t DIRT_FOOTSTEP = 811433316u;
constexpr uint32_t WOOD_LADDER = 1111494013u;
constexpr uint32_t METAL_LADDER = 2914896559u;

// Voice player.
constexpr uint32_t ROLL = 2743349300u;
// Effect players.
constexpr uint32_t HIT_METAL = 2985283117u;
constexpr uint32_t BLEEDING_FRONT = 1342377402u;
constexpr uint32_t BLEEDING_BACK = 1240097886u;
constexpr uint32_t KNIFE_HURT = 3042600971u;
constexpr uint32_t JUMP = 2964058341u;
constexpr uint32_t THROW = 556613458u;
constexpr uint32_t PUSH = 2135121988u;
constexpr uint32_t PUSH_BEAT = 3435979661u;
}  // namespace

void Sound_Character::bind(ClassInfo& c) {
    c.property("Character_Voice_ID", &Sound_Character::Character_Voice_ID);
    c.property("Discover_Voice_ID", &Sound_Character::Discover_Voice_ID);
    c.property("Alert_Voice_ID", &Sound_Character::Alert_Voice_ID);
    c.property("Hurt_Voice_ID", &Sound_Character::Hurt_Voice_ID);
    c.property("Die_Voice_ID", &Sound_Character::Die_Voice_ID);
    c.method("play_sound", &Sound_Character::play_sound, CALL_SCRIPT);
    c.method("play_effect_sound", &Sound_Character::play_effect_sound, CALL_SCRIPT);
    c.method("stop", &Sound_Character::stop, CALL_SCRIPT);
    c.method("set_SFX_Volume", &Sound_Character::set_SFX_Volume, CALL_SCRIPT);
    // The host's squad chick has its clients' copies say their casual voice;
    // it takes no arguments, so a peer can only start that voice, and only
    // the host may ask.
    c.method("play_character_sound", &Sound_Character::play_character_sound,
             CALL_FROM_HOST);
    c.method("play_discover_voice", &Sound_Character::play_discover_voice, CALL_SCRIPT);
    c.method("play_alert_voice", &Sound_Character::play_alert_voice, CALL_SCRIPT);
    c.method("play_hurt_voice", &Sound_Character::play_hurt_voice, CALL_SCRIPT);
    c.method("play_walk_sound", &Sound_Character::play_walk_sound, CALL_SCRIPT);
    c.method("play_Ladder_sound", &Sound_Character::play_Ladder_sound, CALL_SCRIPT);
    c.method("play_roll_sound", &Sound_Character::play_roll_sound, CALL_SCRIPT);
    c.method("play_hit_metal_sound", &Sound_Character::play_hit_metal_sound, CALL_SCRIPT);
    c.method("play_bleeding_sound", &Sound_Character::play_bleeding_sound, CALL_SCRIPT);
    c.method("play_bleeding_sound_back", &Sound_Character::play_bleeding_sound_back, CALL_SCRIPT);
    c.method("play_knife_hurt_sound", &Sound_Character::play_knife_hurt_sound, CALL_SCRIPT);
    c.method("play_jump_sound", &Sound_Character::play_jump_sound, CALL_SCRIPT);
    c.method("play_throw_sound", &Sound_Character::play_throw_sound, CALL_SCRIPT);
    c.method("play_push_sound", &Sound_Character::play_push_sound, CALL_SCRIPT);
    c.method("play_push_beat_sound", &Sound_Character::play_push_beat_sound, CALL_SCRIPT);
}

Sound_Character::Sound_Character() {
    set_name("Sound_Character");
    Voice_Audio = add_positional_player(this, "Voice_Audio");
    for (int i = 0; i < EFFECT_PLAYERS; ++i)
        Effect_Audio_List.push_back(add_positional_player(this, i == 0 ? String("Effect_Audio") : cat("Effect_Audio", i + 1)));
    // Cast only when a foot lands, not every step.
    Floor_Ray = add_new<RayCast>("Floor_Ray");
    // A disabled ray does not update by itself, so footstep_id has to force the cast.
    Floor_Ray->enabled = false;
    Floor_Ray->cast_to = {0, FLOOR_RAY_LENGTH};
    Floor_Ray->collision_mask = Collision_Layers::FOOTING_MASK;
}

void Sound_Character::_ready() {
    Node2D::_ready();
    Owner = get_parent();
    // Keeps the character's own body from being taken for the ground under it.
    Floor_Ray->add_exception(Owner);
    // Later changes of the effects volume arrive through this callback, so the players need no
    // polling.
    follow_sfx_volume(this, [this](double value) { set_SFX_Volume(value); });
}

void Sound_Character::play_sound(uint32_t index) {
    play_character_voice(Voice_Audio, index);
}

// Without a SoundUi nothing sounds. It turns the id into the variant to play before a player is
// looked for.
void Sound_Character::play_effect_sound(uint32_t index) {
    if (SoundUi* sound = SoundUi::get()) play_on_free_player(Effect_Audio_List, sound->effect_variant(index));
}

void Sound_Character::stop() {
    Voice_Audio->stop();
    for (AudioStreamPlayer2D* player : Effect_Audio_List) player->stop();
}

// The setting is converted to decibels once and given to the voice player and the effect players
// alike, so their balance stays the same.
void Sound_Character::set_SFX_Volume(double value) {
    const double db = volume_db_from_setting(value);
    Voice_Audio->set_volume_db(db);
    for (AudioStreamPlayer2D* player : Effect_Audio_List) player->set_volume_db(db);
}

// A character without the asked voice leaves whatever the voice player is playing untouched;
// calling play_sound directly skips this test.
void Sound_Character::play_voice(uint32_t id) {
    if (id != SOUND_ID_NONE) play_sound(id);
}

void Sound_Character::play_character_sound() { play_voice(Character_Voice_ID); }
void Sound_Character::play_discover_voice() { play_voice(Discover_Voice_ID); }
void Sound_Character::play_alert_voice() { play_voice(Alert_Voice_ID); }
void Sound_Character::play_hurt_voice() { play_voice(Hurt_Voice_ID); }

uint32_t Sound_Character::footstep_id() {
    // The collider would be an old result, or none, without this cast, as the ray is disabled
    // between steps.
    Floor_Ray->force_raycast_update();
    const CollisionObject* ground = Floor_Ray->get_collider();
    // The ray reaches 48 units down, so a foot 60 units above the floor finds no ground and gets
    // the dirt sound.
    if (!ground) return DIRT_FOOTSTEP;
    for (const Footstep& f : FOOTSTEPS)
        if (ground->is_in_group(f.group)) return f.id;
    return DIRT_FOOTSTEP;
}

// Steps share the voice player, so a step cuts off a voice that is still playing, and a voice cuts
// off a step.
void Sound_Character::play_walk_sound() { play_sound(footstep_id()); }

// The ladder is read by name: every kind of character keeps its own.
void Sound_Character::play_Ladder_sound() {
    // An owner whose class has no such property stays silent, as does one that is on no ladder at
    // the moment.
    if (!Owner || !Owner->get_class_info().find_property("Current_Ladder")) return;
    const Object* ladder = Owner->get("Current_Ladder").as_object();
    if (!ladder) return;
    const Variant type = ladder->get("Ladder_Type");
    // The type is tested before the value, so a ladder without a set type is not read as 0, which
    // is wood. With an integer 0 the wood sound plays; an integer 1, or a value that is no
    // integer, gives metal.
    play_sound(type.type() == Variant::INT && type.as_int() == LADDER_WOOD ? WOOD_LADDER : METAL_LADDER);
}

// Goes to the voice player, unlike the body sounds below, so a roll silences a voice or a step.
void Sound_Character::play_roll_sound() { play_sound(ROLL); }
// This and the following ones use the effect players, so they can overlap each other and leave the
// voice running.
void Sound_Character::play_hit_metal_sound() { play_effect_sound(HIT_METAL); }
void Sound_Character::play_bleeding_sound() { play_effect_sound(BLEEDING_FRONT); }
void Sound_Character::play_bleeding_sound_back() { play_effect_sound(BLEEDING_BACK); }
void Sound_Character::play_knife_hurt_sound() { play_effect_sound(KNIFE_HURT); }
void Sound_Character::play_jump_sound() { play_effect_sound(JUMP); }
void Sound_Character::play_throw_sound() { play_effect_sound(THROW); }
void Sound_Character::play_push_sound() { play_effect_sound(PUSH); }
void Sound_Character::play_push_beat_sound() { play_effect_sound(PUSH_BEAT); }

}  // namespace ff::game
