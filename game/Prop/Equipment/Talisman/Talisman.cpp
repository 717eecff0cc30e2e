/*
 * Marks its wearer as protected when put on, and answers a saved life by adding the buff to the
 * wearer and paying one charge.
 */
#include "game/Prop/Equipment/Talisman/Talisman.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_basics.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Talisman)

void Talisman::bind(ClassInfo&) {}

Node* Talisman::build() {
    auto* talisman = new Talisman();
    talisman->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Talisman.png");
    return talisman;
}

Talisman::Talisman() {
    set_name("Talisman");
    Prop_Name = "Talisman";
    Prop_Data_Index = "S4";
}

void Talisman::activate() {
    if (Node* o = owner()) o->set("has_Talisman", Variant(true));
}

void Talisman::hurt(int) {
    Character_basics* o = owner();
    if (!o) return;
    // The buff becomes the wearer's child, so it outlasts a talisman that is used up here. A
    // failed buff is logged and the charge is still paid.
    if (Node* buff = SceneRegistry::get().instance("Prop/Equipment/Talisman/Buff_Invincible")) o->add_child(buff);
    else log_warning("护身符的无敌效果无法创建");
    Prop_HP -= 1;
    // A player's field is told of every spent charge, while an AI's talisman stays on until the
    // last one is gone.
    if (is_Player) reduce_field();
    else if (Prop_HP <= 0) leave_npc_owner();
}

}  // namespace ff::game
