/*
 * Builds an unbreakable metal brick with three looks taken from a sheet of 8 by 5 frames.
 */
#include "game/Environment/Brick_Iron01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Iron01)

namespace {
Brick_Row brick_row() {
    Brick_Row r;
    r.Breakable = false;
    r.Type_Names = {"Iron01", "Iron02", "Iron03"};
    // With 8 frames to a row, 32 to 34 are the first three of the last row.
    r.Frames = {{"Iron01", 32}, {"Iron02", 33}, {"Iron03", 34}};
    return r;
}
}  // namespace

Brick_Iron01::Brick_Iron01() : Bricks_Basic(brick_row()) {}

Node* Brick_Iron01::build() {
    return make<Brick_Iron01>({.Name = "Brick_Iron01",
                               .Picture = "Picture/Environment/Bricks.png",
                               .HFrames = 8,
                               .VFrames = 5,
                               .Material = "Metal"});
}

}  // namespace ff::game
