// The basketball side game online over the in-memory transport. As host with
// two clients: the launch check, team changes, the win at twelve and what
// the clients are told of the prize and the coins. As a client: the board
// and the prize follow only the host's messages.
#include "engine/physics/CollisionShape.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/BasketballHoop.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Side_Missions/Ball_Game_Basic.h"
#include "game/Maps/Side_Missions/Football_Game_Launcher.h"
#include "game/Maps/Side_Missions/Scoreboard.h"
#include "game/Maps/Side_Missions/Team_Selection_Area.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <cmath>

namespace ff::game::test {

// What a client's ground and network manager are told.
class Peer_Ball_Ground : public Node {
    FF_CLASS(Peer_Ball_Ground, Node)
public:
    // Calls arrive by path and method name, so the names and arguments here must match what the
    // real ground and manager send. One class serves for both: instance_node is read from the
    // manager's recorder, the other three from the ground's.
    static void bind(ClassInfo& c) {
        c.method("award_bonus", &Peer_Ball_Ground::award_bonus, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("play_salute", &Peer_Ball_Ground::play_salute, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("stop_win_effect", &Peer_Ball_Ground::stop_win_effect, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("instance_node", &Peer_Ball_Ground::instance_node, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    std::vector<int> bonuses;
    int salutes = 0;
    int stops = 0;
    // Each entry holds the node id, the prop index and the position, in that order; the coin
    // checks read places 1 and 2.
    std::vector<Array> made;
    void award_bonus(int team) { bonuses.push_back(team); }
    void play_salute() { ++salutes; }
    void stop_win_effect() { ++stops; }
    void instance_node(int64_t nid, String index, Vector2 at) { made.push_back(Array{nid, index, at}); }
};
FF_IMPLEMENT_CLASS(Peer_Ball_Ground)

namespace {

using net::MessageKind;

constexpr const char* START = "Maps/Side_Missions/Basketball_Game/Map_City_Basketball_Start";
// Frames in one simulated second; it turns the game's delays in seconds into counts for run_frames
// and run_until.
constexpr int SECOND = 60;

// The base is a parameter so that the same ground can be built on the host rig and on the client
// rig. Base is a dependent type, so its members are not found by plain name without the using
// lines.
template <class Base>
class BallGameNet : public Base {
protected:
    using Base::global;
    using Base::network;
    using Base::root;
    using Base::run_frames;
    using Base::run_until;
    void SetUp() override {
        Base::SetUp();
        GameData::get()->initialize_game_data();
        global().Start_Game();
        // The player must exist before enter_ground, which connects to its notification signal. A
        // failed ASSERT leaves only this function, so a derived SetUp has to test HasFatalFailure
        // before it goes on.
        ASSERT_TRUE(run_until([&] { return player() != nullptr; }, 10));
        run_frames(2);
    }
    Character_Player_Control* player() { return global().get_player(); }
    // The basketball start map as the current scene.
    void enter_ground() {
        auto* map = SceneRegistry::get().instance(START);
        ASSERT_NE(map, nullptr);
        root()->add_child(map);
        // The map is added by hand and not by a scene change, so the current scene has to be named
        // here too, by its id.
        global().CurrentScene = map->get_instance_id();
        run_frames(2);
        ground = dynamic_cast<Ball_Game_Basic*>(map->get_node_or_null("Map_City_Basketball_01"));
        ASSERT_NE(ground, nullptr);
        launcher = dynamic_cast<Football_Game_Launcher*>(ground->get_node_or_null("Football_Game_Launcher"));
        left = dynamic_cast<Scoreboard*>(ground->get_node_or_null("Scoreboard"));
        // Only the key is kept; the colour is dropped, so noticed() compares bare keys.
        player()->signal_UI_display_notification.connect(
            player(), [this](const String& key, const String&, const String&) { notices.push_back(key); });
    }
    bool noticed(const String& key) const { return std::find(notices.begin(), notices.end(), key) != notices.end(); }

    Ball_Game_Basic* ground = nullptr;
    Football_Game_Launcher* launcher = nullptr;
    Scoreboard* left = nullptr;
    std::vector<String> notices;
};

class BallGameHost : public BallGameNet<NetGameFixture> {
protected:
    void SetUp() override {
        BallGameNet::SetUp();
        // The session starts before the ground is laid, so the ground enters the tree of a game
        // that is already host. The recorders come last because they need the ground's path.
        start_as_host();
        ASSERT_FALSE(HasFatalFailure());
        // Players 2 and 3 have empty object ids: they count as players in the launch check but
        // have no character in this game.
        network().Network_Player_List =
            Dictionary{{1, player()->get_instance_id()}, {2, ObjectId{}}, {3, ObjectId{}}};
        enter_ground();
        ASSERT_FALSE(HasFatalFailure());
        for (NetPeer& p : peers) {
            auto* rec = p.m->home->add_new<Peer_Ball_Ground>("Ground");
            // The recorder is registered under the path of the host's real ground, so a call sent
            // to that ground's copy on the client lands in the recorder.
            p.m->dispatcher.add_root(rec, ground->get_path());
            auto* manager = p.m->home->add_new<Peer_Ball_Ground>("Manager");
            // The machine's own manager gives up its place first, so that calls to MANAGER_PATH
            // reach the recorder and the coins are noted in `made`.
            p.m->dispatcher.remove_root(p.m->manager);
            p.m->dispatcher.add_root(manager, ff::test::NetMachine::MANAGER_PATH);
            grounds.push_back(rec);
            managers.push_back(manager);
        }
    }
    // The local player steps into the Blue area.
    void local_player_on_blue() {
        auto* area = static_cast<Node2D*>(ground->get_node_or_null("Team_Selection_Area"));
        // The player is placed just off the area's origin, and the frames that follow let physics
        // notice the overlap and the area report it.
        player()->set_global_position(area->get_global_position() + Vector2(0, -8));
        run_frames(3);
    }
    std::vector<Peer_Ball_Ground*> grounds, managers;
};

TEST_F(BallGameHost, ALaunchNeedsEveryPlayerOnATeamAndEvenTeams) {
    local_player_on_blue();
    // At the first launch player 1 is on Blue, 3 on Red and 2 on no team, which gives Error_2.
    // Once 2 joins Blue everyone has a team, but the sides are two against one, which gives
    // Error_1.
    ground->character_choose_team(3, Ball_Game_Basic::Red);
    launcher->interact(player());
    EXPECT_TRUE(noticed("K_Ball_Game_Error_2"));
    ground->character_choose_team(2, Ball_Game_Basic::Blue);
    launcher->interact(player());
    EXPECT_TRUE(noticed("K_Ball_Game_Error_1"));
    EXPECT_FALSE(launcher->Has_Launched);
    EXPECT_FALSE(ground->Game_is_On);
    // Player 2 changes sides: one list only.
    ground->character_choose_team(2, Ball_Game_Basic::Red);
    EXPECT_EQ(ground->Blue_Team_List, Array{int64_t(player()->Player_Num)});
    // Player 2 is appended behind 3, so the order of joining shows in the list.
    EXPECT_EQ(ground->Red_Team_List, (Array{int64_t(3), int64_t(2)}));
    // 7 names no team: the call must neither add an entry nor take player 2 off Red.
    ground->character_choose_team(2, 7);
    EXPECT_EQ(ground->Red_Team_List.size(), 2);
}

TEST_F(BallGameHost, TheTwelfthGoalWinsAndTheWinnersAreToldThenCoinsRainAndTheGroundResets) {
    // Player 3 has left: two players, even sides.
    network().Network_Player_List.erase(3);
    local_player_on_blue();
    ground->character_choose_team(2, Ball_Game_Basic::Red);
    launcher->interact(player());
    ASSERT_TRUE(launcher->Has_Launched);
    auto* right_hoop = dynamic_cast<BasketballHoop*>(ground->get_node_or_null("Environment/BasketballHoop2"));
    // Goals in the right hoop count for the left board, which is Blue's. Three more goals are sent
    // than are needed: with a winning score of twelve, fifteen are emitted and the score must stay
    // at twelve.
    for (int i = 0; i < ground->Win_Score + 3; ++i) right_hoop->signal_Basketball_Goal.emit(String());
    EXPECT_EQ(left->Score, ground->Win_Score);
    EXPECT_TRUE(ground->GameOver);
    EXPECT_TRUE(dynamic_cast<CPUParticles*>(ground->get_node_or_null("Fireworks_L"))->is_emitting());

    const int money = GameData::get()->Money;
    // The five frames beyond the delay leave time for the messages to reach the clients.
    run_frames(int(Ball_Game_Basic::BONUS_DELAY * SECOND) + 5);
    EXPECT_EQ(GameData::get()->Money, money + Ball_Game_Basic::BONUS);
    for (Peer_Ball_Ground* g : grounds) {
        // Comparing the whole list checks both the team and that the award was sent once; a
        // repeated message would make the list longer.
        EXPECT_EQ(g->bonuses, std::vector<int>{Ball_Game_Basic::Blue});
        EXPECT_EQ(g->salutes, 1);
    }
    // The launcher being free again marks the end of the reset, so all the coins must have been
    // announced by then.
    ASSERT_TRUE(run_until([&] { return !launcher->Has_Launched; }, 8 * SECOND));
    const double mid = launcher->ball_position().x;
    for (Peer_Ball_Ground* m : managers) {
        ASSERT_EQ(m->made.size(), size_t(ground->Bonus_Num));
        // A coin may fall up to COIN_SPREAD to either side of the launcher's ball position, but
        // its height is fixed, hence a bound for x and equality for y.
        for (const Array& coin : m->made) {
            EXPECT_EQ(coin[1].as_string(), "R7");
            const Vector2 at = coin[2].get<Vector2>();
            EXPECT_LE(std::abs(at.x - mid), Ball_Game_Basic::COIN_SPREAD);
            EXPECT_DOUBLE_EQ(at.y, Ball_Game_Basic::COIN_Y);
        }
    }

    // The next launch clears the board and tells each client once to stop the win effect.
    launcher->interact(player());
    run_frames(3);
    EXPECT_EQ(left->Score, 0);
    for (Peer_Ball_Ground* g : grounds) EXPECT_EQ(g->stops, 1);
}

// The game joins a bare host machine.
class BallGameClient : public BallGameNet<ScenePeerTest> {
protected:
    void SetUp() override {
        BallGameNet::SetUp();
        // Unlike in the host fixture, the ground is laid before the session starts, so it is
        // already in the tree when the game takes the client role.
        enter_ground();
        ASSERT_FALSE(HasFatalFailure());
        scene_ = global().get_current_scene();
        // The player stands in the map, as a scene change carries it.
        Node* p = player();
        p->get_parent()->remove_child(p);
        scene_->add_child(p);
        start(Role::CLIENT);
    }
    void host_sends(Node* node, const String& method, const Array& args) {
        // The remote host addresses the node by its path in this game, so the node must be in the
        // tree. The frames after the send give the message time to arrive and run.
        ASSERT_TRUE(peer_->session->send(MessageKind::PUPPET, node->get_path(), method, args));
        run_frames(3);
    }
};

TEST_F(BallGameClient, TheBoardAndThePrizeFollowOnlyTheHostsMessages) {
    // The local call must change nothing on a client; the same method counts only when the host's
    // message brings it.
    left->score();
    EXPECT_EQ(left->Score, 0);
    host_sends(left, "score", Array());
    EXPECT_EQ(left->Score, 1);

    host_sends(player(), "choose_team", Array{int64_t(Character_Player_Basic::Red)});
    EXPECT_EQ(player()->Team, Character_Player_Basic::Red);
    // 5 names no team, so the player stays on the Red chosen just before. The prize checks below
    // depend on that team.
    host_sends(player(), "choose_team", Array{int64_t(5)});
    EXPECT_EQ(player()->Team, Character_Player_Basic::Red);

    const int money = GameData::get()->Money;
    // Three awards must pay nothing: a local one for the player's own team, one from the host for
    // the other team, and one from the host for the unknown team 9. Money is compared only after
    // all three, then Red from the host pays BONUS once.
    ground->award_bonus(Ball_Game_Basic::Red);
    host_sends(ground, "award_bonus", Array{int64_t(Ball_Game_Basic::Blue)});
    host_sends(ground, "award_bonus", Array{int64_t(9)});
    EXPECT_EQ(GameData::get()->Money, money);
    host_sends(ground, "award_bonus", Array{int64_t(Ball_Game_Basic::Red)});
    EXPECT_EQ(GameData::get()->Money, money + Ball_Game_Basic::BONUS);
}

TEST_F(BallGameClient, AClientChoosesNoTeamAndDetectsNoGoalOfItsOwn) {
    // The player is on Blue without having chosen, so a choice made by this client in the second
    // area would show as a change of team or an entry in Red's list.
    auto* area = static_cast<Node2D*>(ground->get_node_or_null("Team_Selection_Area2"));
    player()->set_global_position(area->get_global_position() + Vector2(0, -8));
    run_frames(3);
    EXPECT_TRUE(ground->Red_Team_List.empty());
    EXPECT_EQ(player()->Team, Character_Player_Basic::Blue);

    auto* gate = SceneRegistry::get().instance_as<Node2D>("Building/Football_Gate");
    ground->add_child(gate);
    run_frames(1);
    auto* shape = dynamic_cast<CollisionShape*>(gate->get_node_or_null("Area2D/CollisionShape2D"));
    ASSERT_NE(shape, nullptr);
    // With the shape off, the gate's area cannot detect a ball, so a client cannot count a goal by
    // its own physics.
    EXPECT_TRUE(shape->is_disabled());
}

}  // namespace
}  // namespace ff::game::test
