/*
 * Only a sprite, with no bursts and no timer: the end of its four frames, after about 0.33
 * seconds, frees it.
 */
#include "game/Effects/Sword_Spark.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Sword_Spark)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 0;
    r.Sprite_Animation = "play";
    r.Sprite_Color = Color::from_rgba8(255, 250, 200);
    r.Frees_On_Sprite = true;
    return r;
}
}  // namespace

Sword_Spark::Sword_Spark() : One_Shot_Effect(effect_row()) { set_name("Sword_Spark"); }

Node* Sword_Spark::build() { return make<Sword_Spark>(); }

}  // namespace ff::game
