// The spawner recipe online over the in-memory transport: the host's enemy
// is announced under Name + id with its drawn props, a client makes the same
// enemy from the host's word without drawing, and forged spawns are dropped.
#include "game/Character/Character_Enemy.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/Character/Enemy_Fixture.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// Stands for a peer's network manager: the spawn messages it was sent.
class Peer_Enemy_Manager : public Node {
    FF_CLASS(Peer_Enemy_Manager, Node)
public:
    static void bind(ClassInfo& c) {
        // Messages find their method by these strings, so they must equal the names the host
        // sends. Parachute arrivals have a name of their own and are recorded apart.
        c.method("instance_enemy", &Peer_Enemy_Manager::instance_enemy, CALL_REMOTE);
        c.method("instance_enemy_parachute", &Peer_Enemy_Manager::instance_enemy_parachute, CALL_REMOTE);
    }
    // Each entry keeps the message's argument order: id, scene path, equipment, position. The
    // tests read them back by index 0 to 3.
    std::vector<Array> made;
    std::vector<Array> dropped;
    void instance_enemy(int64_t nid, String path, Array equipment, Vector2 at) {
        made.push_back(Array{nid, path, equipment, at});
    }
    void instance_enemy_parachute(int64_t nid, String path, Array equipment, Vector2 at) {
        dropped.push_back(Array{nid, path, equipment, at});
    }
};
FF_IMPLEMENT_CLASS(Peer_Enemy_Manager)

namespace {

constexpr const char* RAT = "Character/Character_Enemy";

class EnemyOnlineTest : public NetGameFixture {
protected:
    // Call it once the host is running and before anything is spawned, so the recorders are in
    // place when the announcements arrive.
    void listen_on_peers() { recorders_ = record_manager_calls<Peer_Enemy_Manager>("Peer_Enemy_Manager"); }
    Node* scene() { return global().get_current_scene(); }
    // Null when the scene has no such child or when it isn't an enemy, so the forged cases can use
    // it to prove that nothing was made.
    Character_Enemy* enemy_named(const String& name) {
        return dynamic_cast<Character_Enemy*>(scene()->get_node_or_null(name));
    }
    // A spawn message on the game's network manager from peer `from`.
    void send_spawn(size_t from, net::MessageKind kind, const String& path, const Array& equipment,
                    const char* message = "instance_enemy", int64_t nid = 7) {
        // The default id 7 gives the name Enemy_Rat7 that the tests look up. A failed assertion
        // here ends only this helper, not the test that called it.
        ASSERT_TRUE(peers[from].session().send(kind, network().get_path(), message,
                                               Array{nid, path, equipment, Vector2(300, 200)}));
        // Gives the message time to cross the transport and be handled before the caller looks.
        run_frames(4);
    }

