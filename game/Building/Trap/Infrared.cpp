/*
 * Casts a ray, draws a flickering line along it and reports whether the ray meets a target.
 * switch_on and switch_off decide whether _process runs; on each processed frame look() reads the
 * ray's collider, sets has_Detected for the owner to poll and pulls the line's end back to the
 * point of the hit.
 */
#include "game/Building/Trap/Infrared.h"

#include "engine/physics/CollisionObject.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Line2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Infrared)

namespace {
// The beam leaves along the node's negative x axis. The ray and the drawn line share this end
// point, so what is seen matches what is sensed.
constexpr Vector2 FAR{-Infrared::LENGTH, 0};
constexpr double FLICKER_SECONDS = 0.4;

// Fades from full to 0.6 alpha and back within 0.4 seconds; equal first and last keys make the
// loop seamless.
AnimationRef laser() {
    auto anim = std::make_shared<Animation>();
    anim->length = FLICKER_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Line2D", "modulate");
    anim->insert_value_key(track, 0, Variant(Color{1, 1, 1, 1}));
    anim->insert_value_key(track, FLICKER_SECONDS / 2, Variant(Color{1, 1, 1, 0.6}));
    anim->insert_value_key(track, FLICKER_SECONDS, Variant(Color{1, 1, 1, 1}));
    return anim;
}

template <class T>
T* part(const Node* beam, const char* name) {
    return dynamic_cast<T*>(beam->get_node_or_null(name));
}
}  // namespace

void Infrared::bind(ClassInfo& c) {
    c.property("is_Friendly", &Infrared::is_Friendly);
    c.property("has_Detected", &Infrared::has_Detected);
    c.method("switch_on", &Infrared::switch_on, CALL_SCRIPT);
    c.method("switch_off", &Infrared::switch_off, CALL_SCRIPT);
}

Node* Infrared::build() {
    namespace L = Collision_Layers;
    auto* beam = new Infrared();
    auto* ray = beam->add_new<RayCast>("RayCast2D");
    ray->cast_to = FAR;
    // The mask settles what can stop the beam, for either side. Which of those bodies count as a
    // target is decided later in look(), by group.
    ray->collision_mask = L::bit(L::GROUND) | L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY);
    auto* line = beam->add_new<Line2D>("Line2D");
    line->set_points({Vector2{0, 0}, FAR});
    line->set_width(2);
    line->set_default_color(Color{1, 0.15, 0.15, 1});
    beam->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Laser", laser());
    return beam;
}

Infrared::Infrared() { set_name("Infrared"); }

void Infrared::switch_on() {
    show();
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->play("Laser");
    // On a client the line is shown and flickers, but look() does not run there, so the line keeps
    // its length and has_Detected its value.
    const bool sees = !NetWorkManager::is_client();
    if (auto* ray = part<RayCast>(this, "RayCast2D")) ray->enabled = sees;
    set_process(sees);
}

void Infrared::switch_off() {
    hide();
    set_process(false);
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->stop();
    if (auto* ray = part<RayCast>(this, "RayCast2D")) ray->enabled = false;
}

void Infrared::_process(double delta) {
    look();
    Node2D::_process(delta);
}

// A wall or a body of the beam's own side stops the beam without tripping it.
void Infrared::look() {
    auto* ray = part<RayCast>(this, "RayCast2D");
    CollisionObject* hit = ray ? ray->get_collider() : nullptr;
    Vector2 far = FAR;
    // Cleared on every look, so a target that has left the beam is forgotten in the same frame and
    // the line returns to its full length.
    has_Detected = false;
    if (hit) {
        has_Detected = hit->is_in_group(is_Friendly ? "Enemy" : "Player_Side");
        // The hit is a world position and the line's points are local, hence the inverse
        // transform. For an unrotated beam at (500, 100), a hit at (400, 100) gives x = -100, so
        // the line is 100 long instead of 240. Dropping y keeps it straight.
        far = {get_global_transform().affine_inverse().xform(ray->get_collision_point()).x, 0};
    }
    if (auto* line = part<Line2D>(this, "Line2D")) line->set_point_position(1, far);
}

}  // namespace ff::game
