/*
 * Drives the grenade launcher through a character's hand, with a small recording body registered
 * in place of the real grenade scene. use_prop starts the aiming, and cancel_use throws while
 * interrupt drops the body where it is. The factory notes the id of every body it makes, so the
 * tests can inspect a body later or prove that none was made. The aiming maths is also checked
 * directly, and network messages with bad ids or positions must create nothing and be logged.
 */
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Line2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"
#include "game/Prop/Initiative_Props/Mine_Launcher.h"
#include "game/Prop/Network_Rigidbody.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ff::game::test {

// A thrown body that notes the camp it was given.
class Test_Grenade : public Network_Rigidbody {
    FF_CLASS(Test_Grenade, Network_Rigidbody)
public:
    // Binding the method makes it callable by name, so a caller need not know this class.
    static void bind(ClassInfo& c) { c.method("set_camp", &Test_Grenade::set_camp, CALL_SCRIPT); }
    // Starts at -1, so a body that was never given a camp can be told from one that was.
    int camp = -1;
    void set_camp(int c) { camp = c; }
};
FF_IMPLEMENT_CLASS(Test_Grenade)

namespace {

constexpr const char* GRENADE_BODY = "Prop/Initiative_Props/Grenade/Grenade";

class LauncherTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        SceneRegistry::get().restore(saved_);
        // Registered after the restore, which would otherwise put the saved table back over this
        // entry.
        SceneRegistry::get().add(GRENADE_BODY, [this] {
            auto* body = new Test_Grenade();
            body->set_name("Grenade");
            body->add_child(new CollisionShape(Shape2D::circle(4)));
            // Ids are kept rather than pointers, since a body may be freed while the test still
            // runs. Ids are never removed, so the size counts every body ever made.
            bodies_.push_back(body->get_instance_id());
            return body;
        });
    }
    Grenade_Launcher* launcher(Prop_Use_System* h) const { return object_cast<Grenade_Launcher>(h->Current_Prop_Effect); }
    // Null both for an index that no throw has reached and for a body that has since been freed.
    Test_Grenade* body(size_t i) const { return i < bodies_.size() ? object_cast<Test_Grenade>(bodies_[i]) : nullptr; }
    Prop_Use_System* player_grenade() {
        // Four uses to begin with, so one throw must leave three.
        backpack()->field(1)->set_prop("W7", "Grenade", 4);
        Prop_Use_System* h = hand(player_);
        h->equip_prop(1, "Prop/Initiative_Props/Grenade/Grenade_Weapon");
        return h;
    }
    // The player aims as a controller stick does, which its own aiming keeps.
    void aim_player(Vector2 dir) {
        // With mouse aiming left on, the direction set on the next line might not be the one used.
        player_->Mouse_Aim = false;
        player_->Controller_Aim = dir.normalized();
    }
    std::vector<ObjectId> bodies_;
};

TEST_F(LauncherTest, ThePreviewIsTheSameInBulletTime) {
    Prop_Use_System* h = player_grenade();
    ASSERT_NE(launcher(h), nullptr);
    aim_player({300, -200});
    h->use_prop();
    run_frames(1);
    auto* line = dynamic_cast<Line2D*>(launcher(h)->get_node_or_null("Trajectory"));
    ASSERT_NE(line, nullptr);
    const std::vector<Vector2> normal = line->get_points();
    ASSERT_EQ(normal.size(), 35u);
    EXPECT_GT(normal.back().distance_to(normal.front()), 1);
    // At a fifth of normal speed, a preview stepped by the scaled frame time would have its points
    // bunched closer together. The points must match the normal ones to within 1e-6.
    tree().set_time_scale(0.2);
    run_frames(1);
    const std::vector<Vector2> slow = line->get_points();
    // Set back before the ASSERT below, which leaves the function on failure and would skip a
    // later reset.
    tree().set_time_scale(1);
    ASSERT_EQ(slow.size(), normal.size());
    for (size_t i = 0; i < slow.size(); ++i) EXPECT_NEAR(slow[i].distance_to(normal[i]), 0, 1e-6) << i;
}

