/*
 * Turns the first contact of a flying body into an explosion: build_into switches on contact
 * monitoring, _ready ties the touch signal to burst, and burst spawns Explosion where the bottle
 * is and removes the bottle. set_camp only widens what an enemy's bottle can hit.
 */
#include "game/Prop/Initiative_Props/Molotov.h"

#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Initiative_Props/Grenade.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Molotov)

void Molotov::bind(ClassInfo& c) {
    c.property("Explosion", &Molotov::Explosion);
    c.method("set_camp", &Molotov::set_camp, CALL_SCRIPT);
}

Node* Molotov::build() { return build_into(new Molotov(), "Molotov"); }

Molotov* Molotov::build_into(Molotov* bottle, const String& icon) {
    add_body_parts(bottle, cat("Picture/Prop/Icon/", icon, ".png"), Grenade::SIZE, true);
    bottle->contact_monitor = true;
    return bottle;
}

Molotov::Molotov() {
    set_name("Molotov");
    Name = "Molotov";
}

void Molotov::_ready() {
    Network_Rigidbody::_ready();
    signal_body_entered.connect(this, [this](Node*) { burst(); });
}

void Molotov::set_camp(int64_t camp) {
    if (Grenade::camp_or_neutral(camp, this) == GameData::Enemy) set_collision_mask_bit(ENEMY_BIT, true);
}

// The touch comes from inside a physics step.
void Molotov::burst() {
    // One step can report several touched bodies, and queue_free leaves the node alive for a
    // while; the flag keeps it to one explosion.
    if (burst_) return;
    burst_ = true;
    Global::spawn_in_scene(Explosion, get_global_position(), Vector2(), true, this);
    queue_free();
}

}  // namespace ff::game
