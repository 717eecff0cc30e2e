/*
 * Runs the basic blast but spares one camp, and adds its particle burst a frame late. spares()
 * compares the bound Camp with the character's own, and start_extras() spawns the coroutine that
 * waits for the next frame.
 */
#include "game/Effects/Explosion/Explode03.h"

#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode03)

namespace {
Explosion_Row rocket_row() {
    Explosion_Row r;
    r.Power = 5;
    r.Radius = 120;
    r.Impulse = 800;
    r.Sound = 184974019;
    r.Trauma = 0.6;
    r.Random_Turn = false;
    r.Animation = "play";
    return r;
}
}  // namespace

void Explode03::bind(ClassInfo& c) { c.property("Camp", &Explode03::Camp); }

Explode03::Explode03() : Explosion_Basic(rocket_row()), Camp(GameData::Ally) { set_name("Explode03"); }

Node* Explode03::build() { return make<Explode03>(Color::from_rgba8(255, 120, 70), 120); }

// Camp is no motor member: each character kind offers it by name.
bool Explode03::spares(const Node* character) const {
    if (!character->get_class_info().find_property("Camp")) return false;
    const Variant camp = character->get("Camp");
    // A Camp that is not a number counts as no match, so that character is not spared.
    return camp.is_num() && camp.as_int() == Camp;
}

void Explode03::start_extras() { spawn(burst_next_frame()); }

Task Explode03::burst_next_frame() {
    co_await next_frame();
    add_particle_burst(true);
}

}  // namespace ff::game
