// The small senses through the real scenes: a night detection area over a
// hidden player, the ladder feelers' four signals, a chick's wall rays, and
// the mobile trigger on the weapon system's aiming line.
#include "engine/physics/RayCast.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Invisible_Enemy_Detect_Area.h"
#include "game/Character/Ladder_Test.h"
#include "game/Character/Mobile_Auto_Shoot.h"
#include "game/Character/Wall_Detecter.h"
#include "game/Maps/Global.h"
#include "game/Prop/Ladder.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Character/Chick_Fixture.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;

class SensesTest : public ChickTest {
protected:
    // Both the shown and the hidden player layer are asked for, so a player who is revealed inside
    // the area still counts as being in it. At x = 600 the area, 120 wide, is far from a player at
    // 0.
    Invisible_Enemy_Detect_Area* detection_area(double x) {
        auto* area =
            Invisible_Enemy_Detect_Area::build({120, 200}, L::bit(L::PLAYER) | L::bit(L::HIDDEN_PLAYER));
        area->set_position({x, FLOOR_Y - 100});
        room_->add_child(area);
        return area;
    }
    // Night, and the player hidden in the dark.
    void hidden_at_night() {
        global().is_Night = true;
        player_->set_invisible_state();
        ASSERT_TRUE(player_->is_Invisible);
    }
};

TEST_F(SensesTest, ANightDetectionAreaShowsTheHiddenOnEnteringAndHidesThemOnLeavingOnceExposureEnds) {
    hidden_at_night();
    Invisible_Enemy_Detect_Area* area = detection_area(600);
    run_frames(2);
    EXPECT_TRUE(player_->is_Invisible) << "far from the light";
    area->set_position({0, FLOOR_Y - 100});
    run_frames(2);
    EXPECT_FALSE(player_->is_Invisible);
    // The player counts the areas it stands in. While the count is above 0 it stays shown,
    // whatever its exposure time says.
    EXPECT_EQ(player_->Invisible_Detect_Area_Num, 1);
    area->set_position({600, FLOOR_Y - 100});
    run_frames(2);
    EXPECT_EQ(player_->Invisible_Detect_Area_Num, 0);
    EXPECT_FALSE(player_->is_Invisible) << "its exposure time still runs";
    // Invisible_Show_Time is in seconds, so times 60 gives frames; two more cover rounding down
    // and the step in which the state changes.
    run_frames(int(player_->Invisible_Show_Time * 60) + 2);
    EXPECT_TRUE(player_->is_Invisible);

    // Exposure over while inside: leaving hides at once.
    area->set_position({0, FLOOR_Y - 100});
    // The exposure time runs out while the area still covers the player. Nothing but the area
    // keeps it shown now, so two frames after leaving are enough to hide it.
    run_frames(int(player_->Invisible_Show_Time * 60) + 2);
    EXPECT_FALSE(player_->is_Invisible);
    area->set_position({600, FLOOR_Y - 100});
    run_frames(2);
    EXPECT_TRUE(player_->is_Invisible);
}

TEST_F(SensesTest, TheLadderFeelersEmitTheirFourSignalsWithTheLadderMet) {
    auto* ladders = dynamic_cast<Ladder_Test*>(player_->get_node_or_null("Ladder_Test"));
    ASSERT_NE(ladders, nullptr);
    // Name and node are stored together in order of arrival, so the final comparison checks the
    // sequence, the count and which ladder was passed.
    std::vector<std::pair<String, Node*>> heard;
    ladders->signal_ladder_in.connect([&](Node* n) { heard.emplace_back("ladder_in", n); });
    ladders->signal_ladder_out.connect([&](Node* n) { heard.emplace_back("ladder_out", n); });
    ladders->signal_ladder_top_in.connect([&](Node* n) { heard.emplace_back("ladder_top_in", n); });
    ladders->signal_ladder_top_out.connect([&](Node* n) { heard.emplace_back("ladder_top_out", n); });
    std::vector<std::pair<String, Node*>> expected;
    // A ladder reaches the upper feeler; a top lies under the feet.
    struct Rung {
        const char* group;
        Vector2 size, centre;
        const char* name;
    };
    // The first area is 300 tall around FLOOR_Y - 150 and so runs from the floor up past the
    // player; the second is 6 tall around FLOOR_Y - 3 and covers just the strip at the feet.
    for (const Rung& r : {Rung{"Ladder", {30, 300}, {0, FLOOR_Y - 150}, "ladder"},
                          Rung{"Ladder_Top", {60, 6}, {0, FLOOR_Y - 3}, "ladder_top"}}) {
        auto* ladder = room_->add_new<Area>(r.group);
        ladder->add_to_group(r.group);
        // Both areas use the same layer, so the layer cannot tell a ladder from a ladder top.
        ladder->set_collision_layer(L::bit(L::LADDER_TOP));
        ladder->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(r.size));
        ladder->set_position(r.centre);
        run_frames(2);
        // Moving 900 aside raises the leaving signal and also clears the feelers before the next
        // area is made.
        ladder->set_position(r.centre + Vector2(900, 0));
        run_frames(2);
        expected.emplace_back(String(r.name) + "_in", ladder);
        expected.emplace_back(String(r.name) + "_out", ladder);
    }
    EXPECT_EQ(heard, expected);
}

