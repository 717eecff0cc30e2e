/*
 * Heals three points and spends a use after one second of eating, then hides the prop; no buff is
 * given.
 */
#include "game/Prop/Drug/Potato_Chips.h"

namespace ff::game {
namespace {

constexpr uint32_t CHIPS_SOUND = 1248166212;
constexpr int SNACK_HEALTH = 3;
constexpr double CONSUME_SECONDS = 1.0;

}  // namespace

FF_IMPLEMENT_CLASS(Potato_Chips)

Node* Potato_Chips::build() { return make<Potato_Chips>("Potato_Chips", "Eat_Timer", CONSUME_SECONDS, false); }

void Potato_Chips::consumed() {
    heal_excess(SNACK_HEALTH);
    spend_use();
    play_sound(CHIPS_SOUND);
    hide();
}

}  // namespace ff::game
