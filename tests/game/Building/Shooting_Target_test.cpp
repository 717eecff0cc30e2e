// The training house's target and indicator light in the player's room: what
// a target hears, counts and reports, how it patrols its track and comes home.
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Building/Indicator_Light.h"
#include "game/Building/Shooting_Target.h"
#include "game/Building/Shooting_Target_Node.h"
#include "game/Effects/Brick_Wood_Broken.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

#include <cmath>
#include <functional>
#include <vector>
#include "tests/game/UI/Fight_Text.h"

namespace ff::game::test {
namespace {

constexpr double TARGET_X = 1400;
// Frames in one second of game time, so that waits can be written in seconds: 2 * SECOND is 120
// frames.
constexpr int SECOND = 60;
constexpr int STAND_UP = 30;
// Sign of x in the direction given to damage(). It points from the target back to where the hit
// came from, against the flight: a bullet flying {1, 0} arrives FROM_LEFT.
constexpr double FROM_LEFT = -1;
constexpr double FROM_RIGHT = 1;

// Declared ahead because the fixture's play() takes a case while each case's function takes the
// fixture.
struct Target_Case;

// The helpers and reports_ are public because the case lambdas reach them through a
// ShootingTargetTest&, a base of the class TEST_F generates, and protected access is refused
// through a base reference.
class ShootingTargetTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        global().CurrentScene = room_->get_instance_id();
    }

public:
    using PlayerRoomTest::run_frames;
    using PlayerRoomTest::run_until;
    // Plays `c` on a fresh target in mission mode.
    void play(const Target_Case& c);
    // Returns a target that is in the room but not yet shown; each case picks its type with
    // show_Shooting_Target.
    Shooting_Target* place_target() {
        auto* target = SceneRegistry::get().instance_as<Shooting_Target>("Building/Shooting_Target");
        EXPECT_NE(target, nullptr);
        target->set_position({TARGET_X, FLOOR_Y});
        target->in_Mission_Mode = true;
        // All three signals feed one list, so a case tells reports apart by their text, not by the
        // signal that sent them.
        for (Signal<String>* report : {&target->signal_mission_objective_completed, &target->signal_Gunshot_Detected,
                                       &target->signal_Back_Hit})
            report->connect(target, [this](const String& message) { reports_.push_back(message); });
        // Mission mode and the connections are set before the target enters the room, so nothing
        // it emits from then on is missed.
        room_->add_child(target);
        run_frames(1);
        return target;
    }
    bool reported(const String& message) const {
        for (const String& r : reports_)
            if (r == message) return true;
        return false;
    }
    // A shot's noise circle at `at`, switched on for its moment.
    void shot_at(Vector2 at) {
        Gunshots_Alert_Area* circle = Gunshots_Alert_Area::build();
        circle->set_position(at);
        room_->add_child(circle);
        run_frames(1);
        // The circle has had a frame in the room before it is switched on, and then gets three
        // more for listeners to notice it. queue_free is deferred, hence the last frame.
        circle->warning();
        run_frames(3);
        circle->queue_free();
        run_frames(1);
    }
    // Position along the track, relative to the target's own root: 0 is home and -TRACK_LENGTH the
    // far end, to the left.
    static double track_x(Shooting_Target* t) { return t->target_node()->get_position().x; }
    // A missing light node reads as unlit.
    static bool lit(Shooting_Target* t) {
        auto* light = dynamic_cast<CanvasItem*>(t->get_node_or_null("Shooting_Target_Node/Shooting_Target/Light_Sprite"));
        return light && light->is_visible();
    }
    static bool picture_shown(Shooting_Target* t) {
        auto* picture = dynamic_cast<CanvasItem*>(t->get_node_or_null("Shooting_Target_Node/Shooting_Target"));
        return picture && picture->is_visible();
    }
    // Returns the first effect found among the room's direct children, so a case that makes one
    // has to free it before another looks.
    Brick_Wood_Broken* splinters() {
        for (Node* child : room_->get_children())
            if (auto* e = dynamic_cast<Brick_Wood_Broken*>(child)) return e;
        return nullptr;
    }

    std::vector<String> reports_;
};

struct Target_Case {
    const char* name;
    std::function<void(ShootingTargetTest&, Shooting_Target*)> run;
};

// Defined here because it needs the complete Target_Case. An ASSERT that fails inside c.run leaves
// only the lambda, so the target is still freed and cannot hear the next case's shots.
void ShootingTargetTest::play(const Target_Case& c) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    Shooting_Target* target = place_target();
    c.run(*this, target);
    target->queue_free();
    run_frames(1);
}

