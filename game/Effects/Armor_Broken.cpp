/*
 * Sets up a one-shot effect without bursts that consists of the "default" sprite animation in a
 * pale grey-blue, with effect_row() supplying the base class's settings.
 */
#include "game/Effects/Armor_Broken.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Armor_Broken)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 0;
    r.Sprite_Animation = "default";
    r.Sprite_Color = Color::from_rgba8(190, 200, 210);
    r.Random_Turn = 0.5;
    r.Frees_On_Sprite = true;
    return r;
}
}  // namespace

Armor_Broken::Armor_Broken() : One_Shot_Effect(effect_row()) { set_name("Armor_Broken"); }

Node* Armor_Broken::build() { return make<Armor_Broken>(); }

}  // namespace ff::game
