// The teaching mission's adjutant in the player's small room: its table, its
// following and moving, its magazines on dry fire and its talk tip.
#include "engine/io/TranslationServer.h"
#include "engine/render/View.h"
#include "engine/ui/Label.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Teach_Mission/Baseball_M.h"
#include "game/Prop/Pickable_Props/Magazine.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Dialogue_Options_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Character/Chick_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"
#include "tests/support/SdlEvents.h"

#include <cmath>

namespace ff::game::test {

// Runs a real adjutant scene beside the player and checks it through its public fields, its speech
// bubble and the nodes it adds to the room. add_adjutant puts one on the floor and waits for it to
// settle, so a test starts from a standing body. Tests then give a command or emit a signal and
// step frames, because movement, physics and speech only advance with frames. The pointer helper
// feeds input in, while the bubble and magazine helpers read back what those frames produced. The
// squad chain is shared between player, adjutant and chicks, so the order of joins and leaves
// inside a test matters.
class AdjutantTest : public ChickTest {
protected:
    ChickAdjutant* add_adjutant(double x) {
        auto* a = SceneRegistry::get().instance_as<ChickAdjutant>("Character/NPC/ChickAdjutant");
        a->set_position({x, FLOOR_Y});
        room_->add_child(a);
        // Touching the floor is not enough: the landing starts a jump cooldown, and a test that
        // began during it would not begin from rest.
        run_until([a] { return a->on_Floor && !a->in_jump_Cooldown; }, 60);
        return a;
    }
    // The pointer over world x, at the player's height.
    void point_at(double x) {
        // The event carries window pixels, so the world point goes through the current view first.
        // The casts cut off fractions, which is one reason Aim is later compared with a tolerance.
        const Vector2 at = world_to_screen(*root()->get_tree(), {x, FLOOR_Y - 20});
        ff::test::push_mouse_motion(int(at.x), int(at.y));
        run_frames(1);
    }
    String bubble_text(ChickAdjutant* a) {
        auto* label = dynamic_cast<Label*>(a->Dialogue_System->get_node_or_null("Dialog_Box/Label"));
        // A hidden box reads as empty whatever its label still holds, so "" means that nothing is
        // being said on screen.
        return label && a->Dialogue_System->get_node_as<CanvasItem>("Dialog_Box")->is_visible() ? label->get_text()
                                                                                              : String();
    }
    int magazines() const {
        int n = 0;
        // Only direct children of the room count, so this relies on the adjutant dropping its
        // magazines into the room and not under itself.
        for (Node* child : room_->get_children()) n += dynamic_cast<Magazine*>(child) != nullptr;
        return n;
    }
};

TEST_F(AdjutantTest, TheTableHasTheLessonParagraphsEveryLineTranslatedAndAMissingLineIsEmpty) {
    ChickAdjutant* a = add_adjutant(300);
    const struct {
        const char* theme;
        // Each number is the line count of one paragraph. Training has four paragraphs of 10, 6, 5
        // and 3 lines, so its last valid paragraph is 3 and the last line of paragraph 0 is 9.
        std::vector<int> lines;
    } themes[] = {{"Greeting", {4}}, {"Before_Training", {5}}, {"Training", {10, 6, 5, 3}}, {"After_Training", {4}}};
    for (const auto& t : themes) {
        SCOPED_TRACE(t.theme);
        const Array paragraphs = a->Dialogue_Map.get(Variant(t.theme)).as_array();
        ASSERT_EQ(paragraphs.size(), int64_t(t.lines.size()));
        for (int g = 0; g < int(t.lines.size()); ++g) {
            EXPECT_EQ(paragraphs[g].as_dictionary().size(), t.lines[g]) << g;
            for (int i = 0; i < t.lines[g]; ++i) {
                const String key = a->line_key(t.theme, g, i);
                // A key without a translation comes back unchanged, so a result that differs from
                // the key shows that the line has a text.
                EXPECT_NE(TranslationServer::get().tr(key), key) << key;
            }
        }
    }
    EXPECT_EQ(a->line_key("Training", 3, 2), "K_CA_Training_05_2_ChickAdjutant");
    EXPECT_EQ(a->line_key("Before_Training", 0, 0), "K_CA_Training_01_0_DizarorUzez");
    EXPECT_EQ(a->line_key("Before_Training", 0, 1), "K_CA_Training_01_1_ChickAdjutant");
    log().clear();
    // Four ways to miss: one line past the ten, one paragraph past the four, a negative paragraph
    // and an unknown theme. Each must give an empty key and one log entry, hence the count of 4 on
    // the log cleared just before.
    for (auto [theme, g, i] : {std::tuple{"Training", 0, 10}, {"Training", 4, 0}, {"Training", -1, 0}, {"Nope", 0, 0}}) {
        EXPECT_EQ(a->line_key(theme, g, i), "") << theme << g << i;
    }
    EXPECT_EQ(log().count("小鸡副官没有台词"), 4);
}

// Between 60 and 70 px from the commander it keeps what it was doing.
TEST_F(AdjutantTest, SixtyFivePixelsAwayAWalkerKeepsWalkingAndAStanderKeepsStanding) {
    // From 200 it starts beyond the walking distance and heads left; from 30 it is already near
    // enough to stand. Both are then moved to 65, so only what they were doing before can explain
    // a different result.
    const struct {
        const char* what;
        double from;
        Character_basics::Dir_H_Map doing;
    } rows[] = {{"walking", 200, Character_basics::Dir_H_Map::Left}, {"standing", 30, Character_basics::Dir_H_Map::Stay}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ChickAdjutant* a = add_adjutant(row.from);
        a->enter_Follow_state(player_);
        run_frames(2);
        ASSERT_EQ(a->Move_Dir_H, row.doing);
        a->set_global_position({65, FLOOR_Y});
        run_frames(1);
        EXPECT_EQ(a->Move_Dir_H, row.doing);
        // Leaving the squad before being freed keeps the chain clean for the next row, and the
        // extra frame lets the queued free happen.
        a->quit_Follow_state();
        a->queue_free();
        run_frames(1);
    }
}

TEST_F(AdjutantTest, ItJoinsAtTheFrontSoTheFirstChickFollowsItAndLeavingClosesTheChain) {
    Character_Chick* chick = still_chick("A", 300);
    join(chick);
    ChickAdjutant* a = add_adjutant(-300);
    std::vector<std::pair<String, String>> shown;
    // The notice's middle argument is ignored; only its key and colour are compared.
    player_->signal_UI_display_notification.connect(
        [&](String key, String, String colour) { shown.emplace_back(key, colour); });
    a->enter_Follow_state(player_);
    // The chick joined first, yet the adjutant must come before it. The chain then reads player,
    // adjutant, chick, and the checks below follow it in both directions, since each link is
    // stored on both of its ends.
    ASSERT_EQ(squad(), (std::vector<ObjectId>{a->get_instance_id(), chick->get_instance_id()}));
    EXPECT_EQ(a->state, ChickAdjutant::FOLLOW);
    EXPECT_EQ(a->FollowTarget, player_->get_instance_id());
    EXPECT_EQ(a->Num, 0);
    EXPECT_EQ(chick->FollowTarget, a->get_instance_id());
    EXPECT_EQ(chick->Follow_Num, 1);
    EXPECT_EQ(a->Follower, chick->get_instance_id());
    EXPECT_EQ(player_->Follower, a->get_instance_id());
    using Shown = std::vector<std::pair<String, String>>;
    EXPECT_EQ(shown, (Shown{{"K_Adjutant_Joins_Squad", "Yellow"}}));
    EXPECT_NE(playing(a->Audio_System->Voice_Audio).find("Chick_Voice"), std::string::npos);

    // The player's jump order goes down the chain, but the adjutant must not take it up.
    player_->follower_jump();
    EXPECT_EQ(a->Move_Dir_V, Character_basics::Dir_V_Map::Stay);

    a->quit_Follow_state();
    EXPECT_EQ(squad(), std::vector<ObjectId>{chick->get_instance_id()});
    EXPECT_EQ(chick->FollowTarget, player_->get_instance_id());
    EXPECT_EQ(a->state, ChickAdjutant::PATROL);
    EXPECT_FALSE(a->isFollow);
    // A second leave with no squad to leave must be silent: the list below still ends with a
    // single leaving notice.
    a->quit_Follow_state();
    EXPECT_EQ(shown, (Shown{{"K_Adjutant_Joins_Squad", "Yellow"}, {"K_Adjutant_Leaves_Squad", "White"}}));
}

TEST_F(AdjutantTest, WhileFollowingItFacesThePointersSideEvenWalkingTheOtherWay) {
    ChickAdjutant* a = add_adjutant(-300);
    a->enter_Follow_state(player_);
    // The pointer is left of the adjutant while its commander is to the right, so walking
    // direction and facing disagree. The talk position and the interaction area must mirror with
    // the facing, not with the walk.
    point_at(-600);
    run_frames(2);
    EXPECT_EQ(a->Move_Dir_H, Character_basics::Dir_H_Map::Right);
    EXPECT_FALSE(a->is_face_to_right);
    EXPECT_DOUBLE_EQ(a->get_node_as<Node2D>("ConversationPosition")->get_position().x, -NPC_basic::CONVERSATION_X);
    EXPECT_DOUBLE_EQ(a->get_node_as<Node2D>("Interaction_Area")->get_scale().x, -1);
    point_at(600);
    run_frames(1);
    EXPECT_TRUE(a->is_face_to_right);
    EXPECT_DOUBLE_EQ(a->get_node_as<Node2D>("ConversationPosition")->get_position().x, NPC_basic::CONVERSATION_X);
    EXPECT_DOUBLE_EQ(a->get_node_as<Node2D>("Interaction_Area")->get_scale().x, 1);
    EXPECT_NEAR(a->Aim.x, 600, 1);
}

TEST_F(AdjutantTest, AMoveStopsDeadWithinFivePixelsAndReturnsToPatrol) {
    const struct {
        // An offset of 3 already lies within the arrival distance, so one frame must do; 250 px
        // has to be walked and gets two seconds.
        double offset;
        int frames;  // at most, to arrive
    } rows[] = {{3, 1}, {-3, 1}, {250, 120}, {-250, 120}};
    ChickAdjutant* a = add_adjutant(0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.offset);
        // A shove it is still carrying is dropped on arrival too.
        a->Force = {row.offset > 0 ? 40.0 : -40.0, 0};
        // The same adjutant serves all rows, so each target is measured from where the previous
        // move ended.
        const double target = a->get_global_position().x + row.offset;
        // The target hangs 300 px above the floor, which it can never reach on foot. Arrival must
        // therefore be judged by x alone.
        a->move_to_position({target, FLOOR_Y - 300});
        EXPECT_EQ(a->state, ChickAdjutant::MOVE);
        ASSERT_TRUE(run_until([a] { return a->has_Arrived; }, row.frames));
        EXPECT_EQ(a->state, ChickAdjutant::PATROL);
        EXPECT_DOUBLE_EQ(a->Velocity.x, 0);
        EXPECT_DOUBLE_EQ(a->Force.x, 0);
        EXPECT_LE(std::abs(a->get_global_position().x - target), ChickAdjutant::ARRIVE_X);
        // A step it need not walk leaves it facing as it was.
        if (std::abs(row.offset) > ChickAdjutant::ARRIVE_X) {
            EXPECT_EQ(a->is_face_to_right, row.offset > 0);
        }
        // Ten more frames show that it stays where it stopped and does not slide on.
        run_frames(10);
        EXPECT_LE(std::abs(a->get_global_position().x - target), ChickAdjutant::ARRIVE_X);
    }
}

