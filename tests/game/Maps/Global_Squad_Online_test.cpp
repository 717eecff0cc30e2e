/*
 * Checks how a squad's chicks are re-created when a game is played online. On the host side,
 * load_chick runs here and a recorder put in place of peer 0's manager keeps what that peer is
 * asked to make. On the client side, peer 0 plays the host and sends instance_chick messages, and
 * the tests look for the chick each one should produce. Both sides start the game and wait for a
 * player before they take their network role, so set-up must keep that order.
 */
#include "game/Character/Character_Chick.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "tests/game/Maps/Mission_Fixture.h"
#include "tests/game/Network/NetGameFixture.h"

#include <cmath>

namespace ff::game::test {

// What a client's network manager is asked to make.
class Peer_Chick_Manager : public Node {
    FF_CLASS(Peer_Chick_Manager, Node)
public:
    static void bind(ClassInfo& c) {
        // Bound under the name the messages carry, so a call that reaches the peer lands in the
        // recorder.
        c.method("instance_chick", &Peer_Chick_Manager::instance_chick, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    // One entry per call in order of arrival, indexed by the tests as 0 id, 1 skin, 2 health, 3
    // record, 4 position.
    std::vector<Array> made;
    void instance_chick(int64_t nid, int skin, int hp, Dictionary record, Vector2 position) {
        made.push_back(Array{nid, skin, hp, record, position});
    }
};
FF_IMPLEMENT_CLASS(Peer_Chick_Manager)

namespace {

using net::MessageKind;

// HP 2 and Skin 1 differ on purpose in effect: if the two were swapped on the way, the host test
// would see it.
const Dictionary RECORD{{"HP", 2}, {"Skin", 1}, {"Weapon", "W3"}, {"BackPack_01", "0"}, {"BackPack_02", "0"},
                        {"BackPack_03", "0"}, {"Warhead_Equipped", false}, {"Warhead_Type", ""}, {"Warhead_HP", 30}};

class SquadNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        // Start_Game returns before there is a player, and the fixtures and tests below
        // dereference get_player().
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
    }
    Node* scene() { return global().get_current_scene(); }
    Character_Chick* chick_named(const String& name) { return dynamic_cast<Character_Chick*>(scene()->get_node_or_null(name)); }
};

class SquadHost : public SquadNet {
protected:
    void SetUp() override {
        SquadNet::SetUp();
        start_as_host();
        // Number 1 is the key under which the host test files its own squad, so the local player
        // has to be listed under it.
        network().Network_Player_List.set(1, global().get_player()->get_instance_id());
        recorder = peers[0].m->home->add_new<Peer_Chick_Manager>("Chick_Manager");
        // The peer's real manager leaves the dispatcher before the recorder takes over its path,
        // so calls to that path are recorded instead of carried out.
        peers[0].m->dispatcher.remove_root(peers[0].m->manager);
        peers[0].m->dispatcher.add_root(recorder, ff::test::NetMachine::MANAGER_PATH);
    }
    Peer_Chick_Manager* recorder = nullptr;
};

TEST_F(SquadHost, EachReCreatedChickIsSentUnderTheNameItHasHere) {
    // Player 4 left since its squad was recorded; players 2 and 3 are here.
    global().Follower_List = Dictionary{{1, Array{RECORD, RECORD}}, {4, Array{RECORD}}};
    global().Player_has_Follower = true;
    global().is_In_Mission_Map = true;
    global().load_chick();
    run_frames(6);
    ASSERT_EQ(recorder->made.size(), 2u);
    for (const Array& args : recorder->made) {
        // The id sent is the suffix of the node's name, so id 41 stands for "Chick41".
        const String name = cat("Chick", args.get(0).as_int());
        Character_Chick* chick = chick_named(name);
        ASSERT_NE(chick, nullptr) << name;
        EXPECT_EQ(chick->get_path(), cat(scene()->get_path(), "/", name));
        EXPECT_EQ(args.get(1), Variant(1));
        EXPECT_EQ(args.get(2), Variant(2));
        EXPECT_EQ(args.get(3).as_dictionary(), RECORD);
        EXPECT_EQ(chick->commander(), global().get_player());
    }
    // The two records are identical, yet each chick needs an id of its own, or both would claim
    // one path.
    EXPECT_NE(recorder->made[0].get(0), recorder->made[1].get(0));
    EXPECT_EQ(log().count("已不在游戏中"), 1);
}

TEST_F(SquadHost, AClientsForgedCheckpointReloadIsDropped) {
    // The send itself succeeds; it is the receiving host that must ignore the call, which the flag
    // below shows.
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, "/root/Global", "load_last_checkpoint", Array{}));
    run_frames(3);
    EXPECT_FALSE(global().Load_Checkpoint_Mode);
}

