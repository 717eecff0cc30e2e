// The wooden thorns offline in the player's room: every character that
// steps into them is pricked once per entry, whatever its camp, and eight
// points of damage break them with their wood debris.
#include "game/Building/Trap/Wood_Thorn.h"
#include "game/Character/Character_Player_Control.h"
#include "tests/game/Prop/Treasure_Box/Treasure_Box_Fixture.h"

namespace ff::game::test {
namespace {

// The middle of the thorns. Characters wait 300 to the left of it, clear of them.
constexpr double THORN_X = 400;

class WoodThornTest : public TreasureBoxTest {
protected:
    Wood_Thorn* thorns() {
        auto* t = SceneRegistry::get().instance_as<Wood_Thorn>("Building/Trap/Wood_Thorn");
        // Raising the centre by half the height sets the thorns' base on the floor line.
        t->set_position({THORN_X, FLOOR_Y - Wood_Thorn::SIZE.y / 2});
        room_->add_child(t);
        run_frames(1);
        return t;
    }
    // Into the thorns and out again: the health lost.
    int step_in_and_out(Character_basics* who) {
        // The character is moved straight in and out, with three frames each time for the contact
        // to be noticed. The result is positive when health was lost.
        const int before = who->Current_Health;
        who->set_global_position({THORN_X, FLOOR_Y});
        run_frames(3);
        who->set_global_position({THORN_X - 300, FLOOR_Y});
        run_frames(3);
        return before - who->Current_Health;
    }
};

TEST_F(WoodThornTest, ThePlayerAChickAndARatArePrickedOncePerEntry) {
    thorns();
    std::vector<int> player_hurts;
    // The player's pricks are gathered from the signal, which shows their number as well as their
    // size: two entries must give two hurts of 1.
    player_->signal_Get_Hurt.connect(player_, [&](int p) { player_hurts.push_back(p); });
    step_in_and_out(player_);
    run_frames(120);
    step_in_and_out(player_);
    EXPECT_EQ(player_hurts, (std::vector<int>{1, 1}));
    for (const char* path : {"Character/Character_Chick", "Character/Enemy/Enemy_Rat_FSM"}) {
        SCOPED_TRACE(path);
        auto* who = SceneRegistry::get().instance_as<Character_basics>(path);
        ASSERT_NE(who, nullptr);
        who->set_position({THORN_X - 300, FLOOR_Y});
        room_->add_child(who);
        run_frames(2);
        // Setting both values to 50 gives the chick and the rat the same start, far from death by
        // a prick of 1.
        who->Current_Health = who->Health = 50;
        EXPECT_EQ(step_in_and_out(who), 1);
        who->queue_free();
        run_frames(1);
    }
}

TEST_F(WoodThornTest, EightPointsBreakTheThornsWithTheirWoodDebrisSound) {
    Wood_Thorn* t = thorns();
    // The id outlives the thorns. Once they are freed, t must no longer be used, while looking up
    // the id simply finds nothing.
    const ObjectId id = t->get_instance_id();
    Node* debris = nullptr;
    // The debris is caught as it enters the tree, since the test has no other handle on it.
    tree().signal_node_added.connect([&](Node* n) {
        if (n->get_name().starts_with("Brick_Wood_Broken")) debris = n;
    });
    // Seven points leave one of the eight, the last step at which the thorns must still stand. The
    // extra 5 after the fatal point must not push the health below 0.
    for (int i = 0; i < 7; ++i) t->damage(1);
    EXPECT_FALSE(t->is_Dead);
    t->damage(1);
    t->damage(5);
    EXPECT_TRUE(t->is_Dead);
    EXPECT_EQ(t->Health, 0);
    run_frames(1);
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->get("Sound_ID").as_int(), int64_t(Wood_Thorn::BREAK_SOUND));
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(t->get_node("CollisionShape2D"))->is_disabled());
    EXPECT_TRUE(run_until([id] { return !object_cast<Node>(id); }, 120));
}

}  // namespace
}  // namespace ff::game::test
