#include "game/Character/Character_basics.h"

#include "game/Sound/Sound_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_basics)

void Character_basics::bind(ClassInfo& c) {
    c.property("Health", &Character_basics::Health);
    c.property("Current_Health", &Character_basics::Current_Health);
    c.property("is_Dead", &Character_basics::is_Dead);
    c.property("Invisible_Detect_Area_Num", &Character_basics::Invisible_Detect_Area_Num);
    c.property("Audio_System", &Character_basics::Audio_System);
}

Character_basics::Character_basics() : KinematicBody("Character") {}

void Character_basics::_ready() {
    KinematicBody::_ready();
    Audio_System = dynamic_cast<Sound_Character*>(get_node_or_null("Sound_Character"));
}

}  // namespace ff::game
