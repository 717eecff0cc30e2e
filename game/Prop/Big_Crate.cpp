/*
 * Builds a crate from the shared box parts plus a touch area, then, when ready, hooks that area up
 * to play the crate's own row of touch sounds.
 */
#include "game/Prop/Big_Crate.h"

#include "game/Prop/Prop_Touch_Sound.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Big_Crate)

namespace T = Prop_Touch_Sound;

Node* Big_Crate::build() {
    auto* crate = build_into(new Big_Crate(), "Picture/Props/Big_Crate.png");
    crate->set_name("Big_Crate");
    crate->Name = "Big_Crate";
    T::add_touch_area(crate, SIZE);
    return crate;
}

void Big_Crate::_ready() {
    Prop_Box::_ready();
    T::on_touch(this, [this] { T::play_row(this, TOUCH_SOUND); });
}

}  // namespace ff::game
