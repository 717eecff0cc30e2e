/*
 * Supplies the row of look and break settings and the scene values for a stone block; taking hits,
 * cracking and breaking all run in Bricks_Basic on this data.
 */
#include "game/Environment/Brick_Stone02.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Stone02)

namespace {
Brick_Row brick_row() {
    Brick_Row r;
    r.Cracks = true;
    r.Hides_Crack = true;
    r.Flashes = true;
    r.Break_Effect = "Effects/Brick_Stone_Broken_2";
    r.Effect_Offset = {0, -32};
    // The type indexes this list and the name found picks the frame, so type 1 gives "Stone02" and
    // frame 1.
    r.Type_Names = {"Stone01", "Stone02"};
    r.Frames = {{"Stone01", 0}, {"Stone02", 1}};
    return r;
}
}  // namespace

Brick_Stone02::Brick_Stone02() : Bricks_Basic(brick_row()) {}

Node* Brick_Stone02::build() {
    return make<Brick_Stone02>({.Name = "Brick_Stone02",
                                .Picture = "Picture/Environment/Bricks_Stone.png",
                                .HFrames = 8,
                                .VFrames = 2,
                                .Material = "Stone",
                                .Health = 8});
}

}  // namespace ff::game
