/*
 * Describes a mid-grey burst and three alternative sound files in an Effect_Row, which the
 * constructor passes to One_Shot_Effect; nothing else is specific to this class.
 */
#include "game/Effects/Brick_Stone_Broken.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Stone_Broken)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(150, 150, 150);
    r.Sounds = {"Sound/SFX/baoliu/Stone_Broken_01.wav", "Sound/SFX/baoliu/Stone_Broken_02.wav", "Sound/SFX/baoliu/Stone_Broken_03.wav"};
    return r;
}
}  // namespace

Brick_Stone_Broken::Brick_Stone_Broken() : One_Shot_Effect(effect_row()) { set_name("Brick_Stone_Broken"); }

Node* Brick_Stone_Broken::build() { return make<Brick_Stone_Broken>(); }

}  // namespace ff::game