    std::vector<Peer_Enemy_Manager*> recorders_;
};

TEST_F(EnemyOnlineTest, TheHostAnnouncesItsEnemyUnderNamePlusIdWithItsProps) {
    start_as_host();
    listen_on_peers();
    const Spawned_Enemy made = spawn_enemy(RAT, 2, prop_rows({"W1"}), prop_rows({"W10"}), {300, 200});
    // No points and empty lists, because this enemy only has to show that the parachute entry goes
    // out under the other message.
    const Spawned_Enemy hung = spawn_enemy(RAT, 0, Array(), Array(), {500, 100}, Enemy_Entry::Parachute);
    ASSERT_NE(made.enemy, nullptr);
    ASSERT_NE(hung.enemy, nullptr);
    run_frames(4);
    // Every peer must get exactly one message of each sort. The id in it is the link between the
    // machines: the host's own node has to be called Enemy_Rat plus that number.
    for (Peer_Enemy_Manager* rec : recorders_) {
        ASSERT_EQ(rec->made.size(), 1u);
        const int64_t nid = rec->made[0][0].as_int();
        EXPECT_GT(nid, 0);
        EXPECT_EQ(made.enemy->get_name(), cat("Enemy_Rat", nid));
        EXPECT_EQ(rec->made[0][1].as_string(), RAT);
        EXPECT_EQ(rec->made[0][2].as_array(), (Array{String("W1"), String("W10")}));
        EXPECT_EQ(rec->made[0][3].as_vector2(), Vector2(300, 200));
        ASSERT_EQ(rec->dropped.size(), 1u);
        EXPECT_EQ(hung.enemy->get_name(), cat("Enemy_Rat", rec->dropped[0][0].as_int()));
    }
}

TEST_F(EnemyOnlineTest, AClientMakesTheHostsEnemyWithItsPropsWithoutDrawing) {
    start_as_client();
    // Peer 0 plays the host here, and PUPPET is the kind of call the client accepts from it.
    send_spawn(0, net::MessageKind::PUPPET, RAT, Array{String("W1"), String("W10")});
    Character_Enemy* e = enemy_named("Enemy_Rat7");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->get_global_position().x, 300);
    EXPECT_NEAR(e->get_global_position().y, 200, 20) << "made where the host said, falling since";
    // Id 7 is already taken, so this is dropped with one log line even though it comes through the
    // other message. The next one, with id 8, is made and hangs in the air.
    send_spawn(0, net::MessageKind::PUPPET, RAT, Array(), "instance_enemy_parachute");
    send_spawn(0, net::MessageKind::PUPPET, RAT, Array(), "instance_enemy_parachute", 8);
    ASSERT_NE(e->Equip_Manager, nullptr);
    // The helmet W10 came from the message's list; the draw flag checked next stays false because
    // no points were spent on this side.
    EXPECT_EQ(e->Equip_Manager->Helmet_Prop_List.size(), 1);
    EXPECT_FALSE(e->Weapon_Has_Upgrade) << "the client replays, it does not draw";
    EXPECT_EQ(e->Activate_Timer, nullptr) << "the host decides when it wakes";
    EXPECT_EQ(log().count("无效，丢弃"), 1) << "the second message repeats the id";
    Character_Enemy* hung = enemy_named("Enemy_Rat8");
    ASSERT_NE(hung, nullptr);
    EXPECT_TRUE(hung->in_Airdrop);
}

// `from` is an index into peers: 0 is the host, 1 the other client. The id and position are left
// to send_spawn.
struct Forged_Case {
    const char* what;
    size_t from;
    net::MessageKind kind;
    String path;
    Array equipment;
};

TEST_F(EnemyOnlineTest, AClientDropsForgedSpawns) {
    start_as_client();
    using K = net::MessageKind;
    // The first row has valid contents but the wrong sender; the others come from the host with a
    // bad path or equipment. So being the host isn't enough, the contents are checked too, and one
    // bad prop rejects the whole spawn.
    const std::vector<Forged_Case> cases = {
        {"relayed from the other client", 1, K::REMOTE, RAT, Array()},
        {"a scene outside the enemy list", 0, K::PUPPET, "Maps/Map_Base", Array()},
        {"two props of one kind", 0, K::PUPPET, RAT, Array{String("W1"), String("W2")}},
        {"a prop that fits no slot", 0, K::PUPPET, RAT, Array{String("R7")}},
        {"an unknown prop", 0, K::PUPPET, RAT, Array{String("NOPE")}},
        {"not a prop index", 0, K::PUPPET, RAT, Array{int64_t(3)}},
    };
    for (const Forged_Case& c : cases) {
        // A refusal may be logged under either phrase, so the two counts are summed and the sum
        // must grow for each row.
        const int lines = log().count("拒绝来自") + log().count("丢弃");
        send_spawn(c.from, c.kind, c.path, c.equipment);
        // All rows share id 7. It stays free only while every spawn is refused, so one accepted
        // row would make the later ones fail as well.
        EXPECT_EQ(enemy_named("Enemy_Rat7"), nullptr) << c.what;
        EXPECT_GT(log().count("拒绝来自") + log().count("丢弃"), lines) << c.what;
    }
}

}  // namespace
}  // namespace ff::game::test
