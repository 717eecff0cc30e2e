/*
 * Gives One_Shot_Effect a brown burst and three sound files through its row, and exposes Sound_ID
 * to access by name.
 */
#include "game/Effects/Brick_Wood_Broken.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Wood_Broken)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(176, 122, 60);
    r.Sounds = {"Sound/SFX/prop/sfx_prop_woodbox_break_01.wav",
                "Sound/SFX/prop/sfx_prop_woodbox_break_02.wav",
                "Sound/SFX/prop/sfx_prop_woodbox_break_03.wav"};
    return r;
}
}  // namespace

// Setting Sound_ID does not alter the row, whose sound list is fixed at construction.
void Brick_Wood_Broken::bind(ClassInfo& c) { c.property("Sound_ID", &Brick_Wood_Broken::Sound_ID); }

Brick_Wood_Broken::Brick_Wood_Broken() : One_Shot_Effect(effect_row()) { set_name("Brick_Wood_Broken"); }

Node* Brick_Wood_Broken::build() { return make<Brick_Wood_Broken>(); }

}  // namespace ff::game
