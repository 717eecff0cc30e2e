/*
 * Supplies the out-of-class half of the four probe classes' FF_CLASS declarations.
 */
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

namespace ff::game::test {

FF_IMPLEMENT_CLASS(Hit_Probe)
FF_IMPLEMENT_CLASS(Target_Probe)
FF_IMPLEMENT_CLASS(Prop_Probe)
FF_IMPLEMENT_CLASS(Effect_Probe)

}  // namespace ff::game::test
