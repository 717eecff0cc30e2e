/*
 * Makes the picture node for a pack of magazines, 26 by 18, by passing a new instance through
 * dress_magazine.
 */
#include "game/UI/Player_UI/UI_Magazine_X5.h"

#include "game/UI/Player_UI/UI_Magazine.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(UI_Magazine_X5)

Node* UI_Magazine_X5::build() {
    return dress_magazine(new UI_Magazine_X5(), "Picture/UI/Weapon_UI/UI_Magazine_X5.png", {26, 18});
}

UI_Magazine_X5::UI_Magazine_X5() { set_name("UI_Magazine_X5"); }

}  // namespace ff::game
