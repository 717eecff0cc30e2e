// Random content on an online client: nothing is drawn here; a placeholder
// takes its one content only from the host's message, inside its list.
#include "game/Building/BricksBuildings/Bricks_House.h"
#include "game/Building/BricksBuildings/Random_House.h"
#include "game/Building/Trap/Random_Obstacle/Random_Obstacle.h"
#include "game/Building/Treasure_Generate_Pos.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

// The map and the local player are made first, while the machine is still offline, and only then
// does it become a client. In these tests peer 0 speaks as the host and peer 1 as another player.
class RandomContentClientTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        start_as_client();
    }
    bool from(size_t peer, MessageKind kind, const Node* item, const char* method, const Array& args) {
        // True means only that the peer could send the message. Whether this client obeyed it
        // shows in the scene, after the three frames that deliver it.
        const bool sent = peers[peer].session().send(kind, item->get_path(), method, args);
        run_frames(3);
        return sent;
    }
    static int children_of_kind(Node* n, bool (*is)(Node*)) {
        int found = 0;
        for (Node* c : n->get_children()) found += is(c);
        return found;
    }
};

TEST_F(RandomContentClientTest, AHouseTakesOneHouseOnlyFromTheHostInsideItsList) {
    auto* house = lay_in_scene<Random_House>("Building/BricksBuildings/Random_House");
    ASSERT_NE(house, nullptr);
    auto is_house = [](Node* c) { return dynamic_cast<Bricks_House*>(c) != nullptr; };
    // Three attempts must leave the house empty before the check below: the client's own draw, a
    // valid index 0 from peer 1, and the host's index 30, which is past the list.
    house->generate_house();
    ASSERT_TRUE(from(1, MessageKind::REMOTE, house, "generate_house_index", Array{int64_t(0)}));
    ASSERT_TRUE(from(0, MessageKind::PUPPET, house, "generate_house_index", Array{int64_t(30)}));
    EXPECT_EQ(children_of_kind(house, is_house), 0);
    // Index 4 fills the house with WatchTower02. Index 5 is just as valid and also from the host,
    // but comes to a filled house and is dropped.
    ASSERT_TRUE(from(0, MessageKind::PUPPET, house, "generate_house_index", Array{int64_t(4)}));
    ASSERT_TRUE(from(0, MessageKind::PUPPET, house, "generate_house_index", Array{int64_t(5)}));
    EXPECT_EQ(children_of_kind(house, is_house), 1);
    EXPECT_NE(house->get_node_or_null("WatchTower02"), nullptr);
}

TEST_F(RandomContentClientTest, AnObstacleAndATreasureMarkerTakeOnlyTheHostsValidWord) {
    auto* obstacle = lay_in_scene<Random_Obstacle>("Building/Trap/Random_Obstacle/Random_Obstacle");
    auto* marker = lay_in_scene<Treasure_Generate_Pos>("Building/Treasure_Generate_Pos");
    ASSERT_NE(obstacle, nullptr);
    ASSERT_NE(marker, nullptr);
    // The obstacle may have children of its own, so the refused index 9 is judged by an unchanged
    // count rather than by zero.
    const int before = obstacle->get_child_count();
    obstacle->random_set_obstacle();
    ASSERT_TRUE(from(0, MessageKind::PUPPET, obstacle, "set_obstacle_index", Array{int64_t(9)}));
    EXPECT_EQ(obstacle->get_child_count(), before);
    ASSERT_TRUE(from(0, MessageKind::PUPPET, obstacle, "set_obstacle_index", Array{int64_t(2)}));
    EXPECT_NE(obstacle->get_node_or_null("Box_Obstacle"), nullptr);
    // As with the house, the local call, the other peer's word and the host's out-of-range 6 must
    // all leave the marker empty.
    marker->set_treasure_box(1);
    ASSERT_TRUE(from(1, MessageKind::REMOTE, marker, "set_cage_hostage", Array()));
    ASSERT_TRUE(from(0, MessageKind::PUPPET, marker, "set_treasure_box", Array{int64_t(6)}));
    EXPECT_FALSE(marker->has_content());
    ASSERT_TRUE(from(0, MessageKind::PUPPET, marker, "set_treasure_box", Array{int64_t(2)}));
    // Box 2 already fills the marker, so this valid host message of another kind is refused as
    // well: one content per marker, whatever its kind.
    ASSERT_TRUE(from(0, MessageKind::PUPPET, marker, "set_explosives_storage", Array()));
    EXPECT_NE(marker->get_node_or_null("Treasure_Box_02"), nullptr);
    EXPECT_EQ(marker->get_node_or_null("Explosives_Storage"), nullptr);
}

}  // namespace
}  // namespace ff::game::test
