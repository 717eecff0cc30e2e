// The turret online, over the in-memory transport: the host runs only its
// operator's shots and tells every client once; hits are the host's to
// decide, and a client shows the host's shots and hits only.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Building/Trap/Gatling_Turret.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

#include <functional>

namespace ff::game::test {

// A peer's copy of the turret: records what the game tells it.
class PeerTurret : public Node {
    FF_CLASS(PeerTurret, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("generate_bullet", &PeerTurret::generate_bullet, CALL_REMOTE);
        c.method("damage_real", &PeerTurret::damage_real, CALL_REMOTE);
        c.method("rotate_gun", &PeerTurret::rotate_gun, CALL_REMOTE);
    }
    std::vector<double> shots;
    std::vector<int> hits;
    void generate_bullet(double dev) { shots.push_back(dev); }
    void damage_real(int power) { hits.push_back(power); }
    void rotate_gun(Vector2) {}
};
FF_IMPLEMENT_CLASS(PeerTurret)

namespace {

using net::MessageKind;

class TurretOnlineTest : public NetGameFixture {
protected:
    static constexpr double FLOOR_Y = 600;

    Gatling_Turret* add_turret() {
        room_ = tree().get_root()->add_new<Node2D>("Room");
        global().CurrentScene = room_->get_instance_id();
        tree().set_current_scene(room_);
        auto* floor = room_->add_new<StaticBody>("Floor");
        floor->set_position({0, FLOOR_Y + 50});
        floor->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
        floor->add_child(new CollisionShape(Shape2D::rectangle({4000, 100})));
        auto* t = SceneRegistry::get().instance_as<Gatling_Turret>("Building/Trap/Gatling_Turret");
        t->Face_Right = true;
        t->set_position({0, FLOOR_Y - 20});
        room_->add_child(t);
        run_frames(2);
        return t;
    }
    // Each peer's copy of the turret, under the game's path.
    std::vector<PeerTurret*> peer_turrets(const Node* turret) {
        std::vector<PeerTurret*> out;
        for (NetPeer& p : peers) {
            auto* peer_room = p.m->home->add_new<Node>("Room");
            out.push_back(peer_room->add_new<PeerTurret>(turret->get_name()));
            p.m->dispatcher.add_root(peer_room, room_->get_path());
        }
        return out;
    }
    // The gunner gone and player 2's character of `scene` in the seat, the turret active.
    // `sit` seats it; by default this machine's own interaction does.
    bool seat_player_2(Gatling_Turret* t, const char* scene,
                       const std::function<void(Character_Player_Control*)>& sit = {}) {
        object_cast<Character_Enemy>(t->Operator)->Dead();
        auto* player = SceneRegistry::get().instance_as<Character_Player_Control>(scene);
        player->Player_Num = 2;
        player->set_position({-200, FLOOR_Y});
        room_->add_child(player);
        run_frames(1);
        if (sit) sit(player);
        else t->interact(player);
        return run_until([t] { return t->Activated; }, 90);
    }
    Node2D* room_ = nullptr;
};

TEST_F(TurretOnlineTest, HostRunsOnlyTheOperatorsShotsAndTellsEveryClientOnce) {
    start_as_host();
    Gatling_Turret* t = add_turret();
    std::vector<PeerTurret*> copies = peer_turrets(t);
    // Player 2's character as the host keeps it, seated on player 2's word.
    ASSERT_TRUE(seat_player_2(t, "Character/Network_Character_Player", [&](Character_Player_Control* second) {
        network().Network_Player_List.set(Variant(int64_t(2)), Variant(second->get_instance_id()));
        ASSERT_TRUE(peers[1].session().send(MessageKind::MASTER, t->get_path(), "seat_request", Array{false}));
        ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, t->get_path(), "seat_request", Array{true}));
    }));
    EXPECT_EQ(t->Operator, network().Network_Player_List.get(Variant(int64_t(2))).get<ObjectId>());

    log().clear();
    ASSERT_TRUE(peers[1].session().send(MessageKind::MASTER, t->get_path(), "generate_bullet", Array{0.05}));
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, t->get_path(), "generate_bullet", Array{0.5}));
    run_frames(3);
    EXPECT_TRUE(log().contains("不是操作者"));
    EXPECT_TRUE(log().contains("无效的散布"));
    EXPECT_EQ(t->Current_Ammo, 36);
    EXPECT_TRUE(t->Bullet_Pool.empty());

    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, t->get_path(), "generate_bullet", Array{0.05}));
    run_frames(3);
    EXPECT_EQ(t->Current_Ammo, 35);
    EXPECT_EQ(t->Bullet_Pool.size(), 1);
    for (PeerTurret* copy : copies) EXPECT_EQ(copy->shots, std::vector<double>{0.05});

    t->damage(1);
    run_frames(3);
    EXPECT_EQ(t->Health, 39);
    for (PeerTurret* copy : copies) EXPECT_EQ(copy->hits, std::vector<int>{1});
    // A client may not decide a hit.
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, t->get_path(), "damage_real", Array{int64_t(5)}));
    run_frames(3);
    EXPECT_EQ(t->Health, 39);
}

TEST_F(TurretOnlineTest, ClientShowsTheHostsShotsAndHitsOnly) {
    start_as_client();
    Gatling_Turret* t = add_turret();
    t->damage(5);
    EXPECT_EQ(t->Health, 40);
    const struct {
        const char* method;
        Array args;
    } orders[] = {
        {"generate_bullet", Array{0.05}},
        {"damage_real", Array{int64_t(1)}},
        {"damage_real", Array{int64_t(0)}},
        {"generate_bullet", Array{-0.2}},
    };
    for (const auto& o : orders) ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, t->get_path(), o.method, o.args));
    run_frames(3);
    EXPECT_EQ(t->Current_Ammo, 35);
    EXPECT_EQ(t->Bullet_Pool.size(), 1);
    EXPECT_EQ(t->Health, 39);

    // Seated here, this machine fired already: the host's echo is not a second shot.
    ASSERT_TRUE(seat_player_2(t, "Character/Character_Player"));
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, t->get_path(), "generate_bullet", Array{0.05}));
    run_frames(3);
    EXPECT_EQ(t->Current_Ammo, 35);
}

}  // namespace
}  // namespace ff::game::test
