/*
 * Adds the life-bottle effect to the drinker after one second of holding and spends a use; the
 * maximum health rises in that effect node.
 */
#include "game/Prop/Drug/Life_Bottle.h"

namespace ff::game {
namespace {

constexpr uint32_t DRINK_SOUND = 4042538376;
constexpr double CONSUME_SECONDS = 1.0;

}  // namespace

FF_IMPLEMENT_CLASS(Life_Bottle)

Node* Life_Bottle::build() { return make<Life_Bottle>("Life_Bottle", "Drink_Timer", CONSUME_SECONDS, true); }

void Life_Bottle::consumed() {
    give_buff("Prop/Drug/Assist_Life_Bottle/Life_Bottle_Effect");
    play_sound(DRINK_SOUND);
    spend_use();
    cancel();
}

}  // namespace ff::game
