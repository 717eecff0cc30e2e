/*
 * Sets off a burst with no Power that works by cold. build() adds two idle bursts, which
 * start_extras() starts before it creates the cube; collect_area() chills a combustible owner
 * straight away.
 */
#include "game/Effects/Explosion/Explode_Ice.h"

#include "game/Effects/Effect_Parts.h"
#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode_Ice)

namespace {
Explosion_Row ice_row() {
    Explosion_Row r;
    r.Power = 0;
    r.Hit_Force = 1;
    // CHILL is a positive amount, so as Heat it is negated to -10, while reduce_temperature() is
    // given the plain 10.
    r.Heat = -Explode_Ice::CHILL;
    r.Push_First = true;
    r.Sound = 3781225441u;
    r.Trauma = 0.4;
    r.Random_Turn = false;
    r.Particle_Burst = false;
    r.Self_Start = true;
    r.Animation = "play";
    return r;
}
}  // namespace

Explode_Ice::Explode_Ice() : Explosion_Basic(ice_row()) { set_name("Explode_Ice"); }

Node* Explode_Ice::build() {
    Node* e = make<Explode_Ice>(Color::from_rgba8(140, 215, 245), 110);
    add_bursts(e, Color::from_rgba8(200, 240, 255), 2);
    return e;
}

// The chill reaches what burns as its area comes in, not at the blast.
void Explode_Ice::collect_area(Node* area) {
    Node* owner = area->get_parent();
    if (owner && owner->is_in_group("Combustible"))
        Bullet::call_if_present(owner, "reduce_temperature", Array{int64_t(CHILL)});
}

void Explode_Ice::start_extras() {
    start_bursts(this);
    create_shared(CUBE_PATH, "N3", Vector2());
}

}  // namespace ff::game
