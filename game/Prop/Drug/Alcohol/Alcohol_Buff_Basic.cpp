/*
 * The common base of the drink effects: it exposes their values to scripts and gives subclasses
 * two lookups, the drinker and the drinker's camera. Both can return null, so callers test the
 * result before use.
 */
#include "game/Prop/Drug/Alcohol/Alcohol_Buff_Basic.h"

#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Player_Camera.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Alcohol_Buff_Basic)

void Alcohol_Buff_Basic::bind(ClassInfo& c) {
    c.property("Player", &Alcohol_Buff_Basic::Player);
    c.property("Buff_Name", &Alcohol_Buff_Basic::Buff_Name);
    c.property("Drunk_Strength", &Alcohol_Buff_Basic::Drunk_Strength);
    c.property("Drunk_Time", &Alcohol_Buff_Basic::Drunk_Time);
    c.method("activate", &Alcohol_Buff_Basic::activate, CALL_SCRIPT);
    c.method("dead", &Alcohol_Buff_Basic::dead, CALL_SCRIPT);
}

Alcohol_Buff_Basic::Alcohol_Buff_Basic() = default;

// Player holds an id rather than a pointer, so the drinker is looked up afresh on each call.
Character_Player_Basic* Alcohol_Buff_Basic::player() const { return object_cast<Character_Player_Basic>(Player); }

::ff::game::Player_Camera* Alcohol_Buff_Basic::drunk_camera(Node* player) {
    // Only a Character_Player_Control carries the camera; a null or any other node gives null.
    auto* control = dynamic_cast<Character_Player_Control*>(player);
    return control ? dynamic_cast<::ff::game::Player_Camera*>(control->Player_Camera) : nullptr;
}

}  // namespace ff::game
