/*
 * Gives the tough buff and spends a use after one second of holding. Finishing, letting go and a
 * knock all pass through cancel(), which hides the candy.
 */
#include "game/Prop/Drug/Tough_Candy.h"

namespace ff::game {
namespace {

constexpr uint32_t CANDY_SOUND = 3300545252;
constexpr double CONSUME_SECONDS = 1.0;

}  // namespace

FF_IMPLEMENT_CLASS(Tough_Candy)

Node* Tough_Candy::build() { return make<Tough_Candy>("Tough_Candy", "Buff_Timer", CONSUME_SECONDS, true); }

void Tough_Candy::cancel() {
    Consumable_Basic::cancel();
    hide();
}

void Tough_Candy::consumed() {
    give_buff("Prop/Drug/Buff_Tough");
    play_sound(CANDY_SOUND);
    cancel();
    spend_use();
}

}  // namespace ff::game
