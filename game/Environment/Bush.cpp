/*
 * Builds a plant of size 64 by 40 and lets Plant pick one of two pictures when it becomes ready.
 */
#include "game/Environment/Bush.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bush)

namespace {
constexpr const char* PICTURES[] = {"Picture/Environment/Bush.png", "Picture/Environment/Bush02.png"};
}

Node* Bush::build() {
    return build_into(new Bush(), "Bush", "Bush_Sprite", PICTURES[0], {64, 40});
}

void Bush::set_sprite() { pick_picture(PICTURES); }

}  // namespace ff::game
