/*
 * Keeps two flags that tell whether ground lies within reach to the right or left. build() makes
 * the two rays, _ready() finds them again by name, and each physics step copies their results.
 */
#include "game/Character/Wall_Detecter.h"

#include "engine/physics/RayCast.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wall_Detecter)

void Wall_Detecter::bind(ClassInfo& c) {
    c.property("is_on_Right_Wall", &Wall_Detecter::is_on_Right_Wall);
    c.property("is_on_Left_Wall", &Wall_Detecter::is_on_Left_Wall);
}

Wall_Detecter* Wall_Detecter::build(double reach, double height) {
    auto* detecter = new Wall_Detecter();
    detecter->set_name("Wall_Detecter");
    // Negative y is up, so the rays start height above the parent's origin.
    detecter->set_position({0, -height});
    for (auto [name, x] : {std::pair{"Wall_Detect_Right", reach}, std::pair{"Wall_Detect_Left", -reach}}) {
        auto* ray = detecter->add_new<RayCast>(name);
        ray->cast_to = {x, 0};
        ray->collision_mask = Collision_Layers::bit(Collision_Layers::GROUND);
    }
    return detecter;
}

void Wall_Detecter::_ready() {
    Node2D::_ready();
    right_ = dynamic_cast<RayCast*>(get_node_or_null("Wall_Detect_Right"));
    left_ = dynamic_cast<RayCast*>(get_node_or_null("Wall_Detect_Left"));
}

void Wall_Detecter::_physics_process(double delta) {
    // A missing ray reads as no wall.
    is_on_Right_Wall = right_ && right_->is_colliding();
    is_on_Left_Wall = left_ && left_->is_colliding();
    Node2D::_physics_process(delta);
}

}  // namespace ff::game