// The peer is a zero-based index and the claim is a player number: peer 0 is player 2 and peer 1
// is player 3.
struct Locator_Case {
    int peer;
    int claimed;
    bool made;
};

TEST_F(SquadHost, AnotherPlayersLocatorComesOnlyFromThatPlayer) {
    for (const Locator_Case& c : {Locator_Case{0, 3, false}, Locator_Case{0, 0, false}, Locator_Case{1, 9, false},
                                  Locator_Case{0, 2, true}, Locator_Case{1, 3, true}}) {
        SCOPED_TRACE(cat("peer ", c.peer, " claims ", c.claimed));
        // Taken anew for each case because accepted locators stay: with n entries at the start,
        // claim 2 gives n + 1 and claim 3 then gives n + 2.
        const int64_t before = global().Locator_Dic.size();
        ASSERT_TRUE(peers[size_t(c.peer)].session().send(MessageKind::REMOTE, "/root/Global",
                                                          "remote_generate_locator_network", Array{c.claimed}));
        run_frames(3);
        EXPECT_EQ(global().Locator_Dic.size(), before + (c.made ? 1 : 0));
        if (c.made) {
            auto* locator = dynamic_cast<Skill_Locator*>(global().Locator_Dic.get(c.claimed).as_object());
            ASSERT_NE(locator, nullptr);
            EXPECT_EQ(locator->Player_Num, c.claimed);
            EXPECT_TRUE(locator->is_Active);
        }
    }
}

class SquadClient : public SquadNet {
protected:
    void SetUp() override {
        SquadNet::SetUp();
        start_as_client();
    }
    // Sends one instance_chick call from the host's end and lets three frames pass, so the caller
    // can look for the result at once.
    void from_host(const Array& args) {
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, "/root/NetWorkManager", "instance_chick", args));
        run_frames(3);
    }
};

TEST_F(SquadClient, TheHostsChickStandsAtTheSamePathWithItsSkinHealthAndGun) {
    // The skin argument is 2 while the record says 1; the chick must wear the argument's.
    from_host(Array{41, 2, 2, RECORD, Vector2(300, -50)});
    Character_Chick* chick = chick_named("Chick41");
    ASSERT_NE(chick, nullptr);
    EXPECT_EQ(chick->Current_Skin, 2);
    EXPECT_EQ(chick->Current_Health, 2);
    EXPECT_FALSE(chick->isFollow);
    auto* weapons = object_cast<WeaponSystem>(chick->Gun);
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(weapons->Gun, nullptr);
    EXPECT_EQ(weapons->Gun->Weapon_Index, "W3");
}

TEST_F(SquadClient, ABadChickMessageIsDropped) {
    // A copy: dictionaries are shared.
    Dictionary bad_record = RECORD.duplicate(true);
    // The key stays but its value is a number instead of a string, so only a check of the type can
    // catch it.
    bad_record.set("Weapon", 3);
    // Each entry breaks one field: 51 and 52 the skin, 53 and 54 the health, 56 the record.
    const Array cases[] = {
        Array{51, 3, 2, RECORD, Vector2(0, 0)},       Array{52, -1, 2, RECORD, Vector2(0, 0)},
        Array{53, 1, int64_t(0), RECORD, Vector2(0, 0)}, Array{54, 1, 4, RECORD, Vector2(0, 0)},
        Array{56, 1, 2, bad_record, Vector2(0, 0)},
    };
    for (const Array& args : cases) {
        SCOPED_TRACE(args.get(0).as_string());
        from_host(args);
        EXPECT_EQ(chick_named(cat("Chick", args.get(0).as_int())), nullptr);
    }
    // The codec carries no such number; the receiver refuses it all the same.
    network().instance_chick(55, 0, 2, RECORD, Vector2(NAN, 0));
    EXPECT_EQ(chick_named("Chick55"), nullptr);
    // Six calls are refused in all: 51, 52, 55 and 56 give the general message, 53 and 54 the one
    // about health.
    EXPECT_EQ(log().count("的信息无效"), 4);
    EXPECT_EQ(log().count("的生命值无效"), 2);
}

}  // namespace
}  // namespace ff::game::test
