/*
 * Waits for its wearer's death signal, then spawns the lit bag in its place and takes itself off
 * the wearer. drop() does all of this and can be called by script too.
 */
#include "game/Prop/Equipment/TNT_Bag/TNT_Bag.h"

#include "engine/render/Sprite.h"
#include "game/Character/Character_basics.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(TNT_Bag)

void TNT_Bag::bind(ClassInfo& c) { c.method("drop", &TNT_Bag::drop, CALL_SCRIPT); }

Node* TNT_Bag::build() {
    auto* bag = new TNT_Bag();
    bag->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/TNT_Bag.png");
    return bag;
}

TNT_Bag::TNT_Bag() {
    set_name("TNT_Bag");
    Prop_Name = "TNT_Bag";
    Prop_Data_Index = "W15";
}

void TNT_Bag::activate() {
    if (Character_basics* o = owner()) o->signal_character_dead.connect(this, &TNT_Bag::drop);
}

// Off the holder's lists first, so the death's throw-out leaves it out.
void TNT_Bag::drop() {
    if (dropped_) return;
    // Set before anything is spawned or removed, so a repeated death signal or script call cannot
    // leave a second bag.
    dropped_ = true;
    // The position is read while the bag is still worn, ahead of its removal below.
    Global::spawn_in_scene("Prop/Equipment/TNT_Bag/TNT_Bag_Drop", get_global_position(), DROP_IMPULSE, true, this);
    if (is_Player) reduce_field();
    else leave_npc_owner();
}

}  // namespace ff::game
