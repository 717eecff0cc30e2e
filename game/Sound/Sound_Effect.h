// Sound_Effect: the sound node of buildings, machines, traps, props and
// effects, named "Sound_Effect" in their scenes. Two positional players where
// the owner is; each sound goes on the first that is free, and a third while
// both play is lost. Sounds come from SoundUi's effect table (or, for voices
// such as a corpse's, its character table) and follow the effects volume.
#pragma once

#include "engine/scene/Node2D.h"

#include <cstdint>
#include <vector>

namespace ff {
class AudioStreamPlayer2D;
}

namespace ff::game {

class Sound_Effect : public Node2D {
    FF_CLASS(Sound_Effect, Node2D)
public:
    static void bind(ClassInfo& c);

    Sound_Effect();

    std::vector<AudioStreamPlayer2D*> Audio_List;

    void play_sound(uint32_t index);
    void play_character_sound(uint32_t index);
    void stop();
    void set_SFX_Volume(double value);

protected:
    void _ready() override;
};

}  // namespace ff::game
