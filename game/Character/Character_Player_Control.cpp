#include "game/Character/Character_Player_Control.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Player_Control)

namespace {
// The body the motor moves: a chick-sized box standing on its origin.
constexpr Vector2 BODY_SIZE{28, 44};
}  // namespace

void Character_Player_Control::bind(ClassInfo& c) {
    c.method("prepare", &Character_Player_Control::prepare, CALL_SCRIPT);
    c.method("out_prepare", &Character_Player_Control::out_prepare, CALL_SCRIPT);
}

Node* Character_Player_Control::build() {
    auto* player = new Character_Player_Control();
    player->set_name("Character_Player");
    player->add_to_group("Player");
    player->add_to_group("Character");
    auto* shape = player->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(BODY_SIZE));
    shape->set_position({0, -BODY_SIZE.y / 2});
    if (Node* ui = SceneRegistry::get().instance("UI/PlayerUI")) player->add_child(ui);
    player->add_new<Camera2D>("Player_Camera");
    return player;
}

Character_Player_Control::Character_Player_Control() = default;

void Character_Player_Control::_ready() {
    Character_Player_Basic::_ready();
    UI = dynamic_cast<PlayerUI*>(get_node_or_null("UI/PlayerUI"));
    Player_Camera = dynamic_cast<Camera2D*>(get_node_or_null("Player_Camera"));
    if (Player_Camera) Player_Camera->make_current();
    if (Global* global = Global::get()) global->set_player(this);
}

void Character_Player_Control::prepare() { Character_Player_Basic::prepare(); }

void Character_Player_Control::out_prepare() { Character_Player_Basic::out_prepare(); }

}  // namespace ff::game
