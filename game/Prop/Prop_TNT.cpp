/*
 * A metal barrel that flashes white when its health is gone and then explodes. Hits lower Health
 * and, near the end, also heat the barrel; dead() starts the flash, and the end of the "dead"
 * animation calls burst(), which spawns the explosion and frees the barrel. Variants reuse all
 * this through build_into with their own name and picture.
 */
#include "game/Prop/Prop_TNT.h"

#include "engine/render/Sprite.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "game/Prop/Prop_Hit_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_TNT)
FF_IMPLEMENT_CLASS(Prop_TNT02)

namespace H = Prop_Hit_Parts;

void Prop_TNT::bind(ClassInfo& c) {
    using B = Prop_TNT;
    c.property("Health", &B::Health);
    c.property("Explode", &B::Explode);
    c.property("is_Dead", &B::is_Dead);
    c.method("damage", &B::damage, CALL_FROM_HOST);
    c.method("dead", &B::dead, CALL_SCRIPT);
    c.method("increase_temperature", &B::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &B::reduce_temperature, CALL_SCRIPT);
}

const ShaderMaterialRef& Prop_TNT::white_material() {
    // Made on first use and shared by all barrels, so changing a parameter on it would change each
    // barrel that is flashing.
    static const ShaderMaterialRef white = [] {
        auto m = std::make_shared<ShaderMaterial>("flash");
        m->set_shader_param("active", Variant(true));
        return m;
    }();
    return white;
}

Node* Prop_TNT::build() { return build_into(new Prop_TNT(), "Prop_TNT", "Picture/Props/Prop_TNT.png"); }
Node* Prop_TNT02::build() { return build_into(new Prop_TNT02(), "Prop_TNT02", "Picture/Props/Prop_TNT02.png"); }

Prop_TNT* Prop_TNT::build_into(Prop_TNT* barrel, const String& name, const String& picture) {
    barrel->set_name(name);
    barrel->Name = name;
    // The animation is named "dead" here, awaited in _ready and played in dead(); the three must
    // agree or the barrel never bursts.
    H::add_breakable_parts(barrel, picture, SIZE, "Metal", "dead");
    return barrel;
}

Prop_TNT::Prop_TNT() = default;

void Prop_TNT::_ready() {
    Network_Rigidbody::_ready();
    H::connect_landing(this);
    H::on_animation_end(this, "dead", [this] { burst(); });
}

// Hits while it flashes change nothing: it bursts once.
void Prop_TNT::damage(int power) {
    if (is_Dead || !H::take_hit(this, power)) return;
    Health -= power;
    if (Health <= HEAT_HEALTH) increase_temperature(HIT_HEAT);
    if (Health <= 0) dead();
}

void Prop_TNT::dead() {
    // Hits, hard landings and scripts can all arrive here, and the guard lets only the first start
    // the flash.
    if (is_Dead) return;
    is_Dead = true;
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Sprite"))) sprite->set_material(white_material());
    H::play(this, "dead");
}

void Prop_TNT::burst() {
    // Spawned while the barrel still exists, as its position and the node itself are passed on. If
    // nothing spawns, the barrel is freed all the same.
    if (Node* blast = Global::spawn_in_scene(Explode, get_global_position(), {}, false, this)) blast->call("play");
    queue_free();
}

void Prop_TNT::increase_temperature(int value) {
    Temperature_System::pass_to_node(this, "increase_temperature", value);
}

}  // namespace ff::game
