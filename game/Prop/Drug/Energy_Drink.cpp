/*
 * Gives the super-heal buff, plays the drinking sound and spends one use when the drink has been
 * held for one second.
 */
#include "game/Prop/Drug/Energy_Drink.h"

namespace ff::game {
namespace {

constexpr uint32_t DRINK_SOUND = 4042538376;
constexpr double CONSUME_SECONDS = 1.0;

}  // namespace

FF_IMPLEMENT_CLASS(Energy_Drink)

Node* Energy_Drink::build() { return make<Energy_Drink>("Energy_Drink", "Drink_Timer", CONSUME_SECONDS, true); }

void Energy_Drink::consumed() {
    give_buff("Prop/Drug/Buff_SuperHeal");
    play_sound(DRINK_SOUND);
    spend_use();
    cancel();
}

}  // namespace ff::game
