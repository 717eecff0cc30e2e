// TNT_Bag: worn on the back, it leaves a lit bag behind when its wearer
// dies, and is spent with that: it does not drop as a pick-up too.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class TNT_Bag : public Equipment_Basic {
    FF_CLASS(TNT_Bag, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/TNT_Bag/TNT_Bag".
    static Node* build();

    static constexpr Vector2 DROP_IMPULSE{0, -250};

    TNT_Bag();

    void activate() override;
    void drop();

private:
    bool dropped_ = false;
};

}  // namespace ff::game
