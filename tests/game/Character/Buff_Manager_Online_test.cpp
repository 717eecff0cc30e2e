// Drinks online, the game as the host and two bare peers: a drink runs once
// on every machine, and only the drinker's own connection may ask for it.
#include "engine/net/Codec.h"
#include "game/Character/Buff_Manager.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// Stands for a player's buff host on a peer.
class Peer_Buff_Manager : public Node {
    FF_CLASS(Peer_Buff_Manager, Node)
public:
    static void bind(ClassInfo& c) {
        // Registered under the very name the host's buff manager is addressed with, so a message
        // sent to that path and method lands here. The bare peers have no real buff manager to
        // receive it.
        c.method("add_alcohol_buff_real", &Peer_Buff_Manager::add_alcohol_buff_real, CALL_REMOTE);
    }
    int drinks = 0;
    void add_alcohol_buff_real(String) { ++drinks; }
};
FF_IMPLEMENT_CLASS(Peer_Buff_Manager)

namespace {

class DrinkOnlineTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_host();
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        // Player 2's copy on the host, with its buff host.
        copy_ = new Character_Player_Basic();
        copy_->set_name("Player2");
        copy_->Player_Num = 2;
        copy_->is_Network_Player = true;
        // The buff manager has to hang under the copy before the lookup by name below, since its
        // pointer and its path are what the rest of the fixture uses.
        copy_->add_child(Buff_Manager::build());
        scene->add_child(copy_);
        host_ = dynamic_cast<Buff_Manager*>(copy_->get_node("Buff_Manager"));
        for (NetPeer& p : peers) {
            auto* rec = p.m->home->add_new<Peer_Buff_Manager>("Buff_Manager");
            // Messages find their target by node path, and a peer's home does not hold the host's
            // scene. The recorder is therefore registered as a root under the host node's own
            // path.
            p.m->dispatcher.add_root(rec, host_->get_path());
            recorders_.push_back(rec);
        }
        run_frames(1);
    }
    int drunk_buffs() {
        int n = 0;
        // The cast gives null for a buff of another kind, so only drunk buffs add to the count.
        for (int64_t i = 0; i < copy_->Buff_List.size(); ++i) n += dynamic_cast<Buff_Drunk*>(copy_->Buff_List[i].as_object()) != nullptr;
        return n;
    }
    bool drink_from(int peer, const char* name) {
        return peers[peer].session().send(net::MessageKind::REMOTE, host_->get_path(), "add_alcohol_buff_real", Array{name});
    }

    Character_Player_Basic* copy_ = nullptr;
    Buff_Manager* host_ = nullptr;
    std::vector<Peer_Buff_Manager*> recorders_;
};

TEST_F(DrinkOnlineTest, ADrinkFromItsPlayerRunsOnceOnEveryOtherMachine) {
    // Peer 0 plays player 2. Its one Beer gives one buff on the host and one call on peer 1, while
    // its own recorder stays at 0: the drink is not sent back to the machine it came from.
    ASSERT_TRUE(drink_from(0, "Beer"));
    run_frames(4);
    EXPECT_EQ(drunk_buffs(), 1);
    EXPECT_EQ(recorders_[0]->drinks, 0);
    EXPECT_EQ(recorders_[1]->drinks, 1);
}

TEST_F(DrinkOnlineTest, TheHostsOwnDrinkReachesEveryPeerOnce) {
    host_->add_alcohol_buff("Rum");
    run_frames(4);
    EXPECT_EQ(recorders_[0]->drinks, 1);
    EXPECT_EQ(recorders_[1]->drinks, 1);
}

TEST_F(DrinkOnlineTest, AnotherPlayersConnectionOrAnUnknownDrinkIsDropped) {
    // Sending succeeds in both cases, because the refusal happens on the host. Peer 1 does not own
    // player 2, and peer 0 does but names a drink that does not exist, so each message meets a
    // different check and leaves its own log line.
    ASSERT_TRUE(drink_from(1, "Beer"));
    ASSERT_TRUE(drink_from(0, "Lemonade"));
    run_frames(4);
    EXPECT_EQ(drunk_buffs(), 0);
    EXPECT_TRUE(log().contains("不能替别的玩家喝酒"));
    EXPECT_TRUE(log().contains("没有这种酒"));
}

// Hits, deaths, resets and skins are the host's to decide.
TEST_F(DrinkOnlineTest, APeerCannotHurtKillResetOrReskinAPlayer) {
    // The hit below has power 9 against 5 points, so an accepted one could not go unnoticed in the
    // health or the death flag.
    copy_->Current_Health = 5;
    const String path = copy_->get_path();
    for (const auto& [method, args] : std::vector<std::pair<const char*, Array>>{
             {"real_hurt", Array{int64_t(9), Vector2(1, 0), int64_t(0), 1.0}},
             {"Dead_real", Array()},
             {"reset", Array()},
             {"set_skin", Array{int64_t(2)}}})
        ASSERT_TRUE(peers[0].session().send(net::MessageKind::REMOTE, path, method, args));
    run_frames(4);
    EXPECT_EQ(copy_->Current_Health, 5);
    EXPECT_FALSE(copy_->is_Dead);
}

}  // namespace
}  // namespace ff::game::test
