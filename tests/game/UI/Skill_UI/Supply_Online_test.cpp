// Supply drops online, the game as one machine against engine peers: what a
// client's drop tells the others, the host's release of the parachute, and
// the locator's messages taken only from the locator's owner.
#include "engine/net/NetworkId.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Parachute_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Skill_UI/Location_Mark.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "game/UI/Skill_UI/Supply_Skill01/Supply_Button.h"
#include "tests/game/Network/NetGameFixture.h"

#include <cmath>

namespace ff::game::test {

// What a peer's network manager is asked to make.
class Peer_Supply_Manager : public Node {
    FF_CLASS(Peer_Supply_Manager, Node)
public:
    static void bind(ClassInfo& c) {
        // The binding makes the method callable from the network by name; without it the game's
        // message would find no target on the peer.
        c.method("instance_supply", &Peer_Supply_Manager::instance_supply, CALL_REMOTE);
    }
    std::vector<Array> made;
    void instance_supply(String text_id, String supply, Vector2 position) {
        // Keeps the arguments in the order they arrived: id, supply, position. The tests read them
        // by these places.
        made.push_back(Array{text_id, supply, position});
    }
};
FF_IMPLEMENT_CLASS(Peer_Supply_Manager)

// What a peer's copy of a locator or a parachute hears.
class Peer_Skill_Copy : public Node {
    FF_CLASS(Peer_Skill_Copy, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("place_mark_real", &Peer_Skill_Copy::place_mark_real, CALL_REMOTE);
        c.method("deactivate", &Peer_Skill_Copy::deactivate, CALL_REMOTE);
        // The release carries a host flag on top of the remote one, which the marks and the
        // deactivation do not have.
        c.method("release_goods", &Peer_Skill_Copy::release_goods, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    std::vector<Vector2> marks;
    int deactivated = 0;
    int released = 0;
    void place_mark_real(Vector2 pos) { marks.push_back(pos); }
    void deactivate() { ++deactivated; }
    void release_goods() { ++released; }
};
FF_IMPLEMENT_CLASS(Peer_Skill_Copy)

namespace {

using net::MessageKind;

class SupplyNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        // The player appears some frames after the game starts, and join() uses it right away, so
        // the setup waits for it.
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
    }
    // After the session: the game's own player in the roster, the weapon
    // shop's airdrop turn, and the peers' copies of the scene mapped.
    void join() {
        network().Network_Player_List.set(network().My_Player_Num, player()->get_instance_id());
        // Online the shop flags do not open a category, only the airdrop turn does. Without turn 0
        // the weapon shop's page would stay closed and drop_one() would find no box.
        network().Current_Airdrop_Index = 0;
        managers = record_manager_calls<Peer_Supply_Manager>("Supply_Manager");
        // Maps the path of the game's current scene to each peer's own scene, so that messages
        // addressed below it reach the copies made there.
        for (NetPeer& p : peers) p.m->dispatcher.add_root(p.m->scene, scene()->get_path());
    }
    Node* scene() { return global().get_current_scene(); }
    Character_Player_Control* player() { return global().get_player(); }
    Skill_System_UI* pages() { return player()->DeviceUI->skill_pages(); }
    // Every peer's copy of the node at `name` under the scene.
    std::vector<Peer_Skill_Copy*> copies(const String& name) {
        std::vector<Peer_Skill_Copy*> out;
        for (NetPeer& p : peers) {
            Node* at = p.m->scene;
            size_t from = 0;
            // Walks the path part by part and adds plain nodes where one is missing. For
            // "Crate/Canopy" it finds or makes Crate, and the recording copy is then added under
            // it as Canopy. A name without a slash skips the loop.
            for (size_t cut = name.find('/'); cut != String::npos; from = cut + 1, cut = name.find('/', from)) {
                const String part = name.substr(from, cut - from);
                at = at->get_node_or_null(part) ? at->get_node(part) : at->add_new<Node>(part);
            }
            out.push_back(at->add_new<Peer_Skill_Copy>(name.substr(from)));
        }
        return out;
    }
    // The weapon shop's ammunition box in release mode, and one drop of it.
    Node* drop_one() {
        player()->DeviceUI->show_all();
        pages()->open_category(0);
        Supply_Button* box = nullptr;
        for (Control* c : pages()->Skill_II_List)
            if (auto* b = dynamic_cast<Supply_Button*>(c); b && b->Supplies == "W6") box = b;
        if (!box) return nullptr;
        box->pressed();
        locator = object_cast<Skill_Locator>(box->Locator);
        GameData::get()->Money = 1000;
        // The child count shows whether anything was dropped; if not, the result is null.
        // Otherwise the last child is taken for the crate, so this relies on the crate being added
        // after anything else the drop puts in the scene.
        const int64_t before = scene()->get_child_count();
        pages()->use_skill();
        return scene()->get_child_count() > before ? scene()->get_child(scene()->get_child_count() - 1) : nullptr;
    }
    int live_marks() {
        int n = 0;
        // Counts the marks still standing; one already queued for deletion may remain a child for
        // a moment and is skipped.
        for (Node* c : scene()->get_children())
            if (dynamic_cast<Location_Mark*>(c) && !c->is_queued_for_deletion()) ++n;
        return n;
    }

    std::vector<Peer_Supply_Manager*> managers;
    Skill_Locator* locator = nullptr;
};

TEST_F(SupplyNet, AClientsDropTellsTheOthersItsOwnIdAndTheMark) {
    start_as_client();
    // A fatal failure inside the helper ends only the helper. This check stops the test as well,
    // before it uses a session that was never set up.
    ASSERT_FALSE(HasFatalFailure());
    join();
    const String name = cat("Skill_Locator", network().My_Player_Num);
    // The copies have to exist before the drop, since the mark is sent during it. The locator's
    // name carries the player's number, so the path is known in advance.
    std::vector<Peer_Skill_Copy*> marks = copies(name);
    Node* crate = drop_one();
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->get_name(), name);
    run_frames(3);
    const String suffix = "_" + player()->get_name();
    ASSERT_EQ(managers[0]->made.size(), 1u);
    const Array& sent = managers[0]->made[0];
    const String id = sent.get(0).as_string();
    EXPECT_EQ(id.substr(id.size() - suffix.size()), suffix);
    // The first character that is no digit must stand exactly where the suffix begins. In
    // "12_Name" that is position 2, which is the full length of 7 less the 5 of "_Name", so
    // nothing but digits comes before it.
    EXPECT_EQ(id.find_first_not_of("0123456789"), id.size() - suffix.size());
    EXPECT_EQ(sent.get(1), Variant("W6"));
    EXPECT_EQ(sent.get(2).as_vector2(), Skill_Locator::drop_point(locator->Location));
    // The crate on this machine bears the id that was sent, so later messages about it can find
    // the same node on the others.
    EXPECT_EQ(crate->get_name(), id);
    // The mark goes out with the point on the ground, while the supply above goes out with the
    // drop point high over it.
    ASSERT_EQ(marks[0]->marks.size(), 1u);
    EXPECT_EQ(marks[0]->marks[0], locator->Location);

