// Buff_Covered_in_Shit: what an excreta dropping leaves on a character. The
// body is tinted and marked, burning goes out, stealth ends, and each jump
// or roll shakes five seconds off. A second dropping only lengthens the first.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff::game {

class Buff_Covered_in_Shit : public Buff_Basic {
    FF_CLASS(Buff_Covered_in_Shit, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Shit/Buff_Covered_in_Shit".
    static Node* build();

    Buff_Covered_in_Shit();

    static constexpr int SHAKE_SECONDS = 5;
    static constexpr Color TINT = Color::from_rgba8(164, 133, 39, 255);

    // This buff holds the tint (the first of its kind).
    bool Active = false;

    void reduce_time();

protected:
    void buff_started() override;
    void end_effect() override;

private:
    void tint(Color c);
};

}  // namespace ff::game
