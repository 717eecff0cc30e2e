// Big_Crate: a big crate; it thuds when something touches it. Wood_Box: a
// small wooden box with three knocks of its own. Both are crates otherwise.
#pragma once

#include "game/Prop/Prop_Box.h"

namespace ff::game {

class Big_Crate : public Prop_Box {
    FF_CLASS(Big_Crate, Prop_Box)
public:
    static void bind(ClassInfo&) {}
    static Node* build();
    static constexpr uint32_t TOUCH_SOUND = 2807344913u;

protected:
    void _ready() override;
};

}  // namespace ff::game
