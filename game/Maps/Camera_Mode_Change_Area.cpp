/*
 * Watches for bodies leaving a rectangle and sets the camera mode of the local player from the
 * side on which he left. Only the exit is connected, so the mode stays as it was while he is
 * inside, and a player who turns back gets the mode of the side he came from.
 */
#include "game/Maps/Camera_Mode_Change_Area.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Player_Camera.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Camera_Mode_Change_Area)

void Camera_Mode_Change_Area::bind(ClassInfo& c) {
    c.property("Mult_Left", &Camera_Mode_Change_Area::Mult_Left);
    c.method("_on_Camera_Mode_Change_Area_body_exited", &Camera_Mode_Change_Area::_on_Camera_Mode_Change_Area_body_exited,
             CALL_SCRIPT);
}

Camera_Mode_Change_Area::Camera_Mode_Change_Area() { set_name("Camera_Mode_Change_Area"); }

Node* Camera_Mode_Change_Area::build(Vector2 size) {
    namespace L = Collision_Layers;
    auto* area = new Camera_Mode_Change_Area();
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::PLAYER));
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    return area;
}

void Camera_Mode_Change_Area::_ready() {
    Area::_ready();
    signal_body_exited.connect(this, &Camera_Mode_Change_Area::_on_Camera_Mode_Change_Area_body_exited);
}

void Camera_Mode_Change_Area::_on_Camera_Mode_Change_Area_body_exited(Node* body) {
    if (!NetWorkManager::get_online() || !body || !body->is_in_group("Player")) return;
    auto* player = dynamic_cast<Character_Player_Control*>(body);
    if (!player || player->is_Network_Player) return;
    auto* camera = dynamic_cast<Player_Camera*>(player->Player_Camera);
    if (!camera) return;
    const bool to_right = player->get_global_position().x > get_global_position().x;
    // With Mult_Left true, a player at x 900 leaving an area at x 800 gives true == true, so Solo;
    // at x 700 it gives Multi. With Mult_Left false both results swap. An equal x counts as the
    // left.
    camera->Camera_Mode = to_right == Mult_Left ? Player_Camera::Solo : Player_Camera::Multi;
}

}  // namespace ff::game