    pages()->quit();
    run_frames(3);
    EXPECT_EQ(marks[0]->deactivated, 1);
}

TEST_F(SupplyNet, TheHostsReleaseOfTheParachuteReachesTheClients) {
    start_as_host();
    ASSERT_FALSE(HasFatalFailure());
    join();
    Node* crate = drop_one();
    ASSERT_NE(crate, nullptr);
    run_frames(3);
    ASSERT_EQ(managers[0]->made.size(), 1u);
    EXPECT_EQ(managers[0]->made[0].get(0).as_string(), crate->get_name());
    auto* parachute = object_cast<Parachute_Basic>(crate->get("Parachute").as_object_id());
    ASSERT_NE(parachute, nullptr);
    // The crate's name is made at the drop, so these copies can only be set up afterwards, under
    // the path of the crate and its parachute.
    std::vector<Peer_Skill_Copy*> canopies = copies(cat(crate->get_name(), "/", parachute->get_name()));
    // The release is called directly to leave out the long way down; what counts here is the
    // message, which every client must hear exactly once.
    parachute->release_goods();
    run_frames(3);
    for (Peer_Skill_Copy* c : canopies) EXPECT_EQ(c->released, 1);
}

TEST_F(SupplyNet, ALocatorTakesItsMarksOnlyFromItsOwnerAndOnlyFinite) {
    start_as_host();
    ASSERT_FALSE(HasFatalFailure());
    join();
    auto* own = dynamic_cast<Skill_Locator*>(global().generate_locator());
    ASSERT_NE(own, nullptr);
    // The first peer asks the game for a locator numbered 2. The game files it under that number
    // and names it after it, and the cases below treat this peer as its owner.
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, "/root/Global", "remote_generate_locator_network", Array{2}));
    run_frames(3);
    auto* theirs = dynamic_cast<Skill_Locator*>(global().Locator_Dic.get(2).as_object());
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->get_name(), "Skill_Locator2");

    const Vector2 at{120, 300};
    const double nan = std::nan("");
    struct Case {
        const char* what;
        Skill_Locator* target;
        Vector2 pos;
        bool placed;
    };
    // All three messages come from the same peer. The first fails on ownership, the second on its
    // position and the third passes, so a single mark appears over the whole loop.
    for (const Case& c : {Case{"a mark on the host's locator", own, at, false},
                          Case{"a mark off the map", theirs, Vector2(nan, 0), false},
                          Case{"the owner's mark", theirs, at, true}}) {
        SCOPED_TRACE(c.what);
        log().clear();
        // Counted anew in each round, because a mark from an earlier round may still be standing.
        const int before = live_marks();
        // The wire may refuse a value that is no number before the locator sees it.
        peers[0].session().send(MessageKind::REMOTE, c.target->get_path(), "place_mark_real", Array{c.pos});
        run_frames(3);
        EXPECT_EQ(live_marks(), before + (c.placed ? 1 : 0));
        if (c.target == own) {
            EXPECT_TRUE(log().contains("不是定位器的主人"));
        }
    }
    // Deactivation follows the same rule as the marks: the peer cannot switch off the host's
    // locator, but it can switch off its own.
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, own->get_path(), "deactivate", Array()));
    run_frames(3);
    EXPECT_TRUE(own->is_Active);
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, theirs->get_path(), "deactivate", Array()));
    run_frames(3);
    EXPECT_FALSE(theirs->is_Active);
}

}  // namespace
}  // namespace ff::game::test
