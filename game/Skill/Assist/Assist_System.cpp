#include "game/Skill/Assist/Assist_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Assist_System)

Node* Assist_System::build() { return new Assist_System(); }

Assist_System::Assist_System() : Node("Assist_System") {}

}  // namespace ff::game
