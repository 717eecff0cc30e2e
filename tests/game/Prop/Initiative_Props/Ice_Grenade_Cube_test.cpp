// The ice block: it cracks at 2 health, breaks at 0 and melts under heat.
#include "engine/physics/CollisionShape.h"
#include "game/Maps/Global.h"
#include "game/Prop/Initiative_Props/Ice_Grenade_Cube.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

class IceCubeTest : public MotorTest {
protected:
    Ice_Grenade_Cube* add_cube() {
        auto* cube = SceneRegistry::get().instance_as<Ice_Grenade_Cube>("Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube");
        cube->set_position({200, 200});
        room_->add_child(cube);
        return cube;
    }
    // A missing Crack node counts as not cracked, the same as a hidden one.
    static bool cracked(const Ice_Grenade_Cube* cube) {
        const auto* crack = dynamic_cast<const CanvasItem*>(cube->get_node_or_null("Crack"));
        return crack && crack->is_visible();
    }
};

TEST_F(IceCubeTest, AHitOfThreeCracksItAndALaterHitOfTwoBreaksIt) {
    Ice_Grenade_Cube* cube = add_cube();
    const ObjectId id = cube->get_instance_id();
    EXPECT_FALSE(cracked(cube));
    // The block starts with 5 health, so 3 damage leaves 2, which is the cracking point, and the
    // later 2 brings it to 0.
    cube->damage(3);
    EXPECT_EQ(cube->Health, 2);
    EXPECT_TRUE(cracked(cube));
    EXPECT_FALSE(cube->is_Dead);
    cube->damage(2);
    EXPECT_TRUE(cube->is_Dead);
    // The crack is hidden again at death, though health is below the cracking point.
    EXPECT_FALSE(cracked(cube));
    // The shape is checked after a frame has run, while is_Dead is already true when damage
    // returns.
    run_frames(1);
    auto* shape = dynamic_cast<CollisionShape*>(cube->get_node_or_null("CollisionShape2D"));
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->is_disabled());
    // The dead block stays in the room for a while, and must free itself within 90 frames.
    EXPECT_TRUE(run_until([id] { return !object_cast<Node>(id); }, 90));
}

TEST_F(IceCubeTest, FiveDegreesOfHeatMeltItAndANegativeHitIsDropped) {
    Ice_Grenade_Cube* cube = add_cube();
    // A negative hit must not heal: health stays at 5 and the hit is logged.
    cube->real_damage(-4);
    EXPECT_EQ(cube->Health, 5);
    EXPECT_EQ(log().count("收到无效的伤害值"), 1);
    // Heat adds up over calls: four single degrees leave the block whole, and the fifth melts it.
    for (int i = 0; i < 4; ++i) cube->increase_temperature(1);
    EXPECT_FALSE(cube->is_Dead);
    cube->increase_temperature(1);
    EXPECT_TRUE(cube->is_Dead);
}

}  // namespace
}  // namespace ff::game::test
