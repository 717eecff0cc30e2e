// The helicopter on the real base, or on a flat floor laid far from
// everything in the current scene with the real player walking on it.
#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Helicopter.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"

#include <cmath>

namespace ff::game::test {

// Where the flat floor's top runs, and the helicopter on it: above the height that kills.
inline constexpr Vector2 FLAT_AT{20000, 600};

// A floor 4000 px wide whose top is at FLAT_AT.y, in `scene`.
inline void lay_flat_floor(Node* scene) {
    auto* floor = scene->add_new<StaticBody>("Flat_Floor");
    floor->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    floor->set_position(FLAT_AT + Vector2{0, 50});
    floor->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({4000, 100}));
}

// A helicopter of `mode` parked on the flat floor, ready.
inline Helicopter* flat_helicopter(Node* scene, Helicopter::Modes mode) {
    auto* heli = SceneRegistry::get().instance_as<Helicopter>("Building/Helicopter");
    heli->Mode = mode;
    heli->set_position(FLAT_AT);
    scene->add_child(heli);
    return heli;
}

inline AnimationPlayer* heli_animation(Helicopter* heli, const char* name) {
    return dynamic_cast<AnimationPlayer*>(heli->get_node_or_null(name));
}

inline AnimatedSprite* propeller(Helicopter* heli) {
    return dynamic_cast<AnimatedSprite*>(heli->get_node_or_null("Helicopter_Sprite/Propeller"));
}

inline bool near_x(const Node2D* body, double x, double band = Helicopter::ARRIVE_BAND) {
    return std::abs(body->get_global_position().x - x) <= band;
}

}  // namespace ff::game::test
