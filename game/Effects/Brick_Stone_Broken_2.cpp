/*
 * Passes One_Shot_Effect a row with Bursts at 2, a grey slightly darker than Brick_Stone_Broken's
 * (140 against 150) and the same three sound files.
 */
#include "game/Effects/Brick_Stone_Broken_2.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Stone_Broken_2)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 2;
    r.Burst_Color = Color::from_rgba8(140, 140, 140);
    r.Sounds = {"Sound/SFX/baoliu/Stone_Broken_01.wav", "Sound/SFX/baoliu/Stone_Broken_02.wav", "Sound/SFX/baoliu/Stone_Broken_03.wav"};
    return r;
}
}  // namespace

Brick_Stone_Broken_2::Brick_Stone_Broken_2() : One_Shot_Effect(effect_row()) { set_name("Brick_Stone_Broken_2"); }

Node* Brick_Stone_Broken_2::build() { return make<Brick_Stone_Broken_2>(); }

}  // namespace ff::game