TEST_F(AdjutantTest, EachDryPullDropsAMagazineUpwardAndTheNewestRemarkOutlastsTheOlder) {
    ChickAdjutant* a = add_adjutant(200);
    auto* gun = dynamic_cast<WeaponSystem*>(player_->get_node_or_null("WeaponSystem"));
    ASSERT_NE(gun, nullptr);
    // The test makes this connection itself, so a dry pull reaches the adjutant without any
    // mission running.
    gun->signal_ammo_out.connect(a, &ChickAdjutant::detect_player_ammo);
    const std::set<String> remarks{"K_CA_Ammo_1_ChickAdjutant", "K_CA_Ammo_2_ChickAdjutant"};
    std::set<String> heard;
    for (int pull = 0; pull < 5; ++pull) {
        gun->signal_ammo_out.emit();
        run_frames(1);
        EXPECT_EQ(magazines(), pull + 1);
        EXPECT_TRUE(remarks.count(bubble_text(a))) << bubble_text(a);
        heard.insert(bubble_text(a));
        // With the frame above, pulls are 61 frames apart, so a new remark begins while the 180
        // frames of the previous one are still running.
        run_frames(60);
    }
    EXPECT_EQ(heard, remarks);
    for (Node* child : room_->get_children()) {
        if (auto* magazine = dynamic_cast<Magazine*>(child)) {
            EXPECT_LT(magazine->get_global_position().y, FLOOR_Y);
        }
    }
    // The last pull was a second ago: its 3 s run on past the older ones'.
    run_frames(90);
    // About 150 frames after the last pull the pull before it has passed its 180, so an old timer
    // that closed the bubble would show here. Sixty frames later the last remark has run out as
    // well.
    EXPECT_FALSE(bubble_text(a).empty());
    run_frames(60);
    EXPECT_TRUE(bubble_text(a).empty());
}

