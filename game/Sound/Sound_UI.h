// SoundUi: the audio service singleton. Everything the game plays goes
// through it by numeric sound id: interface sounds, music and ambience.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace ff::game {

class SoundUi : public Node {
    FF_CLASS(SoundUi, Node)
public:
    static void bind(ClassInfo& c);
    // The one in the running game; null when none exists.
    static SoundUi* get();

    SoundUi();
    ~SoundUi() override;

    void play_BGM(uint32_t id);
    void play_AMB(uint32_t id);
    void play_UI_sound(uint32_t id);

protected:
    void _ready() override;
};

}  // namespace ff::game
