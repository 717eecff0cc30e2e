/*
 * Builds the mountain defense map on the jungle map's scene and attack code, with four spawn
 * points instead of a single pair's choice. _ready() keeps the ids of the third and fourth points,
 * and wave_point() tosses between the two points of the side it is given. The drop positions are
 * replaced as well.
 */
#include "game/Maps/Map_Mountain/Mountain_Defense_Maps/Mountain_Defense_Maps_1.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Rng.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mountain_Defense_Maps_1)

namespace {
constexpr Vector2 DROP_L{1792, -2000};
constexpr Vector2 DROP_R{3328, -2000};
}  // namespace

Mountain_Defense_Maps_1::Mountain_Defense_Maps_1() { set_name("Mountain_Defense_Maps_1"); }

// The `true` puts the third point on the left, which _ready() relies on when it files
// Enemy_Generate_Pos3 as left.
Node* Mountain_Defense_Maps_1::build() { return build_scene(new Mountain_Defense_Maps_1(), 4, true); }

void Mountain_Defense_Maps_1::_ready() {
    Jungle_Defense_Maps_1::_ready();
    if (Node* left = point_named("Enemy_Generate_Pos3")) Enemy_Generate_Pos_L_2 = left->get_instance_id();
    if (Node* right = point_named("Enemy_Generate_Pos4")) Enemy_Generate_Pos_R_2 = right->get_instance_id();
}

Enemy_Generate_Pos* Mountain_Defense_Maps_1::wave_point(bool left) {
    const bool second = Rng::global().randi_range(0, 1) == 1;
    if (!second) return Jungle_Defense_Maps_1::wave_point(left);
    return object_cast<Enemy_Generate_Pos>(left ? Enemy_Generate_Pos_L_2 : Enemy_Generate_Pos_R_2);
}

Vector2 Mountain_Defense_Maps_1::drop_point(bool left) const { return left ? DROP_L : DROP_R; }

}  // namespace ff::game
