// The boss map online over the in-memory transport: as host with three
// recording peers it pulls every client's player to the arena and lines the
// four players up before the boss; as a client it runs no cut-scene of its
// own, obeys the host's walk only while held, and drops bad messages.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Helicopter.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle.h"
#include "engine/physics/CollisionShape.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What a peer's copy of the boss map is told.
class PeerBossMap : public Node {
    FF_CLASS(PeerBossMap, Node)
public:
    // The names bound here must match the ones the host's map calls, because the recorder stands
    // under the map's own path and is reached by method name.
    static void bind(ClassInfo& c) {
        constexpr uint32_t FROM_HOST = CALL_REMOTE | CALL_REMOTE_HOST;
        c.method("set_network_player_pos", &PeerBossMap::set_network_player_pos, FROM_HOST);
        c.method("set_boss_HP", &PeerBossMap::set_boss_HP, FROM_HOST);
        c.method("close_gate", &PeerBossMap::close_gate, FROM_HOST);
        c.method("set_player_state", &PeerBossMap::set_player_state, FROM_HOST);
        c.method("start_battle_network", &PeerBossMap::start_battle_network, FROM_HOST);
    }
    // Holds the calls without arguments in order of arrival. Position messages go into the two
    // lists below instead, so their order relative to these calls isn't recorded.
    std::vector<String> calls;
    // Runs parallel to `places`: entry i of both comes from the same message.
    std::vector<int> numbers;
    std::vector<Vector2> places;
    void set_network_player_pos(int n, Vector2 at) {
        numbers.push_back(n);
        places.push_back(at);
    }
    void set_boss_HP() { calls.push_back("set_boss_HP"); }
    void close_gate() { calls.push_back("close_gate"); }
    void set_player_state() { calls.push_back("set_player_state"); }
    void start_battle_network() { calls.push_back("start_battle_network"); }
};
FF_IMPLEMENT_CLASS(PeerBossMap)

// What a peer's copy of a player character is told of the walk.
class PeerWalker : public Node {
    FF_CLASS(PeerWalker, Node)
public:
    static void bind(ClassInfo& c) {
        constexpr uint32_t FROM_HOST = CALL_REMOTE | CALL_REMOTE_HOST;
        c.method("move_right", &PeerWalker::move_right, FROM_HOST);
        c.method("stop", &PeerWalker::stop, FROM_HOST);
    }
    // Keeps the order of arrival, so the last entry tells whether the copy was left walking or
    // standing.
    std::vector<String> calls;
    void move_right() { calls.push_back("move_right"); }
    void stop() { calls.push_back("stop"); }
};
FF_IMPLEMENT_CLASS(PeerWalker)

namespace {

using net::MessageKind;
using M = Map_GreyWolf_Jack_Battle;
constexpr const char* BOSS_MAP = "Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle";

class BossMapNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        saved_first_mission_ = game_data().First_Mission_Has_been_completed;
        // Set before a map is entered, so the first-run form of the boss map is built; TearDown
        // puts the old value back because the game data outlives the test.
        game_data().First_Mission_Has_been_completed = false;
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
    }
    void TearDown() override {
        game_data().First_Mission_Has_been_completed = saved_first_mission_;
        NetGameFixture::TearDown();
    }
    // The boss map as the current scene, with the players carried in.
    M* enter_map() {
        global().change_scene_with_path(BOSS_MAP);
        run_until([&] { return map() != nullptr; }, 10);
        run_frames(3);
        return map();
    }
    M* map() { return dynamic_cast<M*>(global().get_current_scene()); }
    Character_Player_Control* character(int n) {
        // The list is keyed by player number and holds object ids. An entry that isn't an object
        // gives nullptr, so a player who hasn't joined can be asserted on rather than
        // dereferenced.
        const Variant v = network().Network_Player_List.get(int64_t(n));
        return v.type() == Variant::OBJECT ? object_cast<Character_Player_Control>(v.get<ObjectId>()) : nullptr;
    }
    double floor_y() { return map()->get_node_as<Node2D>("BeginningPosition")->get_global_position().y; }
    bool shape_disabled(const char* body) {
        return map()->get_node_as<CollisionShape>(cat(body, "/CollisionShape2D"))->is_disabled();
    }
    bool saved_first_mission_ = true;
};

