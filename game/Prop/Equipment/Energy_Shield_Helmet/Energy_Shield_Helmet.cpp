/*
 * Keeps one helmet's on/off state in step with the layer it lends to its owner's bubble.
 * activate() registers the helmet, the manager calls hurt() when a bullet costs a layer, and the
 * recover timer then leads to recover(), which gives the layer back.
 */
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Manager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Energy_Shield_Helmet)

void Energy_Shield_Helmet::bind(ClassInfo& c) {
    c.property("Recover_Time", &Energy_Shield_Helmet::Recover_Time);
    c.property("is_Activated", &Energy_Shield_Helmet::is_Activated);
    c.method("recover", &Energy_Shield_Helmet::recover, CALL_SCRIPT);
}

Node* Energy_Shield_Helmet::build() {
    auto* helmet = new Energy_Shield_Helmet();
    helmet->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Energy_Shield_Helmet.png");
    auto* off = helmet->add_new<Sprite>("Off");
    off->set_texture_path("Picture/Prop/Equipment/Energy_Shield_Helmet_Off.png");
    off->hide();
    auto* timer = helmet->add_new<Timer>("Recover_Timer", helmet->Recover_Time, true);
    timer->signal_timeout.connect(helmet, &Energy_Shield_Helmet::recover);
    return helmet;
}

Energy_Shield_Helmet::Energy_Shield_Helmet() {
    set_name("Energy_Shield_Helmet");
    Prop_Name = "Energy_Shield_Helmet";
    Prop_Data_Index = "L8";
}

// The player's Prop_Manager or an AI's NPC_Equip_Manager holds the bubble.
Energy_Shield_Manager* Energy_Shield_Helmet::manager() const {
    const Character_basics* o = owner();
    if (!o) return nullptr;
    // The holders are tried in turn, so one helmet class serves players and AIs; with neither
    // present, callers skip the bubble.
    for (const char* holder : {"Prop_Manager/Energy_Shield_Manager", "NPC_Equip_Manager/Energy_Shield_Manager"})
        if (auto* m = dynamic_cast<Energy_Shield_Manager*>(o->get_node_or_null(holder))) return m;
    return nullptr;
}

void Energy_Shield_Helmet::show_off(bool on) {
    if (auto* off = dynamic_cast<CanvasItem*>(get_node_or_null("Off"))) off->set_visible(on);
}

void Energy_Shield_Helmet::activate() {
    is_Activated = true;
    show_off(false);
    if (Energy_Shield_Manager* m = manager()) m->add_shield(this);
}

// The layer is not taken here, because the manager's shield_hurt() has already lowered its count
// before calling. The power is ignored: any hit switches the helmet off.
void Energy_Shield_Helmet::hurt(int) {
    is_Activated = false;
    show_off(true);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Recover_Timer"))) timer->start(Recover_Time);
}

void Energy_Shield_Helmet::recover() {
    // A helmet that is already on has its layer counted, so a second call must not add another.
    if (is_Activated) return;
    is_Activated = true;
    show_off(false);
    // The helmet is still in the manager's list, and add_shield() would ignore it as a duplicate,
    // so the layer is added directly.
    if (Energy_Shield_Manager* m = manager()) m->add_energy_layer();
}

// is_Activated is left as it is, since remove_helmet() reads it to decide whether a layer goes
// too.
void Energy_Shield_Helmet::dead() {
    if (Energy_Shield_Manager* m = manager()) m->remove_helmet(this);
}

void Energy_Shield_Helmet::remove() {
    // Leaves the manager first, while the owner can still be looked up and before the node is
    // freed.
    dead();
    queue_free();
}

}  // namespace ff::game