TEST_F(LauncherTest, TheAIAimsOnTheHigherArcKeepsItsThrowAboveAndThrowsFortyFiveDegreesOutOfReach) {
    const double s = std::sqrt(0.5);
    struct Case { Vector2 d; bool aims; Vector2 expected; };
    // A target straight above or below has no horizontal distance and is refused. One 20000 away
    // is beyond reach at speed 1000, so the throw is the unit vector at 45 degrees towards it,
    // with negative y pointing up.
    const Case cases[] = {
        {{0, -200}, false, {}},
        {{0, 150}, false, {}},
        {{20000, 0}, true, {s, -s}},
        {{-20000, 0}, true, {-s, -s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x << "," << c.d.y);
        Vector2 v;
        // The return value says whether there is an aim at all; v is looked at only when it is
        // true.
        ASSERT_EQ(Grenade_Launcher::ai_throw_vector(c.d, 1000, v), c.aims);
        if (c.aims) {
            EXPECT_NEAR(v.distance_to(c.expected), 0, 1e-9);
        }
    }
    // Within reach: steeper than 45° and the flight passes through the point.
    for (const Vector2 d : {Vector2(300, 0), Vector2(-300, -100), Vector2(400, 120)}) {
        SCOPED_TRACE(testing::Message() << d.x << "," << d.y);
        Vector2 v;
        ASSERT_TRUE(Grenade_Launcher::ai_throw_vector(d, 1000, v));
        // Two arcs can reach a near point, and the higher one has more vertical than horizontal
        // speed.
        EXPECT_GT(std::abs(v.y), std::abs(v.x));
        EXPECT_LT(v.y, 0);
        // The time to cover d.x at constant horizontal speed. For d = (300, 0) that is 300 / (1000
        // * v.x), and putting it into the fall formula must bring the height back to 0, the y of
        // the target.
        const double t = d.x / (v.x * 1000);
        EXPECT_NEAR(v.y * 1000 * t + 0.5 * Grenade_Launcher::GRAVITY * t * t, d.y, 1e-6);
    }
}

TEST_F(LauncherTest, AGrenadierInterruptedWhileAimingDropsItsBodyStillAndSpendsOneUse) {
    Character_Chick* chick = settled_chick("Chick", 300);
    Prop_Use_System* h = hand(chick);
    h->equip_prop_NPC("W7");
    ASSERT_NE(launcher(h), nullptr);
    // A character armed through equip_prop_NPC has its uses counted on the hand, while the
    // player's tests read them from the backpack field.
    const int uses = h->Prop_HP;
    chick->Aim = chick->get_global_position() + Vector2(-300, 0);
    h->use_prop();
    run_frames(2);
    // Read before the interrupt, as the body must appear at this point and not where the launcher
    // is a frame later.
    const Vector2 at = launcher(h)->launch_point();
    h->interrupt();
    run_frames(1);
    ASSERT_NE(body(0), nullptr);
    EXPECT_NEAR(body(0)->get_linear_velocity().length(), 0, 20);  // one frame of fall at most
    EXPECT_NEAR(body(0)->get_global_position().distance_to(at), 0, 2);
    // A dropped body does not spin, unlike a thrown one, which the next test expects to turn at
    // -45.
    EXPECT_DOUBLE_EQ(body(0)->get_angular_velocity(), 0);
    EXPECT_EQ(body(0)->camp, chick->Camp);
    EXPECT_EQ(h->Prop_HP, uses - 1);
}

TEST_F(LauncherTest, AThrowToTheRightSpinsBackAndSpendsAUse) {
    Prop_Use_System* h = player_grenade();
    aim_player({400, -100});
    h->use_prop();
    run_frames(2);
    // The velocity is saved while still aiming, to compare with the body after release. Only x is
    // matched closely, because gravity already changes y during the frame that follows.
    const Vector2 velocity = launcher(h)->Throw_Velocity;
    h->cancel_use();
    run_frames(1);
    ASSERT_NE(body(0), nullptr);
    EXPECT_DOUBLE_EQ(body(0)->get_angular_velocity(), -45);
    EXPECT_GT(body(0)->get_linear_velocity().x, 0);
    EXPECT_NEAR(body(0)->get_linear_velocity().x, velocity.x, 1);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 3);
    EXPECT_TRUE(log().contains("投掷物掷出"));
}

TEST_F(LauncherTest, AReceivedThrowWithABadIdMakesNothing) {
    Prop_Use_System* h = player_grenade();
    // Zero and negative ids are both refused, one through each of the two messages that can create
    // a body.
    launcher(h)->throw_network(0);
    launcher(h)->genarate_grenade(-3);
    run_frames(1);
    EXPECT_EQ(bodies_.size(), 0u);
    EXPECT_TRUE(log().contains("无效的投掷物编号"));
}

TEST_F(LauncherTest, AReceivedMineWithABadIdOrPositionIsDropped) {
    backpack()->field(2)->set_prop("W21", "Mine", 3);
    Prop_Use_System* h = hand(player_);
    h->equip_prop(2, "Prop/Initiative_Props/Mine/Mine_Weapon");
    Node* mines = h->get_node_or_null("Mine_Launcher");
    ASSERT_NE(mines, nullptr);
    // The first call has a bad id with a good position, the second a good id with a NaN
    // coordinate. Each is dropped with the same log line, hence the count of 2.
    mines->call("generate_mine_net", Array{int64_t(0), Vector2(10, 10)});
    mines->call("generate_mine_net", Array{int64_t(7), Vector2(NAN, 10)});
    EXPECT_EQ(log().count("收到无效的地雷编号"), 2);
}

}  // namespace
}  // namespace ff::game::test
