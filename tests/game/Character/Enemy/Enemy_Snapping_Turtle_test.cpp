// The snapping turtle on its real scene: the shell's timing, what the shell
// takes off a blow, feet on the shell, and the motor that never jumps.
#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Visual.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "tests/game/Character/Enemy_Fixture.h"
#include "tests/game/UI/Fight_Text.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;
using Actions = Enemy_Snapping_Turtle::Actions;
// Puts a turtle of the real scene in a small room and checks its shell, its armour against blows,
// trampling and movement. turtle() gives one that has landed, faces right and does not act by
// itself, so each change comes from the test. shut() closes the shell and waits for it, because
// the hide action starts at once while the shell shuts some steps later. gone() removes a turtle
// before the next case uses the same place.
constexpr int NORMAL = 0, MELEE = 3;

class TurtleTest : public EnemyRoomTest {
protected:
    static constexpr const char* TURTLE = "Character/Enemy/Enemy_Snapping_Turtle";
    // Far enough from the player that they do not meet; the trampling test asks for 300 instead.
    static constexpr double FAR_X = 1500;

    // A turtle of the real scene kept asleep on the floor at x, facing right.
    Enemy_Snapping_Turtle* turtle(double x = FAR_X) {
        auto* t = SceneRegistry::get().instance_as<Enemy_Snapping_Turtle>(TURTLE);
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        // Set before add_child, so the turtle is disabled from its first step in the tree.
        t->is_Disabled = true;
        t->set_position({x, FLOOR_Y});
        room_->add_child(t);
        EXPECT_TRUE(run_until([t] { return t->on_Floor; }, 30));
        // It faces its aim on every step.
        t->Aim = t->get_global_position() + Vector2{500, 0};
        t->Direction = 1;
        return t;
    }
    void shut(Enemy_Snapping_Turtle* t) {
        t->turtle_hide();
        // A failed assertion returns from this helper alone, so the calling test goes on.
        ASSERT_TRUE(run_until([t] { return t->in_Turtle_Hide; }, 30));
    }
    void gone(Enemy_Snapping_Turtle* t) {
        t->queue_free();
        // queue_free waits for the end of a step, so one is run to make the turtle really leave.
        run_frames(1);
    }
    static std::vector<CanvasItem*> shell_hidden_parts(Enemy_Snapping_Turtle* t) {
        std::vector<CanvasItem*> out;
        // The gun is held by id and has to be looked up. A part that is missing or cannot be drawn
        // becomes null in the list, and expect_parts_shown reports it.
        for (Node* n : {static_cast<Node*>(t->HandSprite), static_cast<Node*>(t->Helmet_Position),
                        dynamic_cast<Node*>(object_from_id(t->Gun))})
            out.push_back(dynamic_cast<CanvasItem*>(n));
        return out;
    }
    static void expect_parts_shown(Enemy_Snapping_Turtle* t, bool shown) {
        for (CanvasItem* part : shell_hidden_parts(t)) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->is_visible(), shown) << part->get_name();
        }
    }
    static bool blinking(Enemy_Snapping_Turtle* t) {
        return t->get_node_as<AnimationPlayer>("Blink_AnimationPlayer")->get_current_animation() == "blink";
    }
    static String fight_text(Enemy_Snapping_Turtle* t) { return test::fight_text(t); }
    static String motion(Enemy_Snapping_Turtle* t) {
        return t->get_node_as<AnimationPlayer>("AnimationPlayer")->get_current_animation();
    }
};

