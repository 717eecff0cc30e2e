// Squad deliveries online, the game as one machine against engine peers: a
// client's delivery tells the others its own id, and the host makes a peer's
// delivery only when the id is the sender's and every value fits.
#include "engine/net/NetworkId.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Configure_Chicks_UI/ChickSkill_Button.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What a peer's network manager is asked to make.
class Peer_Delivery_Manager : public Node {
    FF_CLASS(Peer_Delivery_Manager, Node)
public:
    static void bind(ClassInfo& c) {
        // Registered under the name the game calls over the network and marked CALL_REMOTE, so
        // that a delivery message arriving at the peer ends up in this method.
        c.method("instance_chick_delivery", &Peer_Delivery_Manager::instance_chick_delivery, CALL_REMOTE);
    }
    // One entry for each call, with the arguments in their order: id, skin, troop, delivery,
    // equipment and position. The tests pick them out by index.
    std::vector<Array> made;
    void instance_chick_delivery(String id, int skin, int troop, String delivery, Array list, Vector2 at) {
        made.push_back(Array{id, skin, troop, delivery, list, at});
    }
};
FF_IMPLEMENT_CLASS(Peer_Delivery_Manager)

namespace {

using net::MessageKind;

// Starts a game and waits for its player, then lets each test make this machine a client or a
// host. As a client it delivers through the squad page and the peers' recorded calls are checked;
// as a host it receives messages sent straight from a peer's session.
class ChickNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        GameData::get()->initialize_game_data();
    }
    Node* scene() { return global().get_current_scene(); }
    Skill_System_UI* pages() { return global().get_player()->DeviceUI->skill_pages(); }

    // As a client: the first loadout delivered through the squad page; what
    // each peer's manager was asked to make.
    std::vector<Peer_Delivery_Manager*> client_delivers_first_loadout() {
        start_as_client();
        // A fatal failure inside start_as_client() only leaves that function, so it is checked
        // here before going on. The empty result makes the caller's own assertion fail as well.
        if (HasFatalFailure()) return {};
        // The recording managers must be in place before the delivery, or its call would be
        // missed.
        std::vector<Peer_Delivery_Manager*> managers = record_manager_calls<Peer_Delivery_Manager>("Chick_Manager");
        network().Current_Airdrop_Index = 3;
        GameData::get()->Money = 1000;
        global().get_player()->DeviceUI->show_all();
        pages()->open_category(3);
        if (pages()->Chick_Skill_List.empty()) {
            // This function returns a value, so the ASSERT macros, which return nothing, cannot be
            // used in it. ADD_FAILURE with an empty result takes their place.
            ADD_FAILURE() << "no squad loadout";
            return {};
        }
        auto* button = object_cast<ChickSkill_Button>(pages()->Chick_Skill_List[0]);
        button->pressed();
        auto* locator = object_cast<Skill_Locator>(button->Locator);
        if (!locator || !run_until([locator] { return !locator->Collider.is_null(); }, 60)) {
            ADD_FAILURE() << "the locator found no ground";
            return {};
        }
        pages()->use_skill();
        // Gives the message some frames to travel to the peers before their records are read.
        run_frames(3);
        return managers;
    }
};

TEST_F(ChickNet, AClientsDeliveryTellsTheOthersItsOwnIdAndTheLiveLoadout) {
    std::vector<Peer_Delivery_Manager*> managers = client_delivers_first_loadout();
    ASSERT_FALSE(managers.empty());
    for (Peer_Delivery_Manager* m : managers) {
        ASSERT_EQ(m->made.size(), 1u);
        const Array& call = m->made[0];
        const String id = call.get(0).as_string();
        // An id is a number, an underscore and the name of the delivering player, as in 5_Player2.
        // Only the part from the underscore on is compared, as the number is not what this test is
        // about.
        EXPECT_EQ(id.substr(id.find('_')), "_" + global().get_player()->get_name());
        // The local chick carries the same id in its node name as the one told to the peers.
        EXPECT_NE(scene()->get_node_or_null("Chick" + id), nullptr) << id;
        EXPECT_EQ(call.get(2), Variant(int64_t(0)));
        EXPECT_EQ(call.get(3), Variant("D0"));
        EXPECT_EQ(call.get(4), (Variant(Array{"W0", "0", "0", "0"})));
    }
}

