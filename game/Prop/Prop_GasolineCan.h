// Prop_GasolineCan: a gasoline can; it clanks when something touches it and
// is a barrel otherwise.
#pragma once

#include "game/Prop/Prop_TNT.h"

namespace ff::game {

class Prop_GasolineCan : public Prop_TNT {
    FF_CLASS(Prop_GasolineCan, Prop_TNT)
public:
    static void bind(ClassInfo&) {}
    static Node* build();
    static constexpr uint32_t TOUCH_SOUND = 1993106042u;

protected:
    void _ready() override;
};

}  // namespace ff::game