TEST_F(TurtleTest, TheSceneHasTheCataloguesHealthAndTheRatsTreeWithTheShellWhereTheRatFlees) {
    // This turtle is spawned by the recipe and not by turtle(), so it is not disabled here and its
    // tree can answer fear.
    Spawned_Enemy made = spawn_enemy(TURTLE, 0, Array(), Array(), {FAR_X, FLOOR_Y}, Enemy_Entry::At_Once);
    auto* t = dynamic_cast<Enemy_Snapping_Turtle*>(made.enemy);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Health, GameData::get()->Enemy_Snapping_Turtle.get("HP", 0).as_int());
    EXPECT_EQ(t->Current_Health, t->Health);
    Character_Enemy* r = rat(-FAR_X);
    std::vector<String> expected, got;
    // The rat's children are taken in order with the one name swapped, so the test also fails if a
    // branch is added to one tree or moved.
    for (Node* n : r->get_node("AI/Selector")->get_children())
        expected.push_back(n->get_name() == "Escape" ? String("Turtle_Hide") : n->get_name());
    for (Node* n : t->get_node("AI/Selector")->get_children()) got.push_back(n->get_name());
    EXPECT_EQ(got, expected);
    EXPECT_NE(t->get_node_or_null("AI/Selector/Turtle_Hide/Timer"), nullptr);
    // Its tree answers enough fear with the shell.
    run_frames(2);
    // Fear rises by 1 a call, so this many calls bring it from zero to the maximum.
    for (int i = 0; i < t->Max_Fear_Level; ++i) t->increase_feal(1);
    EXPECT_TRUE(run_until([t] { return t->Current_Action == Actions::in_Turtle_Hide; }, 10));
}