TEST_F(ShootingTargetTest, ATargetHearsCountsPatrolsAndBreaksAsItsTypeSays) {
    using T = ShootingTargetTest;
    const std::vector<Target_Case> cases = {
        {"a plain target never hears shots or counts back hits",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(1);
             t.run_frames(STAND_UP);
             t.shot_at(target->target_node()->get_global_position() + Vector2{-120, -48});
             EXPECT_FALSE(t.lit(target));
             // A fresh target faces right, so FROM_LEFT is behind it. Type 1 still takes a plain
             // hit, 2 - 1 = 1, and reports nothing.
             target->target_node()->damage(1, {FROM_LEFT, 0});
             EXPECT_EQ(target->target_node()->Health, 1);
             EXPECT_TRUE(t.reports_.empty());
         }},
        {"a back hit of 1 breaks a listening target of 2 at once",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(2);
             t.run_frames(STAND_UP);
             // The same hit as on the plain target, but type 2 treats it as a back hit: it breaks
             // at once instead of keeping 1 health.
             target->target_node()->damage(1, {FROM_LEFT, 0});
             EXPECT_TRUE(t.reported("Shooting_Target_Back_Hit"));
             EXPECT_TRUE(target->target_node()->is_broken());
             EXPECT_EQ(fight_text(target->get_node_or_null("Shooting_Target_Node")), "背刺");
         }},
        {"a hit from the side it faces is a plain hit",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(2);
             target->target_face_left();
             t.run_frames(STAND_UP);
             // Once the target is turned left, FROM_LEFT is its front, so the hit only costs its
             // amount: 2 - 1 = 1.
             target->target_node()->damage(1, {FROM_LEFT, 0});
             EXPECT_EQ(target->target_node()->Health, 1);
             // An amount of 0 still reports a back hit, since the side decides it and not the
             // damage.
             target->target_node()->damage(0, {FROM_RIGHT, 0});
             EXPECT_TRUE(t.reported("Shooting_Target_Back_Hit"));
         }},
        {"showing a standing target does nothing",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(2);
             t.run_frames(STAND_UP);
             // A frontal hit leaves health 1 and the next call asks for another type, so a second
             // show that took effect would change the type or restore the health.
             target->target_node()->damage(1, {FROM_RIGHT, 0});
             target->show_Shooting_Target(1);
             EXPECT_EQ(target->target_node()->Health, 1);
             EXPECT_EQ(target->Shooting_Target_Type, 2);
         }},
        {"a patrol runs to the end, waits 2 s, turns, waits 1 s and runs back",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(2);
             target->start_move();
             EXPECT_TRUE(target->is_Face_Left);
             // By frame 122 the run to the far end is over, so the 2 s wait began at about frame
             // 120.
             t.run_frames(2 * SECOND + 2);
             EXPECT_DOUBLE_EQ(track_x(target), -Shooting_Target::TRACK_LENGTH);
             // This reaches frame 236, just before the turn due at about 240; the 8 frames after
             // it reach 244, just past it.
             t.run_frames(2 * SECOND - 6);
             EXPECT_TRUE(target->is_Face_Left);
             t.run_frames(8);
             EXPECT_FALSE(target->is_Face_Left);
             // Frame 298 is still inside the 1 s wait that ends at about 300. The next 66 frames
             // reach 364, when the target must have left the end.
             t.run_frames(SECOND - 6);
             EXPECT_DOUBLE_EQ(track_x(target), -Shooting_Target::TRACK_LENGTH);
             t.run_frames(SECOND + 6);
             EXPECT_GT(track_x(target), -Shooting_Target::TRACK_LENGTH);
             // Home is compared exactly, so the run back has to end on 0 itself and not merely
             // near it.
             EXPECT_TRUE(t.run_until([&] { return track_x(target) == 0; }, 2 * SECOND));
         }},
        {"a shot halts a patrol where it is, turns it toward the shot and lights it",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(2);
             t.run_frames(STAND_UP);
             target->start_move();
             t.run_frames(SECOND);
             // The shot lies 150 px to the right of a target running left, so turning toward it
             // must clear is_Face_Left.
             t.shot_at(target->target_node()->get_global_position() + Vector2{150, -48});
             const double halted = track_x(target);
             EXPECT_LT(halted, 0);
             EXPECT_GT(halted, -Shooting_Target::TRACK_LENGTH);
             EXPECT_FALSE(target->is_Face_Left);
             EXPECT_TRUE(t.lit(target));
             EXPECT_TRUE(t.reported("Shooting_Target_Gunshot_Detected"));
             // Three more seconds outlast both patrol waits, so an unchanged position means the
             // patrol was halted and not just pausing.
             t.run_frames(3 * SECOND);
             EXPECT_DOUBLE_EQ(track_x(target), halted);
         }},
        {"a reset brings it home first, then in automatic mode it patrols again",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(2);
             target->start_move();
             t.run_frames(SECOND);
             target->stop_target();
             target->Automatic_Mode = true;
             // The target is hidden at once but is still out on the track; it shows itself again
             // only on reaching home.
             target->reset_target();
             EXPECT_FALSE(target->Has_Showed);
             // The wait ends on the very frame the target is home, and by then it must already be
             // shown, moving and facing left.
             ASSERT_TRUE(t.run_until([&] { return track_x(target) == 0; }, 3 * SECOND));
             EXPECT_TRUE(target->Has_Showed);
             EXPECT_TRUE(target->Moving_Mode);
             EXPECT_TRUE(target->is_Face_Left);
             t.run_frames(SECOND + 10);
             EXPECT_LT(track_x(target), 0);
         }},
        {"a break reports in mission mode and splinters 48 px above",
         [](T& t, Shooting_Target* target) {
             target->show_Shooting_Target(1);
             t.run_frames(STAND_UP);
             // A frontal hit of 2 uses up the whole health of 2. The report may come later, so it
             // is awaited for up to a second.
             target->target_node()->damage(2, {FROM_RIGHT, 0});
             ASSERT_TRUE(t.run_until([&] { return t.reported("Shooting_Target_Broken"); }, SECOND));
             EXPECT_FALSE(target->Has_Showed);
             EXPECT_FALSE(t.picture_shown(target));
             Brick_Wood_Broken* effect = t.splinters();
             ASSERT_NE(effect, nullptr);
             // Screen y grows downward, so subtracting 48 gives the point above the node.
             const Vector2 above = target->target_node()->get_global_position() - Vector2{0, 48};
             EXPECT_DOUBLE_EQ(effect->get_global_position().x, above.x);
             EXPECT_DOUBLE_EQ(effect->get_global_position().y, above.y);
             // The effect belongs to the room, so freeing the target would leave it behind.
             effect->queue_free();
         }},
    };
    for (const Target_Case& c : cases) play(c);
}

