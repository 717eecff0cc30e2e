/*
 * Builds a chick whose one looping animation starts in _ready() and runs on, with no signal or
 * method here to switch it.
 */
#include "game/Character/NPC/Dancing_Chick_2.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/NPC/Guard_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Dancing_Chick_2)

namespace {
constexpr Vector2 FIGURE{48, 72};
constexpr double SHAKE_SECONDS = 0.4;
constexpr double SHAKE_TIP = 0.12;
constexpr const char* PICTURE = "Picture/Character/NPC/Dancing_Chick_2.png";
}  // namespace

void Dancing_Chick_2::bind(ClassInfo&) {}

Node* Dancing_Chick_2::build() {
    auto* chick = new Dancing_Chick_2();
    // Raises the picture by half its height, 72 / 2 = 36 px, which keeps the node's origin at the
    // feet as the pivot of the shake.
    Fixture_Parts::add_picture(chick, "Body_Sprite", PICTURE)->set_offset({0, -FIGURE.y / 2});
    chick->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("shake", Guard_Parts::sway_animation("Body_Sprite", SHAKE_SECONDS, SHAKE_TIP));
    return chick;
}

Dancing_Chick_2::Dancing_Chick_2() { set_name("Dancing_Chick_2"); }

void Dancing_Chick_2::_ready() {
    Node2D::_ready();
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer")) player->play("shake");
}

}  // namespace ff::game
