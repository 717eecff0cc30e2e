// The portable bunker through the real hand: thrown, the folded bunker sets
// up facing the throw; standing, it takes 25 points and breaks; folded by
// the player's interaction it goes back into the backpack as one use.
#include "engine/scene/SceneTree.h"
#include "game/Maps/Global.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"
#include "game/Prop/Initiative_Props/Portable_Bunker.h"
#include "game/Prop/Initiative_Props/Portable_Bunker_Throw.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

constexpr const char* BUNKER_SCENE = "Prop/Initiative_Props/Portable_Bunker/Portable_Bunker";

// Looks at direct children only and keeps their order; a null parent gives an empty list.
template <class T>
std::vector<T*> children_of(Node* parent) {
    std::vector<T*> found;
    if (!parent) return found;
    for (Node* child : parent->get_children())
        if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
    return found;
}

class PortableBunkerTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        // Comes after the base set-up, so the scenes made in these tests are looked up in the
        // saved registry.
        SceneRegistry::get().restore(saved_);
    }
    Node* map() { return global().get_current_scene(); }
    std::vector<Portable_Bunker*> bunkers() { return children_of<Portable_Bunker>(map()); }
    // The field is filled before equipping, because the hand is told to draw the prop from field
    // 1. Two uses are loaded, so one throw does not empty it.
    Prop_Use_System* holding_bunker() {
        backpack()->field(1)->set_prop("W22", "Portable_Bunker", 2);
        Prop_Use_System* h = hand(player_);
        h->equip_prop(1, "Prop/Initiative_Props/Portable_Bunker/Portable_Bunker_Weapon");
        return h;
    }
    // Puts a standing bunker straight into the map, without a throw. Its origin goes 48 above the
    // floor, and one frame runs before the caller touches it.
    Portable_Bunker* stand_bunker(double x) {
        Node* bunker = SceneRegistry::get().instance(BUNKER_SCENE);
        map()->add_child(bunker);
        auto* b = dynamic_cast<Portable_Bunker*>(bunker);
        b->set_global_position({x, FLOOR_Y - 48});
        run_frames(1);
        return b;
    }
};

TEST_F(PortableBunkerTest, AFoldedBunkerThrownUpOrRightFacesRightAndLeftFacesLeft) {
    struct Case { Vector2 aim; bool right; };
    // Straight up has no sideways part (x = 0) and must still settle on one side, the right.
    const Case cases[] = {{{0, -1}, true}, {{1, -0.5}, true}, {{-1, -0.5}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.y);
        // Clears the bunker of the case before at once, so that bunkers()[0] below is the one just
        // thrown.
        for (Portable_Bunker* b : bunkers()) b->free();
        Prop_Use_System* h = holding_bunker();
        ASSERT_NE(h->Current_Prop_Effect, ObjectId{}) << (log().lines().empty() ? "" : log().lines().back().text);
        player_->Mouse_Aim = false;
        player_->Controller_Aim = c.aim.normalized();
        h->use_prop();
        run_frames(2);
        // Read while the throw is still held; it serves only the failure message further down.
        const Vector2 v = object_cast<Grenade_Launcher>(h->Current_Prop_Effect)->Throw_Vector;
        h->cancel_use();
        ASSERT_TRUE(run_until([this] { return !bunkers().empty(); }, 400));
        EXPECT_EQ(bunkers().size(), 1u);
        EXPECT_EQ(bunkers()[0]->Face_Right, c.right) << v.x << "," << v.y;
        EXPECT_NEAR(bunkers()[0]->Direction_V2.x, c.right ? 1 : -1, 1e-9);
        // One more frame lets the folded body leave the map after the bunker has taken its place.
        run_frames(1);
        EXPECT_TRUE(children_of<Portable_Bunker_Throw>(map()).empty());
        // The next case equips the same hand again, so the throw has to be over first.
        run_until([h] { return h->is_Available; }, 120);
    }
}

TEST_F(PortableBunkerTest, ABunkerOfTwentyFiveSurvivesTwentyFourPointsAndBreaksAtTheNext) {
    // The wreck is registered as a plain node with a known name, which lets the test find it among
    // the map's children.
    SceneRegistry::get().add("Effects/Brick_Wood_Broken_2", [] { return static_cast<Node*>(new Node2D("Broken")); });
    Portable_Bunker* b = stand_bunker(300);
    // The id outlives the bunker: after the last wait the pointer may dangle, while object_cast on
    // the id then yields null.
    const ObjectId id = b->get_instance_id();
    // 25 - 24 * 1 leaves one point, the last value at which it still stands.
    for (int i = 0; i < 24; ++i) b->damage(1);
    EXPECT_FALSE(b->is_Dead);
    EXPECT_EQ(b->Health, 1);
    b->damage(1);
    EXPECT_TRUE(b->is_Dead);
    // Taken before the frame runs, as the wreck is measured against where the bunker broke: 48
    // higher, within 2 px.
    const Vector2 at = b->get_global_position();
    run_frames(1);
    auto* broken = dynamic_cast<Node2D*>(map()->get_node_or_null("Broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_NEAR(broken->get_global_position().distance_to(at - Vector2(0, 48)), 0, 2);
    // A hit on a broken bunker changes nothing, so Health stays at 0 and does not go to -5.
    b->damage(5);
    EXPECT_EQ(b->Health, 0);
    EXPECT_TRUE(run_until([id] { return !object_cast<Node>(id); }, 120));
}

TEST_F(PortableBunkerTest, FoldedByThePlayersInteractionItPutsOneUseBackIntoTheBackpack) {
    // Emptied first, so that a W22 found later can only have come from the folding.
    backpack()->field(1)->set_prop("", "", 0);
    Portable_Bunker* b = stand_bunker(40);
    const ObjectId id = b->get_instance_id();
    // The press acts on whatever the player has in reach, so the bunker must have become its
    // Interact_Body before that.
    ASSERT_TRUE(run_until([this, id] { return player_->Interact_Body == id; }, 60));
    player_->interact_pressed();
    // Adds up all four fields, so a second entry or a wrong number of uses would show.
    int w22 = 0, uses = 0;
    for (int i = 1; i <= 4; ++i)
        if (const Backpack_Field* f = backpack()->field(i); f && f->Prop_Data_Index == "W22") {
            ++w22;
            uses += f->Prop_HP;
        }
    EXPECT_EQ(w22, 1);
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(b->is_Dead);
    EXPECT_FALSE(b->is_in_group("Prop_Pick"));
    EXPECT_TRUE(run_until([id] { return !object_cast<Node>(id); }, 120));
}

}  // namespace
}  // namespace ff::game::test
