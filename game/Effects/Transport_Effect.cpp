/*
 * Describes a one-shot effect that has no bursts, only a light blue sprite playing its "play"
 * animation; the base class takes the row.
 */
#include "game/Effects/Transport_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Transport_Effect)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 0;
    r.Sprite_Animation = "play";
    r.Sprite_Color = Color::from_rgba8(120, 220, 255);
    return r;
}
}  // namespace

Transport_Effect::Transport_Effect() : One_Shot_Effect(effect_row()) { set_name("Transport_Effect"); }

Node* Transport_Effect::build() { return make<Transport_Effect>(); }

}  // namespace ff::game
