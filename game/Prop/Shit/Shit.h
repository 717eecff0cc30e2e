// Shit: an excreta dropping (scene "Prop/Shit/Shit"), thrown out by the
// excreta grenade's burst or left by a fleeing character. Once its timer
// has armed it, the first character to step in it falls, is covered in it
// and the dropping splatters.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Shit : public Network_Rigidbody {
    FF_CLASS(Shit, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double ARM_SECONDS = 0.5;
    static constexpr uint32_t TRIP_SOUND = 2217963450u;

    Shit();

    String Buff = "Prop/Shit/Buff_Covered_in_Shit";
    String Break_Effect = "Effects/Shit_Break";

    void dead();

protected:
    void _ready() override;

private:
    void arm();
    void trip(Node* body);
    bool broken_ = false;
};

}  // namespace ff::game
