// Buff_Quick_Response: the cigar's buff. Its owner enters bullet time at
// once and leaves it when the buff's own bullet timer ends; the last of
// these buffs to go sets Global's easing speed back.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff::game {

class Buff_Quick_Response : public Buff_Basic {
    FF_CLASS(Buff_Quick_Response, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Buff_Quick_Response".
    static Node* build();

    Buff_Quick_Response();

    // The slow seconds, shorter than the buff.
    double Bullet_Time = 5;

protected:
    void buff_started() override;
    void end_effect() override;

private:
    void bullet_time_over();
};

}  // namespace ff::game