TEST_F(AdjutantTest, TheFreshMagazineStartsAboveTheAdjutantRising) {
    ChickAdjutant* a = add_adjutant(200);
    a->detect_player_ammo();
    run_frames(1);
    Magazine* magazine = nullptr;
    for (Node* child : room_->get_children())
        if (auto* m = dynamic_cast<Magazine*>(child)) magazine = m;
    ASSERT_NE(magazine, nullptr);
    // y grows downward, so smaller is higher. The 1 px of slack covers the start height being
    // compared after a frame has already run.
    EXPECT_LT(magazine->get_global_position().y, a->get_global_position().y - ChickAdjutant::MAGAZINE_RISE + 1);
    EXPECT_NEAR(magazine->get_global_position().x, a->get_global_position().x, 1);
    // The impulse of 250 on a magazine's mass, less a frame of gravity.
    EXPECT_LT(magazine->get_linear_velocity().y, -ChickAdjutant::MAGAZINE_IMPULSE / magazine->mass + 30);
    EXPECT_DOUBLE_EQ(magazine->get_linear_velocity().x, 0);
}

TEST_F(AdjutantTest, NoTalkTipWhileItFollowsAndAgainOnceItHasLeft) {
    ChickAdjutant* a = add_adjutant(40);
    const auto offered = [this, a] { return player_->Interact_Body == a->get_instance_id(); };
    // Switching it off and on again makes the offer start afresh from a known state.
    a->set_available(false);
    run_frames(2);
    a->set_available(true);
    ASSERT_TRUE(run_until(offered, 5));
    a->enter_Follow_state(player_);
    ASSERT_TRUE(run_until([&] { return !offered(); }, 5));
    // Being made available must not bring the tip back during a follow; leaving the squad has to
    // restore it without another call.
    a->set_available(true);
    run_frames(5);
    EXPECT_FALSE(offered());
    a->quit_Follow_state();
    EXPECT_TRUE(run_until(offered, 5));
    EXPECT_TRUE(log().contains("ChickAdjutant设置为可用"));
}

