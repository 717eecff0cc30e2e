// Sound_Character: the sound node every character scene carries, named
// "Sound_Character" (the character's Audio_System). One positional voice
// player for voices and body sounds from SoundUi's character table, where a
// new sound cuts off the one playing, and three effect players for the effect
// table, where a fourth sound while three play is lost. A short ray down from
// the owner finds what a footstep sounds like.
#pragma once

#include "engine/scene/Node2D.h"
#include "game/Game_Data/Collision_Layers.h"

#include <cstdint>
#include <vector>

namespace ff {
class AudioStreamPlayer2D;
class RayCast;
}  // namespace ff

namespace ff::game {

class Sound_Character : public Node2D {
    FF_CLASS(Sound_Character, Node2D)
public:
    static void bind(ClassInfo& c);

    static constexpr double FLOOR_RAY_LENGTH = 48;
    // The ray sees the ground and the platforms, nothing else.
    static constexpr int GROUND_LAYER_BIT = Collision_Layers::GROUND;
    static constexpr int PLATFORM_LAYER_BIT = Collision_Layers::PLATFORM;
    // Ladder_Types of the ladders: Wood, then Metal.
    static constexpr int LADDER_WOOD = 0;

    Sound_Character();

    Node* Owner = nullptr;  // the character, set at start-up
    // Exported per character scene; 0 is no voice.
    uint32_t Character_Voice_ID = 0;
    uint32_t Discover_Voice_ID = 0;
    uint32_t Alert_Voice_ID = 0;
    uint32_t Hurt_Voice_ID = 0;
    uint32_t Die_Voice_ID = 0;  // the corpse plays it

    AudioStreamPlayer2D* Voice_Audio = nullptr;
    std::vector<AudioStreamPlayer2D*> Effect_Audio_List;
    RayCast* Floor_Ray = nullptr;

    void play_sound(uint32_t index);
    void play_effect_sound(uint32_t index);
    void stop();
    void set_SFX_Volume(double value);

    void play_character_sound();
    void play_discover_voice();
    void play_alert_voice();
    void play_hurt_voice();
    void play_walk_sound();
    void play_Ladder_sound();

    void play_roll_sound();
    void play_hit_metal_sound();
    void play_bleeding_sound();
    void play_bleeding_sound_back();
    void play_knife_hurt_sound();
    void play_jump_sound();
    void play_throw_sound();
    void play_push_sound();
    void play_push_beat_sound();

protected:
    void _ready() override;

private:
    void play_voice(uint32_t id);
    uint32_t footstep_id();
};

}  // namespace ff::game
