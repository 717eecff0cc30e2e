// The bombing run online: the host's bombs go out under its numbers, a
// client's under its own text id, so two bombs of one frame never share a
// node name on any machine.
#include "engine/net/NetworkId.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Bomb01.h"
#include "game/Skill/Assist/Assist_Bombing.h"
#include "game/Skill/Assist/Assist_Launch_Button.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "tests/game/Network/NetGameFixture.h"

#include <algorithm>

namespace ff::game::test {

// What a peer's network manager is asked to make.
class Peer_Bomb_Manager : public Node {
    FF_CLASS(Peer_Bomb_Manager, Node)
public:
    static void bind(ClassInfo& c) { c.method("instance_node", &Peer_Bomb_Manager::instance_node, CALL_REMOTE); }
    std::vector<Variant> ids;
    void instance_node(Variant id, String index, Vector2) {
        // Requests for other indexes are skipped, so ids holds bomb requests alone, in the order
        // they came. The id stays a Variant because the tests must tell a number from a text id.
        if (index == "N1") ids.push_back(id);
    }
};
FF_IMPLEMENT_CLASS(Peer_Bomb_Manager)

namespace {

// A test picks its side with start_as_host or start_as_client, then calls join, then launch_run.
// join reads My_Player_Num, so the side must be settled first, and it supplies the assist row that
// launch_run needs on the page.
class BombingNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
    }
    void join() {
        network().Network_Player_List.set(network().My_Player_Num, player()->get_instance_id());
        network().Current_Airdrop_Index = 0;
        // One charge is enough, since each test launches a single run. The row has to be in place
        // before launch_run opens the category.
        GameData::get()->PigSally_Available_Assist =
            Array{Dictionary{{"Assist_Index", "P0"}, {"Has_Checked", true}, {"Has_Unlocked", true}, {"Amount", 1}}};
        managers = record_manager_calls<Peer_Bomb_Manager>("Bomb_Manager");
    }
    Node* scene() { return global().get_current_scene(); }
    Character_Player_Control* player() { return global().get_player(); }
    Skill_System_UI* pages() { return player()->DeviceUI->skill_pages(); }
    // The run launched: page I's first category, its assist pressed and shot.
    bool launch_run() {
        // Any missing step returns false, so the caller's ASSERT_TRUE stops the test before a null
        // button, run or locator is used.
        player()->DeviceUI->show_all();
        pages()->open_category(0);
        auto* button = pages()->Skill_II_List.empty()
                           ? nullptr
                           : dynamic_cast<Assist_Launch_Button*>(pages()->Skill_II_List.front());
        if (!button) return false;
        button->pressed();
        auto* run = dynamic_cast<Assist_Bombing*>(global().Assist_System->get_node_or_null("Assist_Bombing"));
        auto* locator = run ? object_cast<Skill_Locator>(run->Locator) : nullptr;
        // use_skill must wait until the locator has a Collider; the run is launched from a place
        // that has been found.
        if (!locator || !run_until([&] { return !locator->Collider.is_null(); }, 60)) return false;
        pages()->use_skill();
        return run->Has_Launched;
    }
    // This is a snapshot of the scene's direct children, so a bomb that has already left the scene
    // is not in it.
    std::vector<String> bomb_names() {
        std::vector<String> out;
        for (Node* n : scene()->get_children())
            if (dynamic_cast<Bomb01*>(n)) out.push_back(n->get_name());
        return out;
    }

    std::vector<Peer_Bomb_Manager*> managers;
};

TEST_F(BombingNet, AClientsBombAndTheHostsOfOneFrameGetDifferentNames) {
    start_as_host();
    ASSERT_FALSE(HasFatalFailure());
    join();
    const auto* client = object_cast<Node>(network().Network_Player_List.get(2).as_object_id());
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(launch_run());
    // The host's first bomb must exist before the client's request goes out, so that both kinds of
    // name stand in the scene together.
    ASSERT_TRUE(run_until([&] { return !bomb_names().empty(); }, 30));
    const Vector2 at = player()->get_global_position() + Vector2(0, -400);
    // The id is built from the client's own node name, as that machine would build it, and then
    // sent through its session.
    const String client_id = net::network_text_id(1, client->get_name());
    ASSERT_TRUE(peers[0].session().send(net::MessageKind::REMOTE, network().get_path(), "instance_node",
                                        Array{client_id, "N1", at}));
    run_frames(3);
    const std::vector<String> names = bomb_names();
    ASSERT_GE(names.size(), 2u);
    // The text id serves as the node name unchanged, and exactly one bomb may carry it.
    EXPECT_EQ(std::count(names.begin(), names.end(), client_id), 1);
    ASSERT_FALSE(managers[1]->ids.empty());
    const Variant host_id = managers[1]->ids.front();
    // The host's id must be a number before as_int is used; network_name then turns it into the
    // name that its bomb has in the scene.
    ASSERT_EQ(host_id.type(), Variant::INT);
    EXPECT_EQ(std::count(names.begin(), names.end(), net::network_name("Bomb", host_id.as_int())), 1);
    EXPECT_NE(net::network_name("Bomb", host_id.as_int()), client_id);
}

TEST_F(BombingNet, AClientsBombsGoOutUnderItsOwnTextIds) {
    start_as_client();
    ASSERT_FALSE(HasFatalFailure());
    join();
    ASSERT_TRUE(launch_run());
    ASSERT_TRUE(run_until([&] { return bomb_names().size() >= 2; }, 60));
    // Extra frames let the requests reach the peers' recorders before the ids are counted.
    run_frames(3);
    const String suffix = "_" + player()->get_name();
    ASSERT_GE(managers[0]->ids.size(), 2u);
    for (const Variant& id : managers[0]->ids) {
        ASSERT_EQ(id.type(), Variant::STRING);
        const String text = id.as_string();
        EXPECT_EQ(text.substr(text.size() - suffix.size()), suffix);
    }
    const std::vector<String> names = bomb_names();
    // The first id sent out is also a node name in the client's own scene, so the same bomb is
    // known by one name on both sides.
    EXPECT_NE(std::find(names.begin(), names.end(), managers[0]->ids.front().as_string()), names.end());
}

}  // namespace
}  // namespace ff::game::test