TEST_F(AdjutantTest, InMissionModeItReportsTheTalksStartAndEveryEnd) {
    ChickAdjutant* a = add_adjutant(300);
    std::vector<String> heard;
    a->signal_start_dialogue.connect([&](String m) { heard.push_back(m); });
    a->signal_after_conversation.connect([&](String m) { heard.push_back(m); });
    a->start_dialogue();
    a->after_conversation();
    // The first round runs outside mission mode and must report nothing. In the second, the end is
    // called twice and reported twice, so an end needs no matching start.
    EXPECT_TRUE(heard.empty());
    a->in_Mission_Mode = true;
    a->start_dialogue();
    a->after_conversation();
    a->after_conversation();
    EXPECT_EQ(heard, (std::vector<String>{"ChickAdjutant_start_dialogue", "ChickAdjutant_after_conversation",
                                          "ChickAdjutant_after_conversation"}));
    EXPECT_TRUE(a->in_Mission_Mode);
}

TEST_F(AdjutantTest, TheFirstTalkTakesTurnsWithTheCommanderAndReportsItsStartAndEnd) {
    ChickAdjutant* a = add_adjutant(60);
    a->in_Mission_Mode = true;
    std::vector<String> heard;
    a->signal_start_dialogue.connect([&](String m) { heard.push_back(m); });
    a->signal_after_conversation.connect([&](String m) { heard.push_back(m); });
    ASSERT_TRUE(run_until([&] { return player_->Interact_Body == a->get_instance_id(); }, 5));
    player_->interact();
    ASSERT_TRUE(run_until([&] { return player_->Dialogue_System->in_Dialogue_Paragraph; }, 120));
    EXPECT_EQ(heard, std::vector<String>{"ChickAdjutant_start_dialogue"});
    EXPECT_TRUE(a->is_Busy);
    EXPECT_EQ(bubble_text(a), "");
    for (int i = 1; i < 5; ++i) {
        global().signal_action_interact.emit();
        run_frames(1);
        EXPECT_EQ(bubble_text(a), i % 2 ? a->line_key("Before_Training", 0, i) : String()) << i;
    }
    // The lines end on its two options; leaving them ends the talk.
    global().signal_action_interact.emit();
    run_frames(1);
    // Showing the options is not the end of the talk: only the start has been reported until they
    // are left.
    EXPECT_EQ(heard.size(), 1u);
    auto* bar = player_->UI->get_node_as<Dialogue_Options_UI>("Dialogue_Options_UI");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->has_Showed);
    EXPECT_EQ(bar->Button_List.size(), 3u);
    global().ESC_pressed();
    run_frames(1);
    EXPECT_EQ(heard.back(), "ChickAdjutant_after_conversation");
}

