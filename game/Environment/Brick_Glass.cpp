/*
 * Builds a pane 8 wide and 64 high from the shared brick parts, then adds a shadow, shards that
 * stay hidden and still for now, and a one-shot clean-up timer.
 */
#include "game/Environment/Brick_Glass.h"

#include "engine/render/CPUParticles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Glass)

namespace {
Brick_Row brick_row() {
    Brick_Row r;
    r.Glass = true;
    return r;
}
}  // namespace

Brick_Glass::Brick_Glass() : Bricks_Basic(brick_row()) {
    // Runs after the base constructor, so the pane ends up in "Glass" and not in "Bricks".
    remove_from_group("Bricks");
    add_to_group("Glass");
}

Node* Brick_Glass::build() {
    Node* pane = make<Brick_Glass>({.Name = "Brick_Glass",
                                    .Picture = "Picture/Environment/Brick_Glass.png",
                                    .Size = {8, 64},
                                    .Material = nullptr});
    auto* shadow = pane->add_new<Sprite>("Shadow");
    shadow->set_texture_path("Picture/Environment/Brick_Glass_Shadow.png");
    shadow->set_position({0, 36});
    auto* shards = pane->add_new<CPUParticles>("CPUParticles");
    shards->set_amount(12);
    shards->set_one_shot(true);
    // Explosiveness 1 throws all 12 shards out together instead of one after another.
    shards->set_explosiveness(1);
    shards->set_visible(false);
    shards->set_emitting(false);
    pane->add_new<Timer>("Timer", CLEAN_UP_SECONDS, true);
    return pane;
}

}  // namespace ff::game
