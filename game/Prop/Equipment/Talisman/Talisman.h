// Talisman: worn on the body, it undoes a hit that would have killed its
// wearer: the wearer gives the health back and calls hurt(), which starts
// an invincibility buff and spends a charge. The wearer's has_Talisman says
// one is worn; the holder clears it when the last one comes off.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Talisman : public Equipment_Basic {
    FF_CLASS(Talisman, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Talisman/Talisman".
    static Node* build();

    Talisman();

    void activate() override;
    // A life was saved: the buff starts and a charge goes.
    void hurt(int power) override;
};

}  // namespace ff::game
