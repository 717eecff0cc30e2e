/*
 * Supplies the settings, variant names and scene values for wooden wall and roof blocks;
 * Bricks_Basic turns them into parts, frames and behaviour.
 */
#include "game/Environment/Brick_Wood01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Brick_Wood01)

namespace {
Brick_Row brick_row() {
    Brick_Row r;
    r.Cracks = true;
    r.Hides_Crack = true;
    r.Burns = true;
    r.Break_Effect = "Effects/Brick_Wood_Broken";
    r.Effect_Sound_ID = Bricks_Basic::WOOD_BREAK_SOUND;
    // Must follow the enumeration, since the type is an index into it. Type 3 is "Roof01", which
    // the list below maps to frame 20, while type 4, "Wood04", has frame 19.
    r.Type_Names = {"Wood01", "Wood02", "Wood03", "Roof01", "Wood04",
                    "Roof02", "Roof03", "Wood05", "Wood06", "Roof04"};
    r.Frames = {{"Wood01", 16}, {"Wood02", 17}, {"Wood03", 18}, {"Wood04", 19}, {"Roof01", 20},
                {"Roof02", 21}, {"Roof03", 22}, {"Wood05", 23}, {"Wood06", 24}, {"Roof04", 25}};
    return r;
}
}  // namespace

Brick_Wood01::Brick_Wood01() : Bricks_Basic(brick_row()) {}

Node* Brick_Wood01::build() {
    return make<Brick_Wood01>({.Name = "Brick_Wood01",
                               .Picture = "Picture/Environment/Bricks.png",
                               .HFrames = 8,
                               .VFrames = 5,
                               .Material = "Wood",
                               .Health = 4});
}

}  // namespace ff::game
