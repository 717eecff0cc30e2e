// The skill locator over the motor room's floor: the drop point over a hit,
// the ray that only grows, reuse by Global, and the location mark's life.
#include "engine/physics/RayCast.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/UI/Skill_UI/Location_Mark.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "tests/game/UI/Skill_UI/Skill_Fixture.h"

namespace ff::game::test {
namespace {

// The y axis points down, so a negative ground lies above the origin and a smaller drop is a
// higher one.
struct Drop_Case {
    double ground, drop;
};

TEST(SkillLocatorDropTest, TheDropIsAThousandAboveTheGroundCappedAndMinusAThousandBelowZero) {
    // -500 - 1000 gives -1500. -1500 - 1000 would be -2500 and is capped at -2100. Ground at 0 or
    // below the origin gives a flat -1000: for 200 the answer is not -800.
    for (const Drop_Case& c : {Drop_Case{-500, -1500}, Drop_Case{-1500, -2100}, Drop_Case{200, -1000},
                               Drop_Case{0, -1000}}) {
        const Vector2 drop = Skill_Locator::drop_point({40, c.ground});
        EXPECT_DOUBLE_EQ(drop.y, c.drop) << c.ground;
        EXPECT_DOUBLE_EQ(drop.x, 40);
    }
}

class LocatorTest : public SkillTest {
protected:
    // Creates the locator on the first call and afterwards returns the same one, switched on again
    // if it had quit.
    Skill_Locator* locator() { return dynamic_cast<Skill_Locator*>(global().generate_locator()); }
    RayCast* ray(Skill_Locator* l) { return l->get_node_as<RayCast>("RayCast2D"); }
    std::vector<Location_Mark*> marks() {
        std::vector<Location_Mark*> out;
        // Marks stand directly under the room. One already queued for deletion can still be among
        // the children, so it is left out.
        for (Node* n : room_->get_children())
            if (auto* m = dynamic_cast<Location_Mark*>(n); m && !m->is_queued_for_deletion()) out.push_back(m);
        return out;
    }
};

TEST_F(LocatorTest, ANewLocatorPlacedBeforeAnyHitDropsAtMinusAThousandOverTheOrigin) {
    Skill_Locator* l = locator();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(locator(), l) << "the same locator while it exists";
    EXPECT_DOUBLE_EQ(l->get_global_position().y, Skill_Locator::HEIGHT);
    // No frame has run since the locator was made, so its ray has not hit anything and Location is
    // still the origin.
    const Vector2 drop = l->place_mark();
    EXPECT_EQ(drop, Vector2(0, -1000));
}

TEST_F(LocatorTest, TheRayFindsTheFloorUnderTheAimAndStaysLongOverAPit) {
    // The block is centred on y 150 and 100 high, so its top edge is at 100, the height expected
    // for the hit further down.
    add_block("Ledge", {500, 150}, {200, 100});
    Skill_Locator* l = locator();
    aim_at(40);
    ASSERT_TRUE(run_until([l] { return !l->Collider.is_null(); }, 60));
    EXPECT_NEAR(l->Location.y, FLOOR_Y, 1e-3);
    EXPECT_NEAR(l->Location.x, 40, 1);
    EXPECT_NEAR(l->get_global_position().x, 40, 1);
    EXPECT_NEAR(l->get_node_as<Node2D>("Mark")->get_global_position().y, FLOOR_Y - Skill_Locator::MARK_LIFT, 1e-3);

    // At 3000 there is no floor under the aim, so the ray keeps growing. It must end up more than
    // 1000 longer than the floor needs, and keep that length over the ledge.
    aim_at(3000);
    run_frames(20);
    const double long_ray = ray(l)->cast_to.y;
    EXPECT_GT(long_ray, FLOOR_Y - Skill_Locator::HEIGHT + 1000);
    aim_at(500);
    run_frames(3);
    EXPECT_DOUBLE_EQ(ray(l)->cast_to.y, long_ray) << "the ray never shrinks";
    EXPECT_NEAR(l->Location.y, 100, 1e-3) << "the ledge is the first body below";
    EXPECT_EQ(Skill_Locator::drop_point(l->Location).y, -1000);
}

TEST_F(LocatorTest, APlacedMarkPlaysItsEntranceWaitsAndGoes) {
    Skill_Locator* l = locator();
    aim_at(0);
    ASSERT_TRUE(run_until([l] { return !l->Collider.is_null(); }, 60));
    EXPECT_EQ(l->place_mark(), Vector2(l->Location.x, -1000));
    ASSERT_EQ(marks().size(), 1u);
    Location_Mark* mark = marks()[0];
    EXPECT_EQ(mark->get_global_position(), l->Location);
    auto* anim = mark->get_node_as<AnimationPlayer>("AnimationPlayer");
    EXPECT_EQ(anim->get_current_animation(), "Mark");
    // Seconds become frames at 60 a second, with six more as a margin. The mark must then be in
    // its "dead" animation but still in the room, and the last check waits for it to leave.
    run_frames(int(60 * (Location_Mark::MARK_SECONDS + Location_Mark::STAY_SECONDS)) + 6);
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(anim->get_current_animation(), "dead");
    EXPECT_TRUE(run_until([this] { return marks().empty(); }, 60));
}

TEST_F(LocatorTest, QuitHidesAndStopsTheLocatorUntilItIsGeneratedAgain) {
    Skill_Locator* l = locator();
    l->quit();
    EXPECT_FALSE(l->is_Active);
    EXPECT_FALSE(l->is_visible());
    EXPECT_TRUE(log().contains("定位器停用:Skill_Locator"));
    // Quitting does not free the locator: the same object comes back and is active again.
    EXPECT_EQ(locator(), l);
    EXPECT_TRUE(l->is_Active);
}

}  // namespace
}  // namespace ff::game::test
