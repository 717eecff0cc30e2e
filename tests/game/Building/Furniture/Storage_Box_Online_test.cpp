// Storage boxes online over the in-memory transport: the host draws and
// announces every item it throws; a client draws and throws nothing and
// takes the random box's container and the cabinet's picture only from
// the host, once, within range.
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Furniture/File_Cabinets01.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Building/Random_Storage_Box.h"
#include "game/Building/Cage_Hostage.h"
#include "game/Maps/Global.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer's network manager: the pick-ups it was told to make.
class Box_Loot_Recorder : public Node {
    FF_CLASS(Box_Loot_Recorder, Node)
public:
    static void bind(ClassInfo& c) {
        // The names must be those the host calls, and CALL_REMOTE lets calls from the network
        // reach them.
        c.method("instance_node", &Box_Loot_Recorder::instance_node, CALL_REMOTE);
        c.method("instance_prop", &Box_Loot_Recorder::instance_prop, CALL_REMOTE);
    }
    std::vector<String> made;
    // Filled by instance_prop only, while made is filled by both calls, so a value here also tells
    // which call was used.
    std::vector<int> hit_points;
    void instance_node(int64_t, String index, Vector2) { made.push_back(index); }
    void instance_prop(int64_t, String index, int hp, Vector2) {
        made.push_back(index);
        hit_points.push_back(hp);
    }
};
FF_IMPLEMENT_CLASS(Box_Loot_Recorder)

namespace {

using net::MessageKind;

// The game plays one side and the fake peers the other. As host, it is judged by the calls that
// reach the recorders on the peers; as client, by what it leaves undone until a message from
// peers[0] arrives.
class StorageBoxOnlineTest : public NetGameFixture {
protected:
    // Sends in the host's name to the node at the same path in the client's scene. The result
    // tells only that the message was sent, so callers run frames before they look at its effect.
    bool from_host(const Node* item, const char* method, const Array& args) {
        return peers[0].session().send(MessageKind::PUPPET, item->get_path(), method, args);
    }
};

TEST_F(StorageBoxOnlineTest, AsHost_ASearchAnnouncesEveryItem) {
    start_as_host();
    std::vector<Box_Loot_Recorder*> managers = record_manager_calls<Box_Loot_Recorder>("Loot_Manager");
    auto* box = lay_in_scene<Storage_Box>("Building/Furniture/Crate02");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_Network_Mode);
    // The box has drawn its two items on entering the scene, before anyone searches it.
    ASSERT_EQ(box->Current_Treasure_List.size(), 2);
    box->interact(nullptr);
    run_frames(3);
    // Every peer must hear of both items, each once and in the order drawn.
    for (Box_Loot_Recorder* m : managers)
        EXPECT_EQ(m->made, (std::vector<String>{box->Current_Treasure_List[0].as_string(),
                                                box->Current_Treasure_List[1].as_string()}));
}

TEST_F(StorageBoxOnlineTest, AsHost_TheFreedHostagesRewardIsAnnouncedWithOneHitPoint) {
    start_as_host();
    std::vector<Box_Loot_Recorder*> managers = record_manager_calls<Box_Loot_Recorder>("Loot_Manager");
    auto* cage = lay_in_scene<Cage_Hostage>("Building/Cage_Hostage");
    ASSERT_NE(cage, nullptr);
    // Holds the cage where it was laid, so that physics does not move it during the wait.
    cage->set_mode(RigidBody::MODE_STATIC);
    cage->interact(nullptr);
    // The reward comes some time after the interaction. Once the first peer has it, a few more
    // frames let the others catch up.
    ASSERT_TRUE(run_until([&] { return !managers[0]->made.empty(); }, 400));
    run_frames(3);
    for (Box_Loot_Recorder* m : managers) {
        ASSERT_EQ(m->made.size(), 1u);
        EXPECT_EQ(m->hit_points, std::vector<int>{1});
    }
}

