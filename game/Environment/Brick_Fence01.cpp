/*
 * Builds a wooden brick with its own picture whose row clears Breakable and leaves everything else
 * at the defaults.
 */
#include "game/Environment/Brick_Fence01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Fence01)

namespace {
Brick_Row brick_row() {
    Brick_Row r;
    r.Breakable = false;
    return r;
}
}  // namespace

Brick_Fence01::Brick_Fence01() : Bricks_Basic(brick_row()) {}

Node* Brick_Fence01::build() {
    return make<Brick_Fence01>(
        {.Name = "Brick_Fence01", .Picture = "Picture/Environment/Brick_Fence01.png", .Material = "Wood"});
}

}  // namespace ff::game
