/*
 * Builds a barrel with its own name and picture plus a touch area of the barrel's size, and hooks
 * the touch sound after the barrel's own set-up.
 */
#include "game/Prop/Prop_GasolineCan.h"

#include "game/Prop/Prop_Touch_Sound.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_GasolineCan)

namespace T = Prop_Touch_Sound;

Node* Prop_GasolineCan::build() {
    auto* can = build_into(new Prop_GasolineCan(), "Prop_GasolineCan", "Picture/Props/Prop_GasolineCan.png");
    T::add_touch_area(can, SIZE);
    return can;
}

void Prop_GasolineCan::_ready() {
    Prop_TNT::_ready();
    T::on_touch(this, [this] { T::play_row(this, TOUCH_SOUND); });
}

}  // namespace ff::game
