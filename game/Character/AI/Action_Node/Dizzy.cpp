#include "game/Character/AI/Action_Node/Dizzy.h"

#include "game/Character/AI/AI_Character.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Dizzy)

void Dizzy::initialize() {
    if (auto* character = character_as<AI_Character>()) character->signal_get_dizzy.connect(this, &Dizzy::on_dizzy);
}

void Dizzy::on_dizzy(double time) {
    auto* character = character_as<AI_Character>();
    if (!character) return;
    character->Dizzy_Time_Left = std::min(MAX_TICKS, character->Dizzy_Time_Left + 60 * time);
    character->in_Dizzy = true;
    if (!character->In_Operation) character->can_Push = true;
    character->in_Special_Status = true;
    if (auto* mark = dynamic_cast<CanvasItem*>(character->get_node_or_null("Dizzy"))) mark->show();
}

AI_Node_Basic::States Dizzy::process() {
    auto* character = character_as<AI_Character>();
    if (!character || !character->in_Dizzy) return Failure;
    take_slot();
    if (character->Dizzy_Time_Left <= 0) {
        character->in_Dizzy = false;
        quit();
        character->Dizzy_Time_Left = 0;
        return Failure;
    }
    character->Dizzy_Time_Left -= 1;
    character->stay();
    character->stay_Vertical();
    return Running;
}

void Dizzy::quit() {
    if (auto* character = character_as<AI_Character>()) character->exit_dizzy();
}

}  // namespace ff::game
