/*
 * Builds a wooden brick that burns, has 3 health and breaks with the splinter effect and the
 * shared wood sound.
 */
#include "game/Environment/Brick_Stairs.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Stairs)

namespace {
Brick_Row brick_row() {
    Brick_Row r;
    r.Burns = true;
    r.Break_Effect = "Effects/Brick_Wood_Broken";
    r.Effect_Sound_ID = Bricks_Basic::WOOD_BREAK_SOUND;
    // The look's name must be spelled alike here and in Frames, and its place matches Stair01 in
    // enum Type.
    r.Type_Names = {"Stair01"};
    r.Frames = {{"Stair01", 0}};
    return r;
}
}  // namespace

Brick_Stairs::Brick_Stairs() : Bricks_Basic(brick_row()) {}

Node* Brick_Stairs::build() {
    return make<Brick_Stairs>({.Name = "Brick_Stairs",
                               .Picture = "Picture/Environment/Bricks.png",
                               .HFrames = 8,
                               .VFrames = 5,
                               .Material = "Wood",
                               .Health = 3});
}

}  // namespace ff::game