// The host's whole cut-scene in order: clients are placed, the host's player steps into the area,
// positions and orders go out, the four walk to their places, the talk ends and the battle is
// announced. The recorders show what each peer was told, and the host's own characters show where
// everyone ended up.
TEST_F(BossMapNet, AsHostEveryClientIsPulledInAndTheFourPlayersLineUpLeftOfThePoint) {
    start_as_host(3);
    run_frames(5);
    for (int n = 2; n <= 4; ++n) ASSERT_NE(character(n), nullptr) << n;
    M* m = enter_map();
    ASSERT_NE(m, nullptr);
    std::vector<PeerBossMap*> recorders;
    for (NetPeer& p : peers) {
        auto* rec = p.m->scene->add_new<PeerBossMap>("Boss_Map");
        // The recorder has its own node name on the peer, but the dispatcher registers it under
        // the host map's path, so messages addressed to the map arrive here.
        p.m->dispatcher.add_root(rec, m->get_path());
        recorders.push_back(rec);
    }
    // Player 2's character on the first peer, where the scene's children are.
    ASSERT_EQ(character(2)->get_parent(), m);
    // Named like the host's character, so the path of that character resolves below the recorder.
    // Only the first peer has such a child, so the walk is checked there alone.
    auto* walker = recorders[0]->add_new<PeerWalker>(character(2)->get_name());
    // The clients' players stand where their machines put them, behind the host's.
    const Vector2 area = m->get_node_as<Node2D>(M::BATTLE_AREA)->get_global_position();
    // Player 2 stands 200 to the left of the area, player 3 stands 300 and player 4 stands 400.
    // They are set down before the host's player, whose entry is what starts the cut-scene.
    for (int n = 2; n <= 4; ++n) character(n)->set_global_position({area.x - 100.0 * n, floor_y() - 40});
    run_frames(2);
    global().get_player()->set_global_position({area.x, floor_y() - 40});
    ASSERT_TRUE(run_until([&] { return m->Battle_Area_Entered; }, 5));
    run_frames(3);
    for (PeerBossMap* rec : recorders) {
        // Each peer is told all three numbers, not just its own, and in ascending order.
        EXPECT_EQ(rec->numbers, (std::vector<int>{2, 3, 4}));
        for (Vector2 at : rec->places) EXPECT_EQ(at, M::CLIENT_PLAYER_POS);
        // Comparing the whole list fixes the order of the calls and also shows that the battle
        // hasn't been announced yet.
        EXPECT_EQ(rec->calls, (std::vector<String>{"set_boss_HP", "close_gate", "set_player_state"}));
    }
    EXPECT_EQ(m->Player_List.size(), 4);
    // The map stops its physics processing once the line-up is done, which serves here as the sign
    // that the walk is over.
    ASSERT_TRUE(run_until([&] { return !m->is_physics_processing(); }, 1500));
    const double point = m->get_node_as<Node2D>("Conversation_Position")->get_global_position().x;
    for (int64_t i = 0; i < m->Player_List.size(); ++i) {
        auto* p = object_cast<Node2D>(m->Player_List[i].as_object_id());
        // Entry 0 belongs on the point itself, entry 1 one spacing to its left and entry 3 three
        // spacings. The tolerance is the arrival band plus one unit, since a walker stops anywhere
        // inside the band.
        EXPECT_LE(std::abs(p->get_global_position().x - (point - M::PLAYER_SPACING * double(i))),
                  Helicopter::ARRIVE_BAND + 1)
            << i;
    }
    EXPECT_EQ(global().get_player()->state, Character_Player_Basic::CONVERSATION);
    // Every step of player 2's walk reached the clients, and its stop.
    ASSERT_FALSE(walker->calls.empty());
    EXPECT_GT(std::count(walker->calls.begin(), walker->calls.end(), "move_right"), 10);
    EXPECT_EQ(walker->calls.back(), "stop");
    global().get_player()->quit_conversation();
    run_frames(5);
    // Only the end of the host's talk sends this, so it has to be the last call each peer
    // recorded.
    for (PeerBossMap* rec : recorders) EXPECT_EQ(rec->calls.back(), "start_battle_network");
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(character(n)->state, Character_Player_Basic::NORMAL) << n;
}