// A saved loadout may name a prop no chick uses: this machine's chick goes
// without it, and so is every other machine told, or they would refuse the
// whole delivery.
TEST_F(ChickNet, ASlotNoChickUsesIsSentEmptyAsTheLocalChickWearsIt) {
    Dictionary row = GameData::get()->Chick_Skill_List.get(0).as_dictionary();
    // The row is a handle on the stored record, so this changes the loadout itself. The list
    // expected below still has "0" in that place, while the pistol in the first slot is sent as
    // usual.
    row.set("BackPack_02", "W4");
    std::vector<Peer_Delivery_Manager*> managers = client_delivers_first_loadout();
    ASSERT_FALSE(managers.empty());
    for (Peer_Delivery_Manager* m : managers) {
        ASSERT_EQ(m->made.size(), 1u);
        EXPECT_EQ(m->made[0].get(4), (Variant(Array{"W0", "0", "0", "0"})));
    }
}

struct Delivery_Case {
    const char* what;
    const char* id;
    int skin, troop;
    const char* delivery;
    Array equipment;
    const char* made;  // the node the host makes, "" for none
};

TEST_F(ChickNet, TheHostMakesAPeersDeliveryOnlyUnderTheSendersIdAndWithFittingValues) {
    start_as_host(1);
    ASSERT_FALSE(HasFatalFailure());
    const Array kit{"W0", "0", "W10", "0"};
    // Each refused case breaks one value and keeps the others acceptable, so a refusal points to
    // one check. The ids all differ, so a node made in one round cannot be taken for the result of
    // another.
    const Delivery_Case cases[] = {
        {"the sender's parachute chick", "5_Player2", 1, 0, "D0", kit, "Chick5_Player2"},
        {"the sender's pod", "6_Player2", 0, -1, "D1", kit, "Airdrop_Pod6_Player2"},
        {"another player's suffix", "7_Player1", 0, 0, "D0", kit, "Chick7_Player1"},
        {"skin 7", "8_Player2", 7, 0, "D0", kit, "Chick8_Player2"},
        {"troop past 63", "9_Player2", 0, 64, "D0", kit, "Chick9_Player2"},
        {"three slots", "10_Player2", 0, 0, "D0", Array{"W0", "0", "0"}, "Chick10_Player2"},
        {"a crate no chick uses", "11_Player2", 0, 0, "D0", Array{"W4", "0", "0", "0"}, "Chick11_Player2"},
        {"an unknown delivery", "12_Player2", 0, 0, "D2", kit, "Chick12_Player2"},
    };
    for (const Delivery_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wording of a case decides what is expected: a name that begins with "the sender's"
        // must be made, any other must be refused. Keep this in mind when adding or renaming
        // cases.
        const bool made = String(c.what).rfind("the sender's", 0) == 0;
        // Without this, a refusal logged in an earlier round would count for the current one.
        log().clear();
        // Sent from the peer's session without any button, so that values a button would not
        // produce can reach the host.
        ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, network().get_path(), "instance_chick_delivery",
                                            Array{c.id, c.skin, c.troop, c.delivery, c.equipment, Vector2(100, 50)}));
        run_frames(3);
        EXPECT_EQ(scene()->get_node_or_null(c.made) != nullptr, made);
        EXPECT_EQ(log().contains("拒绝来自 玩家2 的 instance_chick_delivery"), !made);
    }
    auto* chick = dynamic_cast<Character_Chick*>(scene()->get_node_or_null("Chick5_Player2"));
    ASSERT_NE(chick, nullptr);
    EXPECT_EQ(chick->Troop_Num, 0);
    // The row number came with the message, but the owner is taken from the sending peer, player
    // 2.
    EXPECT_EQ(chick->Troop_Player, 2) << "its death reports to its owner's button";
    EXPECT_EQ(chick->Current_Skin, 1);
}

}  // namespace
}  // namespace ff::game::test
