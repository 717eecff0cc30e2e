/*
 * Builds a plant of size 48 by 128 and lets Plant pick one of two pictures when it becomes ready.
 */
#include "game/Environment/Pine.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Pine)

namespace {
constexpr const char* PICTURES[] = {"Picture/Environment/Pine.png", "Picture/Environment/Pine02.png"};
}

Node* Pine::build() {
    return build_into(new Pine(), "Pine", "Sprite", PICTURES[0], {48, 128});
}

void Pine::set_sprite() { pick_picture(PICTURES); }

}  // namespace ff::game
