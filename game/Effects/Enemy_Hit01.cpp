/*
 * Sets up a one-shot effect wholly through its Effect_Row: no particle bursts, a tinted sprite and
 * one sound, with Frees_On_Sprite tying its end to the sprite.
 */
#include "game/Effects/Enemy_Hit01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Hit01)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 0;
    r.Sprite_Animation = "Enemy_Hit01";
    r.Sprite_Color = Color::from_rgba8(255, 120, 120);
    r.Sounds = {"Sound/SFX/prop/sfx_prop_woodbox_big_touch_01.wav"};
    r.Frees_On_Sprite = true;
    return r;
}
}  // namespace

Enemy_Hit01::Enemy_Hit01() : One_Shot_Effect(effect_row()) { set_name("Enemy_Hit01"); }

Node* Enemy_Hit01::build() { return make<Enemy_Hit01>(); }

}  // namespace ff::game