// Beyond 70 px it walks after its commander, under 60 it stands.
TEST_F(AdjutantTest, FarFromItsCommanderItWalksAndCloseItStands) {
    ChickAdjutant* a = add_adjutant(300);
    a->enter_Follow_state(player_);
    run_frames(2);
    EXPECT_EQ(a->Move_Dir_H, Character_basics::Dir_H_Map::Left);
    // It crosses the walking limit still in motion and keeps on through the band, stopping only
    // under the standing limit. That is why the two waits are separate.
    EXPECT_TRUE(run_until([this, a] { return a->get_global_position().distance_to(player_->get_global_position()) <
                                             ChickAdjutant::WALK_AT; },
                          240));
    EXPECT_TRUE(run_until([a] { return a->Move_Dir_H == Character_basics::Dir_H_Map::Stay; }, 60));
    EXPECT_LT(a->get_global_position().distance_to(player_->get_global_position()), ChickAdjutant::STAND_AT);
}

TEST_F(AdjutantTest, BelowItsLowestHeightItDies) {
    ChickAdjutant* a = add_adjutant(300);
    // The node is freed when it dies, so the test keeps its id and looks it up instead of touching
    // the old pointer.
    const ObjectId id = a->get_instance_id();
    run_frames(5);
    ASSERT_NE(object_cast<ChickAdjutant>(id), nullptr);
    // The limit becomes 599 while its feet are at 600, and a larger y is lower, so standing on the
    // floor now counts as having fallen too far.
    a->Min_Height = FLOOR_Y - 1;
    run_frames(2);
    EXPECT_EQ(object_cast<ChickAdjutant>(id), nullptr);
}

// A face too steep for the base's walkers is still floor to it.
TEST_F(AdjutantTest, ItWalksUpAFaceThatStopsTheOtherWalkers) {
    // A slope of 0.8 radians is about 46 degrees and rises about 206 px over its 200 px width.
    const double rise = 200 * std::tan(0.8);
    auto* face = room_->add_new<StaticBody>("Face");
    face->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    face->add_child(new CollisionShape(Shape2D::convex_polygon({{0, 0}, {200, -rise}, {200, 0}})));
    face->set_position({800, FLOOR_Y});
    ChickAdjutant* a = add_adjutant(600);
    // x 950 is 150 px up the face, about 154 px above the floor, so the 100 px asked for below can
    // only be met by climbing.
    a->move_to_position({950, FLOOR_Y});
    EXPECT_TRUE(run_until([a] { return a->has_Arrived; }, 240));
    EXPECT_LT(a->get_global_position().y, FLOOR_Y - 100);
}

// The dodge drill counts whatever body its ball's dodge area meets, the
// adjutant's as a squad chick's.
TEST_F(AdjutantTest, TheDodgeDrillsBallFindsItsBody) {
    ChickAdjutant* a = add_adjutant(300);
    auto* ball = SceneRegistry::get().instance_as<Baseball_M>("Maps/Mission_System/Teach_Mission/Baseball_M");
    ASSERT_NE(ball, nullptr);
    // Subtracting the area's own offset puts the dodge area, not the ball's origin, 20 px above
    // the adjutant's feet, where its body is.
    ball->set_position(a->get_global_position() - Baseball_M::DODGE_AREA_AT - Vector2(0, 20));
    room_->add_child(ball);
    ball->Mission_Activated = true;
    EXPECT_TRUE(run_until([ball] { return ball->Has_Dadged; }, 3));
}

}  // namespace ff::game::test
