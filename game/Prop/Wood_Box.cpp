/*
 * Assembles the small wooden box and its touch sounds: build sets up the picture, the touch area
 * and the box's own sound player, and _ready connects the touch callback that picks one of the
 * recordings.
 */
#include "game/Prop/Wood_Box.h"

#include "game/Effects/Effect_Parts.h"
#include "game/Prop/Prop_Touch_Sound.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wood_Box)

namespace T = Prop_Touch_Sound;

Node* Wood_Box::build() {
    auto* box = build_into(new Wood_Box(), "Picture/Props/Wood_Box.png");
    box->set_name("Wood_Box");
    box->Name = "Wood_Box";
    T::add_touch_area(box, SIZE);
    add_own_player(box);
    return box;
}

void Wood_Box::_ready() {
    Prop_Box::_ready();
    T::on_touch(this, [this] {
        play_one_of(this, {"Sound/SFX/prop/sfx_prop_woodbox_small_touch_01.wav",
                           "Sound/SFX/prop/sfx_prop_woodbox_small_touch_02.wav",
                           "Sound/SFX/prop/sfx_prop_woodbox_small_touch_03.wav"});
    });
}

}  // namespace ff::game