TEST_F(TurtleTest, TheShellShutsAThirdOfASecondAfterHidingAndTheSightComesBackHalfASecondAfterLeaving) {
    Enemy_Snapping_Turtle* t = turtle();
    ASSERT_NE(t, nullptr);
    int hides = 0, exits = 0;
    t->signal_turtle_hide.connect([&] { ++hides; });
    t->signal_exit_turtle_hide.connect([&] { ++exits; });
    // A walk is begun first, so that the Stay checked below is the work of hiding.
    t->move_left();
    t->turtle_hide();
    // There are two states: the action changes at once, while in_Turtle_Hide becomes true when the
    // shell has shut.
    EXPECT_EQ(t->Current_Action, Actions::in_Turtle_Hide);
    EXPECT_FALSE(t->in_Turtle_Hide);
    EXPECT_EQ(t->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
    EXPECT_TRUE(t->Visual->is_Disabled);
    EXPECT_TRUE(t->can_Push);
    expect_parts_shown(t, false);
    EXPECT_TRUE(log().contains(cat(t->get_name(), " 缩进龟壳")));
    t->turtle_hide();
    t->exit_turtle_hide();  // not shut yet: nothing to leave
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(exits, 0);
    // The shell is still open after 16 steps and must be shut within 4 more; a third of a second
    // is 20 steps at 60 a second.
    run_frames(16);
    EXPECT_FALSE(t->in_Turtle_Hide);
    ASSERT_TRUE(run_until([t] { return t->in_Turtle_Hide; }, 4));
    EXPECT_DOUBLE_EQ(t->Friction_strength, Enemy_Snapping_Turtle::SHELL_FRICTION);
    EXPECT_EQ(motion(t), "Hide");

    t->exit_turtle_hide();
    // The second call finds the turtle already out, so the signal count stays at 1.
    t->exit_turtle_hide();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(t->Current_Action, Actions::Normal);
    EXPECT_FALSE(t->in_Turtle_Hide);
    EXPECT_DOUBLE_EQ(t->Friction_strength, Character_basics::NORMAL_FRICTION);
    EXPECT_TRUE(log().contains(cat(t->get_name(), " 从龟壳里出来")));
    // Sight, hidden parts and pushing come back later than the action. They are unchanged after 27
    // steps and must return within 5 more, around the 30 of half a second.
    run_frames(27);
    EXPECT_TRUE(t->Visual->is_Disabled);
    EXPECT_TRUE(t->can_Push);
    ASSERT_TRUE(run_until([t] { return !t->Visual->is_Disabled; }, 5));
    expect_parts_shown(t, true);
    EXPECT_FALSE(t->can_Push);
}

// A blow travelling right comes from behind a turtle that faces right.
TEST_F(TurtleTest, TheShellTakesTwoOffABlowFromBehindOrOnTheShutShellAndEveryHitFrightensAndPushes) {
    // Expected health counts down from 4. Power 3 from behind loses 3 - 2 = 1 and leaves 3; power
    // 1 is fully absorbed and does not heal. From behind on a shut shell the 2 is still taken off
    // once, so power 3 again leaves 3, not 4.
    const struct {
        const char* what;
        int power;
        Vector2 dir;
        int type;
        bool shut, burning, armour;
        int health_after, armour_loss;
        bool shut_after;
    } rows[] = {
        {"power 1 from behind", 1, {1, 0}, NORMAL, false, false, false, 4, 0, false},
        {"power 3 from behind", 3, {1, 0}, NORMAL, false, false, false, 3, 0, false},
        {"power 2 from the front, shut", 2, {-1, 0}, NORMAL, true, false, false, 4, 0, true},
        {"power 2 from the front, open", 2, {-1, 0}, NORMAL, false, false, false, 2, 0, false},
        {"power 3 from behind, shut: the shell counts once", 3, {1, 0}, NORMAL, true, false, false, 3, 0, true},
        {"burning, shut: it comes out", 2, {-1, 0}, NORMAL, true, true, false, 4, 0, false},
        {"melee 4 on armour", 4, {-1, 0}, MELEE, false, false, true, 4, 1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row has a fresh turtle, so no health, fear or armour carries over.
        Enemy_Snapping_Turtle* t = turtle();
        ASSERT_NE(t, nullptr);
        if (r.armour) {
            ASSERT_TRUE(t->Equip_Manager->equip_prop("W10"));
        }
        // The helmet stays null in rows without armour, which skips the armour check below.
        auto* helmet = r.armour ? dynamic_cast<Equipment_Basic*>(t->Equip_Manager->first_armour_on_head()) : nullptr;
        const int armour_before = helmet ? helmet->Prop_HP : 0;
        if (r.shut) shut(t);
        // Burning is set after the shell has shut, so it is the blow that brings the turtle out.
        if (r.burning) object_cast<Temperature_System>(t->Temperature_System)->is_Burning = true;
        // The table's words front and behind hold only while the turtle faces right.
        ASSERT_EQ(t->Direction, 1);
        const int fear = t->Current_Fear_Level;
        t->hurt(r.power, r.dir, r.type, 1);
        EXPECT_EQ(t->Current_Health, r.health_after);
        // It blinks when health was lost, so an absorbed blow shows nothing.
        EXPECT_EQ(blinking(t), r.health_after < 4);
        EXPECT_EQ(fight_text(t), String());
        // Fear rises by one for each blow, even one that took no health.
        EXPECT_EQ(t->Current_Fear_Level, fear + 1);
        EXPECT_GT(t->Force.length(), 0);
        EXPECT_EQ(t->in_Turtle_Hide, r.shut_after);
        if (helmet) {
            EXPECT_EQ(armour_before - helmet->Prop_HP, r.armour_loss);
        }
        EXPECT_TRUE(t->in_Stiff);
        // The stiffness lasts until the next step, so it is read both before and after one.
        run_frames(1);
        EXPECT_FALSE(t->in_Stiff);
        gone(t);
    }
}

// The player drops onto the turtle from above.
TEST_F(TurtleTest, FeetOnTheShutShellAreHurtAndOnTheOpenTurtleTrampleIt) {
    for (bool shut_first : {true, false}) {
        SCOPED_TRACE(shut_first ? "shut" : "open");
        Enemy_Snapping_Turtle* t = turtle(300);
        ASSERT_NE(t, nullptr);
        if (shut_first) shut(t);
        int dazes = 0;
        t->signal_get_dizzy.connect([&](double) { ++dazes; });
        const int player_health = player_->Current_Health;
        // The feet start 40 above the top of a body standing on the floor, so the player falls
        // onto the turtle.
        player_->set_global_position({300, FLOOR_Y - Character_Enemy::BODY_SIZE.y - 40});
        ASSERT_TRUE(run_until([t] { return t->in_Trampled; }, 60));
        EXPECT_TRUE(player_->in_Trample_Jump);
        // The shell decides who pays: shut, the player loses 1 and the turtle nothing; open, the
        // turtle loses 1 and is dazed once. The player bounces either way.
        EXPECT_EQ(player_->Current_Health, shut_first ? player_health - 1 : player_health);
        EXPECT_EQ(t->Current_Health, shut_first ? t->Health : t->Health - 1);
        EXPECT_EQ(dazes, shut_first ? 0 : 1);
        ASSERT_TRUE(run_until([t] { return !t->in_Trampled; }, 60));
        // The player is moved away before the turtle goes, and the 30 steps after that let things
        // settle before the second round.
        player_->set_global_position({0, FLOOR_Y});
        gone(t);
        run_frames(30);
    }
}

TEST_F(TurtleTest, ItNeverJumpsAndInTheAirAnUpIntentOnlyTellsThatItWasTried) {
    Enemy_Snapping_Turtle* t = turtle();
    ASSERT_NE(t, nullptr);
    int tries = 0, jumps = 0;
    t->signal_try_to_jump.connect([&] { ++tries; });
    t->signal_real_jump.connect([&] { ++jumps; });
    const double y = t->get_global_position().y;
    t->jump();
    t->move_left();
    run_frames(20);
    EXPECT_TRUE(t->on_Floor);
    // After 20 steps with both intents the turtle has run left but kept its height, and on the
    // floor not even a try is signalled.
    EXPECT_NEAR(t->get_global_position().y, y, 0.5);
    EXPECT_LT(t->Velocity.x, 0);
    EXPECT_EQ(motion(t), "Run");
    EXPECT_EQ(tries, 0);

    // Nothing has ended the up intent from before, so it is still held when the turtle is lifted
    // into the air.
    t->set_global_position({FAR_X, y - 300});
    run_frames(3);
    EXPECT_FALSE(t->on_Floor);
    // Positive y is downwards, so the turtle falls although it is trying to go up.
    EXPECT_GT(t->Velocity.y, 0);
    EXPECT_EQ(motion(t), "Fall");
    EXPECT_GT(tries, 0);
    EXPECT_EQ(jumps, 0);
}

TEST_F(TurtleTest, OnALadderADownIntentDropsThroughTheTopAndOffTheFloorItClimbs) {
    Enemy_Snapping_Turtle* t = turtle();
    ASSERT_NE(t, nullptr);
    // Off a ladder a down intent is not heard, even over a ladder's top.
    t->On_Ladder_Top = true;
    t->go_down();
    run_frames(2);
    EXPECT_TRUE(t->get_collision_mask_bit(L::LADDER_TOP));
    t->enter_on_ladder();
    // The bit is set again by hand, so that its loss in the next step comes from the down intent
    // still held from above.
    t->set_collision_mask_bit(L::LADDER_TOP, true);
    run_frames(1);
    EXPECT_FALSE(t->get_collision_mask_bit(L::LADDER_TOP));

    const double y = t->get_global_position().y - 300;
    // The down intent is dropped before the turtle is moved up, or it would climb down at once.
    t->stay_Vertical();
    t->set_global_position({FAR_X, y});
    // The first step still reads the floor it stood on; then no intent holds it.
    run_frames(2);
    EXPECT_DOUBLE_EQ(t->Velocity.y, 0);
    t->jump();
    run_frames(1);
    // The climb starts with 30 in one step. At that rate 350 is reached in the twelfth step, so 20
    // more steps show the upper limit.
    EXPECT_DOUBLE_EQ(t->Velocity.y, -30);
    run_frames(20);
    EXPECT_DOUBLE_EQ(t->Velocity.y, -350);
    t->stay_Vertical();
    run_frames(1);
    const double held = t->get_global_position().y;
    // With no intent it hangs on the ladder: ten steps must not move it at all.
    run_frames(10);
    EXPECT_DOUBLE_EQ(t->Velocity.y, 0);
    EXPECT_DOUBLE_EQ(t->get_global_position().y, held);
    t->go_down();
    run_frames(20);
    // The limit going down is 300, lower than the 350 going up.
    EXPECT_DOUBLE_EQ(t->Velocity.y, 300);
}

}  // namespace
}  // namespace ff::game::test