TEST_F(StorageBoxOnlineTest, AsClient_ACageGivesNothingOfItsOwn) {
    start_as_client();
    auto* cage = lay_in_scene<Cage_Hostage>("Building/Cage_Hostage");
    ASSERT_NE(cage, nullptr);
    cage->set_mode(RigidBody::MODE_STATIC);
    cage->interact(nullptr);
    // As long as the host's test allows for its reward, so a client that made one of its own would
    // show it by now.
    run_frames(400);
    EXPECT_TRUE(cage->Has_Rescued);
    for (Node* n : global().get_current_scene()->get_children()) EXPECT_FALSE(dynamic_cast<Props_Pick*>(n)) << n->get_name().c_str();
}

TEST_F(StorageBoxOnlineTest, AsClient_ABoxDrawsAndThrowsNothing) {
    start_as_client();
    auto* box = lay_in_scene<Storage_Box>("Building/Furniture/Cabinets02");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Current_Treasure_List.empty());
    // Anything thrown would become a child of the scene, so an unchanged count means no loot of
    // any kind. The box still counts as plundered.
    const int before = global().get_current_scene()->get_child_count();
    box->interact(nullptr);
    run_frames(3);
    EXPECT_TRUE(box->Has_been_Plundered);
    EXPECT_EQ(global().get_current_scene()->get_child_count(), before);
}

TEST_F(StorageBoxOnlineTest, AsClient_TheRandomBoxTakesTheHostsContainerOnceAndInRange) {
    start_as_client();
    auto* spot = lay_in_scene<Random_Storage_Box>("Building/Random_Storage_Box");
    ASSERT_NE(spot, nullptr);
    // On the host this would choose a container; on a client it must leave the spot empty until
    // the host's choice comes.
    spot->map_ready("Map_Ready");
    // Both indexes lie outside the list. The message after them has a valid index but comes from
    // another client, and none of the three may place anything.
    for (int64_t index : {int64_t(-1), int64_t(8)}) ASSERT_TRUE(from_host(spot, "set_storage_box_net", Array{index}));
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, spot->get_path(), "set_storage_box_net", Array{int64_t(1)}));
    run_frames(3);
    EXPECT_EQ(spot->get_child_count(), 0);
    ASSERT_TRUE(from_host(spot, "set_storage_box_net", Array{int64_t(3)}));
    // Index 3 has already placed the Dustbin, so this second valid choice must change nothing.
    ASSERT_TRUE(from_host(spot, "set_storage_box_net", Array{int64_t(4)}));
    run_frames(3);
    ASSERT_EQ(spot->get_child_count(), 1);
    EXPECT_EQ(spot->get_child(0)->get_name(), "Dustbin");
}

TEST_F(StorageBoxOnlineTest, AsClient_TheCabinetShowsOnlyTheHostsPicture) {
    start_as_client();
    auto* cabinet = lay_in_scene<File_Cabinets01>("Building/Furniture/File_Cabinets01");
    ASSERT_NE(cabinet, nullptr);
    // Gives the cabinet the time in which it picks a picture offline; as a client it must still
    // show the first one.
    run_frames(10);
    auto* sprite = dynamic_cast<Sprite*>(cabinet->get_node("Sprite"));
    EXPECT_EQ(sprite->get_texture_path(), cabinet->Sprite_List[0].as_string());
    // The list holds two pictures, so 2 is just past its end and is ignored, while 1 is accepted
    // below.
    ASSERT_TRUE(from_host(cabinet, "set_sprite_net", Array{int64_t(2)}));
    run_frames(3);
    EXPECT_EQ(sprite->get_texture_path(), cabinet->Sprite_List[0].as_string());
    ASSERT_TRUE(from_host(cabinet, "set_sprite_net", Array{int64_t(1)}));
    run_frames(3);
    EXPECT_EQ(sprite->get_texture_path(), cabinet->Sprite_List[1].as_string());
}

}  // namespace
}  // namespace ff::game::test
