// Wood_Shield_Launcher: the wooden shield. It works as the iron one but
// knocks rather than rings, and it burns and freezes through its own
// temperature node.
#pragma once

#include "game/Prop/Initiative_Props/Shield_Launcher.h"

namespace ff::game {

class Wood_Shield_Launcher : public Shield_Launcher {
    FF_CLASS(Wood_Shield_Launcher, Shield_Launcher)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr uint32_t WOOD_HIT_SOUND = 1722917615u;

    void increase_temperature(int value);
    void reduce_temperature(int value);

protected:
    void play_hit_sound() override;
};

}  // namespace ff::game
