/*
 * Heals three points, gives the Morv buff and spends a use after one second of eating. The cake
 * shows before use as well, and hides once eaten.
 */
#include "game/Prop/Drug/Morv_Cake.h"

namespace ff::game {
namespace {

constexpr uint32_t DRINK_SOUND = 4042538376;
constexpr int SNACK_HEALTH = 3;
constexpr double CONSUME_SECONDS = 1.0;

}  // namespace

FF_IMPLEMENT_CLASS(Morv_Cake)

Node* Morv_Cake::build() { return make<Morv_Cake>("Morv_Cake", "Eat_Timer", CONSUME_SECONDS, false); }

void Morv_Cake::consumed() {
    heal_excess(SNACK_HEALTH);
    give_buff("Prop/Drug/Morv_Buff");
    play_sound(DRINK_SOUND);
    spend_use();
    hide();
}

}  // namespace ff::game