// Here `peers[0]` speaks as the host and `peers[1]` as another client, while the local player is
// number 2. Refused messages come first, then the same kinds are accepted from the host in
// cut-scene order.
TEST_F(BossMapNet, AsClientTheMapFollowsTheHostAndDropsWhatIsNotTheHostsOrOutOfRange) {
    start_as_client();
    M* m = enter_map();
    ASSERT_NE(m, nullptr);
    run_frames(2);
    Character_Player_Control* own = global().get_player();
    // The first-run flag is set, and offline this ally would be present, so her absence comes from
    // being a client.
    EXPECT_EQ(m->get_node_or_null("Environment/NPC_PigSally"), nullptr);
    EXPECT_TRUE(shape_disabled(M::BATTLE_AREA));
    EXPECT_TRUE(shape_disabled(M::RECEPTION_AREA));
    EXPECT_FALSE(shape_disabled(M::CLIENT_BARRIER));
    EXPECT_TRUE(m->get_node_as<GreyWolf_Jack>("GreyWolf_Jack") != nullptr);
    // Its own player in the area starts nothing here.
    m->on_Battle_Area_body_entered(own);
    // The handler was called directly because the area's shape is disabled on a client and
    // wouldn't report the body itself.
    EXPECT_FALSE(m->Battle_Area_Entered);
    const String map_path = m->get_path();
    // The peer index chooses the sender, so one message can be tried from the host and from
    // someone else. The frames afterwards give it time to arrive and be handled.
    auto host_says = [&](size_t peer, const String& path, const char* method, const Array& args) {
        ASSERT_TRUE(peers[peer].session().send(MessageKind::REMOTE, path, method, args));
        run_frames(3);
    };
    // A walk order before the cut-scene holds the player is dropped.
    own->stop();
    host_says(0, own->get_path(), "move_right", Array());
    // The player was stopped just before, so Stay here means the order had no effect.
    EXPECT_EQ(own->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
    EXPECT_TRUE(log().contains("忽略主机的行走消息：move_right"));
    // Out of range, or not from the host.
    host_says(0, map_path, "set_network_player_pos", Array{int64_t(5), M::CLIENT_PLAYER_POS});
    host_says(0, map_path, "set_network_player_pos", Array{int64_t(1), M::CLIENT_PLAYER_POS});
    // Numbers 5 and 1 lie just outside the 2 to 4 that a host sends; each one is refused with its
    // own log line.
    EXPECT_EQ(log().count("玩家位置消息无效"), 2);
    host_says(1, map_path, "set_player_state", Array());
    // The message is well formed, so the sender is the only reason for refusing it.
    EXPECT_NE(own->state, Character_Player_Basic::DISABLE);
    host_says(1, map_path, "set_network_player_pos", Array{int64_t(2), M::CLIENT_PLAYER_POS});
    EXPECT_NE(own->get_global_position(), M::CLIENT_PLAYER_POS);
    // The host's cut-scene.
    host_says(0, map_path, "set_network_player_pos", Array{int64_t(2), M::CLIENT_PLAYER_POS});
    // Only x is compared, as frames have run since the move and the height may have changed.
    EXPECT_NEAR(own->get_global_position().x, M::CLIENT_PLAYER_POS.x, 1);
    host_says(0, map_path, "set_player_state", Array());
    EXPECT_EQ(own->state, Character_Player_Basic::DISABLE);
    EXPECT_TRUE(own->Lock_Camera);
    host_says(0, own->get_path(), "move_right", Array());
    // The order dropped earlier is obeyed now, because `set_player_state` has put the player under
    // the cut-scene's hold.
    EXPECT_EQ(own->Move_Dir_H, Character_basics::Dir_H_Map::Right);
    host_says(0, own->get_path(), "stop", Array());
    EXPECT_EQ(own->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
    host_says(0, map_path, "start_battle_network", Array());
    // One message undoes the whole hold: the blocking body goes, the camera is released and the
    // player can act again.
    EXPECT_TRUE(shape_disabled(M::BLOCK_BODY));
    EXPECT_FALSE(own->Lock_Camera);
    EXPECT_EQ(own->state, Character_Player_Basic::NORMAL);
}

}  // namespace
}  // namespace ff::game::test