// The real ladder stands on the layer the feelers meet; its top strip reports
// the ladder, whose markers the climbers read.
TEST_F(SensesTest, TheFeelersMeetARealLadderBesideThemAndItsTopUnderTheFeet) {
    auto* ladders = dynamic_cast<Ladder_Test*>(player_->get_node_or_null("Ladder_Test"));
    ASSERT_NE(ladders, nullptr);
    std::vector<std::pair<String, Node*>> heard;
    ladders->signal_ladder_in.connect([&](Node* n) { heard.emplace_back("ladder_in", n); });
    ladders->signal_ladder_top_in.connect([&](Node* n) { heard.emplace_back("ladder_top_in", n); });
    auto* ladder = dynamic_cast<Ladder*>(SceneRegistry::get().instance("Prop/Ladder"));
    ASSERT_NE(ladder, nullptr);
    // Set before add_child, so the height is in place when the ladder enters the tree.
    ladder->Ladder_Height = 3;
    // Standing on the floor around the player.
    ladder->set_position({0, FLOOR_Y - Ladder::PIECE * 2 - Ladder::FOOT_OFFSET});
    room_->add_child(ladder);
    run_frames(2);
    // An exact match: the ladder beside the player must raise one entry and no top entry. Its
    // upper end is well above the feet.
    EXPECT_EQ(heard, (std::vector<std::pair<String, Node*>>{{"ladder_in", ladder}}));
    EXPECT_EQ(player_->Current_Ladder, ladder->get_instance_id());
    // Going down from the floor the player stands on.
    heard.clear();
    // The ladder is first taken away for two frames, so that the next placement is a fresh entry.
    // The leaving signals are not connected in this test and leave heard empty.
    ladder->set_position({900, FLOOR_Y});
    run_frames(2);
    // Y grows downward, so this origin lies half a piece below the floor, which brings the top
    // strip to the player's feet.
    ladder->set_position({0, FLOOR_Y + Ladder::PIECE / 2});
    run_frames(2);
    EXPECT_EQ(heard, (std::vector<std::pair<String, Node*>>{{"ladder_top_in", ladder}}));
    EXPECT_TRUE(player_->On_Ladder_Top);
}

TEST_F(SensesTest, AChicksWallFlagsFollowItsRaysEachStep) {
    const double x = -400;
    Character_Chick* chick = still_chick("Chick", x);
    Wall_Detecter* walls = chick->Wall_Detecter;
    ASSERT_NE(walls, nullptr);
    EXPECT_FALSE(walls->is_on_Right_Wall);
    // The block is 20 wide with its centre 22 to the right, so its near face is 22 - 10 = 12 from
    // the chick. The later move to x - 22 mirrors that on the left.
    StaticBody* right = add_block("Right_Wall", {x + 22, FLOOR_Y - 60}, {20, 120});
    run_frames(2);
    EXPECT_TRUE(walls->is_on_Right_Wall);
    EXPECT_FALSE(walls->is_on_Left_Wall);
    right->set_position({x - 22, FLOOR_Y - 60});
    run_frames(2);
    EXPECT_FALSE(walls->is_on_Right_Wall);
    EXPECT_TRUE(walls->is_on_Left_Wall);
}

TEST_F(SensesTest, MobileAutoFireShootsEveryStepAnEnemyIsInTheAimingLineAndReleasesOnceWhenItLeaves) {
    auto* weapons = dynamic_cast<WeaponSystem*>(player_->get_node_or_null("WeaponSystem"));
    ASSERT_NE(weapons, nullptr);
    auto* trigger = dynamic_cast<Mobile_Auto_Shoot*>(weapons->get_node_or_null("Mobile_Auto_Shoot"));
    ASSERT_NE(trigger, nullptr);
    int shots = 0, releases = 0;
    player_->signal_shoot.connect([&] { ++shots; });
    player_->signal_shoot_released.connect([&] { ++releases; });
    player_->Mouse_Aim = false;
    // The aim points right and the ray is made 500 long, so a foe at 300 is in it, while at -900
    // it is behind the player.
    player_->Controller_Aim = {1, 0};
    weapons->Enemy_Test->cast_to = {500, 0};
    auto* foe = Character_Enemy::build_into(new Character_Enemy(), "Foe");
    foe->Has_Weapon_System = false;
    foe->set_position({300, FLOOR_Y});
    room_->add_child(foe);
    run_frames(5);
    EXPECT_EQ(shots, 0) << "the toggle is off";

    player_->Mobile_Shoot = true;
    run_frames(10);
    // Ten steps may give nine shots, because the ray may need one step before it reports the foe.
    EXPECT_GE(shots, 9);
    EXPECT_TRUE(trigger->in_Shooting);
    const int before = shots;
    run_frames(1);
    EXPECT_EQ(shots, before + 1) << "every step";
    EXPECT_EQ(releases, 0);
    foe->set_position({-900, FLOOR_Y});
    run_frames(10);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(trigger->in_Shooting);
    // One shot came in the single step above and one more after the foe was moved, as the trigger
    // still acts once on the earlier ray result. Then the single release follows.
    EXPECT_EQ(shots, before + 2) << "at most the step the enemy left";
}

}  // namespace
}  // namespace ff::game::test
