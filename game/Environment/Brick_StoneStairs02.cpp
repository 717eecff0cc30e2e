/*
 * Supplies the break settings and scene values for a block of stone stairs; Bricks_Basic does the
 * rest.
 */
#include "game/Environment/Brick_StoneStairs02.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_StoneStairs02)

namespace {
Brick_Row brick_row() {
    // With Frames left empty, frame_of gives 0 for whatever type is set, without a warning, so no
    // names are needed.
    Brick_Row r;
    r.Flashes = true;
    r.Keeps_Collision = true;
    r.Break_Effect = "Effects/Brick_Stone_Broken";
    return r;
}
}  // namespace

Brick_StoneStairs02::Brick_StoneStairs02() : Bricks_Basic(brick_row()) {}

Node* Brick_StoneStairs02::build() {
    return make<Brick_StoneStairs02>({.Name = "Brick_StoneStairs02",
                                      .Picture = "Picture/Environment/Brick_StoneStairs02.png",
                                      .Material = "Stone",
                                      .Health = 7});
}

}  // namespace ff::game