TEST_F(ShootingTargetTest, TheIndicatorLightLightsAtAShotAndGoesOutAfterItsTimer) {
    auto* lamp = SceneRegistry::get().instance_as<Indicator_Light>("Building/Indicator_Light");
    ASSERT_NE(lamp, nullptr);
    lamp->set_position({TARGET_X, FLOOR_Y});
    room_->add_child(lamp);
    run_frames(1);
    auto* light = static_cast<CanvasItem*>(lamp->get_node("Light"));
    EXPECT_FALSE(light->is_visible());
    shot_at({TARGET_X - 100, FLOOR_Y - 80});
    EXPECT_TRUE(light->is_visible());
    // shot_at already ran 4 frames after the warning, so this stops about 6 frames before the
    // timer ends; the next 12 go about 6 past it.
    run_frames(int(Indicator_Light::LIT_SECONDS * SECOND) - 10);
    EXPECT_TRUE(light->is_visible());
    run_frames(12);
    EXPECT_FALSE(light->is_visible());
}

class ShootingTargetBulletTest : public BulletRoomTest {};

// One real shot at a type 2 target standing at x 400 and facing right; both starting points are
// 300 px away.
struct Bullet_Case {
    const char* name;
    double from_x;
    Vector2 dir;
    bool back_hit;
    int health_left;
};

TEST_F(ShootingTargetBulletTest, ARealBulletCountsFromBehindOnlyFromTheSideTheTargetTurnsAway) {
    const std::vector<Bullet_Case> cases = {
        {"from behind", 100, {1, 0}, true, 0},
        {"from the front", 700, {-1, 0}, false, 1},
    };
    for (const Bullet_Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = SceneRegistry::get().instance_as<Shooting_Target>("Building/Shooting_Target");
        ASSERT_NE(target, nullptr);
        target->set_position({400, FLOOR_Y});
        target->in_Mission_Mode = true;
        // The lambda holds a reference to this local, so the target is freed, and a frame run,
        // before the loop body ends.
        int back_hits = 0;
        target->signal_Back_Hit.connect(target, [&back_hits](const String&) { ++back_hits; });
        room_->add_child(target);
        run_frames(1);
        target->show_Shooting_Target(2);
        run_frames(STAND_UP);
        fire({c.from_x, LANE_Y}, c.dir);
        run_frames(40);
        EXPECT_EQ(back_hits, c.back_hit ? 1 : 0);
        EXPECT_EQ(target->target_node()->Health, c.health_left);
        target->queue_free();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test
