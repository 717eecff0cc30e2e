/*
 * Builds a brown effect with Bursts at 2 whose row lists no sounds; a Sound_Effect child added in
 * build() plays Sound_ID instead, once the node is ready.
 */
#include "game/Effects/Brick_Wood_Broken_2.h"

#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Wood_Broken_2)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 2;
    r.Burst_Color = Color::from_rgba8(170, 115, 55);
    return r;
}
}  // namespace

void Brick_Wood_Broken_2::bind(ClassInfo& c) { c.property("Sound_ID", &Brick_Wood_Broken_2::Sound_ID); }

Brick_Wood_Broken_2::Brick_Wood_Broken_2() : One_Shot_Effect(effect_row()) { set_name("Brick_Wood_Broken_2"); }

Node* Brick_Wood_Broken_2::build() {
    Node* e = make<Brick_Wood_Broken_2>();
    e->add_child(new Sound_Effect());
    return e;
}

void Brick_Wood_Broken_2::_ready() {
    One_Shot_Effect::_ready();
    auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"));
    // Sound_ID is read here once, so a breaker must set it before the node enters the tree.
    if (sound && Sound_ID != 0) sound->play_sound(Sound_ID);
}

}  // namespace ff::game
