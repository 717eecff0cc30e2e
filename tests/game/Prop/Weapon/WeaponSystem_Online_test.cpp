// The weapon system online, over the in-memory transport: the game as one
// machine, a bare engine machine as the other whose recording node answers
// to the player's weapon system path. Spawns are named before their creation
// message leaves; switches and loadouts come from the host only.
#include "engine/net/Codec.h"
#include "engine/physics/CollisionShape.h"
#include "engine/net/MemoryTransport.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Character/Character_Enemy.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"
#include "tests/support/Spy_Transport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ff::game::test {
namespace {

using Role = net::NetSession::Role;
using net::MessageKind;
using net::NetSession;

constexpr uint16_t PORT = 7900;

// Stands for the player's weapon system on the other machine.
class Peer_WeaponSystem : public Node {
    FF_CLASS(Peer_WeaponSystem, Node)
public:
    static void bind(ClassInfo& c) {
        // Both flags are needed for the call to arrive here: it may come over the network, and
        // then from the host only. The count below therefore shows loadouts that a host has sent.
        constexpr uint32_t FROM_HOST = CALL_REMOTE | CALL_REMOTE_HOST;
        c.method("add_initial_weapon_in_slot", &Peer_WeaponSystem::add_initial_weapon_in_slot, FROM_HOST);
    }
    int loadouts = 0;
    // The values are ignored and only the call is counted, but the five parameters must keep
    // matching the arguments that the game sends.
    void add_initial_weapon_in_slot(String, bool, String, int, int) { ++loadouts; }
};
FF_IMPLEMENT_CLASS(Peer_WeaponSystem)

using ff::test::Spy;

// Runs the real game against a second engine machine in the same process. SetUp builds the player
// and the clock, start() then connects the two in the chosen roles, and each test acts on one side
// and watches the other through sent_, the log or the peer's recording node.
class WeaponOnlineTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // One frame has to pass before the current scene is read, and the player is added to that
        // scene.
        run_frames(1);
        scene_ = global().get_current_scene();
        ASSERT_NE(scene_, nullptr);
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        ASSERT_NE(player_, nullptr);
        scene_->add_child(player_);
        guns_ = object_cast<WeaponSystem>(player_->Gun);
        ASSERT_NE(guns_, nullptr);
        auto* clock = root()->add_new<ff::test::NetPoller>("NetworkClock");
        // The in-memory network moves on only when it is advanced. Polling it from a node in the
        // tree ties delivery to the frames, which is why tests run frames before they look for a
        // result.
        clock->poll = [this] { net_.advance(); };
    }
    // The peer takes the opposite role. The assertions in here only leave this function and not
    // the calling test, so each test checks HasFatalFailure right after it.
    void start(Role game_role) {
        const Role peer_role = game_role == Role::HOST ? Role::CLIENT : Role::HOST;
        auto game_side = [this](std::unique_ptr<net::Transport> t) {
            return std::make_unique<Spy>(std::move(t), [this](const net::Message& m) {
                // The hook runs before the message is stored and passed on. A test can thus
                // inspect the scene as it was at the moment of sending, while sent_ does not yet
                // hold that message.
                if (on_sent_) on_sent_(m);
                sent_.push_back(m);
            });
        };
        // Whoever hosts must listen before the other connects, so the order in which the two sides
        // are set up depends on the role.
        if (game_role == Role::HOST) {
            ASSERT_TRUE(network().start_session(Role::HOST, game_side(net_.listen(PORT, NetSession::PEER_SLOTS))));
            peer_ = ff::test::add_net_machine(root(), "Peer", peer_role, net_.connect(PORT));
        } else {
            peer_ = ff::test::add_net_machine(root(), "Peer", peer_role, net_.listen(PORT, NetSession::PEER_SLOTS));
            ASSERT_TRUE(network().start_session(Role::CLIENT, game_side(net_.connect(PORT))));
        }
        // Messages are addressed by node path. The peer's scene is mapped to the path of the
        // game's scene, and the nodes below it carry the same names, so the path of the player's
        // weapon system leads to the recording node.
        peer_->dispatcher.add_root(peer_->scene, scene_->get_path());
        peer_weapons_ = peer_->scene->add_new<Node>(player_->get_name())->add_new<Peer_WeaponSystem>("WeaponSystem");
        // Joining takes several frames. Both sides have to agree, the game by its online flag and
        // the peer by its session state, before a test may send anything.
        ASSERT_TRUE(run_until([&] { return network().In_Online_Game && peer_->session->state() == NetSession::State::JOINED; }, 60));
    }
    // From the other machine, to the game's weapon system.
    void peer_sends(MessageKind kind, const String& method, const Array& args) {
        ASSERT_TRUE(peer_->session->send(kind, guns_->get_path(), method, args));
    }
    void peer_sends_to(Node* node, MessageKind kind, const String& method, const Array& args) {
        ASSERT_TRUE(peer_->session->send(kind, node->get_path(), method, args));
    }
    // An unarmed enemy in the current scene, where messages may reach it.
    Character_Enemy* add_rat() {
        auto* rat = Character_Enemy::build_into(new Character_Enemy(), "Rat");
        rat->Has_Weapon_System = false;
        scene_->add_child(rat);
        return rat;
    }
    // Gives null both when no node has the name and when the node is not a Bullet, so tests can
    // use it to check for absence.
    Bullet* bullet_named(const String& name) const { return dynamic_cast<Bullet*>(scene_->get_node_or_null(name)); }
    int sent_named(const char* method) const {
        int n = 0;
        for (const net::Message& m : sent_) n += m.method == method;
        return n;
    }

    net::MemoryNetwork net_{SEED};
    std::unique_ptr<ff::test::NetMachine> peer_;
    Peer_WeaponSystem* peer_weapons_ = nullptr;
    // Every message the game side has sent, oldest first. Tests clear it to leave out the traffic
    // of their own setup.
    std::vector<net::Message> sent_;
    // Looks at each message at the moment it leaves.
    std::function<void(const net::Message&)> on_sent_;
    Node* scene_ = nullptr;
    Character_Player_Control* player_ = nullptr;
    WeaponSystem* guns_ = nullptr;
};

TEST_F(WeaponOnlineTest, AThrownGunIsNamedByItsNetworkIdBeforeItsCreationGoesOut) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    guns_->add_initial_weapon_in_slot("W1", false, "", 0, 1);
    guns_->Gun->Current_Ammo = 11;
    bool named_when_sent = false;
    int64_t nid = 0;
    // The next id is the count plus one, so from 40 the thrown gun must get 41 and the name
    // "SMG_pick41".
    network().Network_ID_Count = 40;
    on_sent_ = [&](const net::Message& m) {
        if (m.method != "instance_gun") return;
        nid = m.args[0].as_int();
        // Looks for the node while the message is leaving. Checking after the throw would not show
        // whether the name was given before or after the sending.
        named_when_sent = scene_->get_node_or_null(cat("SMG_pick", nid)) != nullptr;
    };
    sent_.clear();
    guns_->throw_weapon();
    // The hook refers to locals of this test by reference, so it is removed before they go out of
    // scope.
    on_sent_ = nullptr;
    EXPECT_EQ(nid, 41);
    EXPECT_TRUE(named_when_sent);
    ASSERT_EQ(sent_named("instance_gun"), 1);
    // Can be dereferenced without a check, because exactly one such message was asserted just
    // above.
    const net::Message& m = *std::find_if(sent_.begin(), sent_.end(), [](const net::Message& x) { return x.method == "instance_gun"; });
    EXPECT_EQ(m.args[1], Variant("W1"));
    EXPECT_EQ(m.args[2].as_int(), 11);
    auto* pick = dynamic_cast<Pickable_Weapon*>(scene_->get_node_or_null("SMG_pick41"));
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->Network_ID, 41);
    EXPECT_EQ(pick->Ammo, 11);
}

TEST_F(WeaponOnlineTest, AClientsSwitchWaitsForTheHostAndAClientCannotOrderOne) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    int asked = 0;
    guns_->signal_try_to_switch_weapon.connect([&](bool) { ++asked; });
    guns_->Switch_Weapon(false);
    // On a client the request raises the signal and nothing more: the slot is still 1. It becomes
    // 2 only when the host's message arrives.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(guns_->Current_Weapon_Slot, 1);
    peer_sends(MessageKind::PUPPET, "real_switch_weapon", Array{2});
    EXPECT_TRUE(run_until([&] { return guns_->Current_Weapon_Slot == 2; }, 30));
}

TEST_F(WeaponOnlineTest, TheHostRefusesASwitchOrderedByAClient) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    // A client addresses the host with MASTER, where the host uses PUPPET towards clients. The
    // call arrives, but the slot stays 1 and the refusal is logged.
    peer_sends(MessageKind::MASTER, "real_switch_weapon", Array{2});
    run_frames(10);
    EXPECT_EQ(guns_->Current_Weapon_Slot, 1);
    EXPECT_TRUE(log().contains("WeaponSystem.\"real_switch_weapon\" 只接受主机的调用"));
}

TEST_F(WeaponOnlineTest, TheHostsLoadoutRunsOnceOnTheClientAndIsNotEchoed) {
    // The game hosts: the client hears it once.
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    guns_->add_initial_weapon_in_slot("W1", false, "", 0, 2);
    run_frames(10);
    EXPECT_EQ(peer_weapons_->loadouts, 1);
    // Counts on the sending side as well, so a second message would show even if the peer had
    // ignored it.
    EXPECT_EQ(sent_named("add_initial_weapon_in_slot"), 1);
}

TEST_F(WeaponOnlineTest, ALoadoutReceivedFromTheHostRunsHereAndGoesNoFurther) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    // Clears the traffic of joining, so anything counted below was caused by the received loadout.
    sent_.clear();
    peer_sends(MessageKind::PUPPET, "add_initial_weapon_in_slot", Array{"W3", false, "", 0, 2});
    ASSERT_TRUE(run_until([&] { return guns_->WeaponSlot_2 != nullptr; }, 30));
    EXPECT_EQ(guns_->WeaponSlot_2->Weapon_Index, "W3");
    // Leaves time for an echo to be sent and delivered before its absence is checked on both
    // sides.
    run_frames(10);
    EXPECT_EQ(sent_named("add_initial_weapon_in_slot"), 0);
    EXPECT_EQ(peer_weapons_->loadouts, 0);
}

// ---- bullets ----

TEST_F(WeaponOnlineTest, AHostsBulletIsNamedByItsNetworkIdBeforeItsMirrorIsSent) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    guns_->add_initial_weapon_in_slot("W0", false, "", 0, 1);
    guns_->update_Aim_position(guns_->Gun->get_global_position() + Vector2{500, 0});
    // From 70 the next id is 71, hence the name "Bullet71" in the hook and below.
    network().Network_ID_Count = 70;
    bool named_when_sent = false;
    on_sent_ = [&](const net::Message& m) {
        if (m.method == "generate_bullet_network") named_when_sent = bullet_named("Bullet71") != nullptr;
    };
    guns_->shoot();
    on_sent_ = nullptr;
    ASSERT_EQ(sent_named("generate_bullet_network"), 1);
    EXPECT_TRUE(named_when_sent);
    Bullet* bullet = bullet_named("Bullet71");
    ASSERT_NE(bullet, nullptr);
    // The host's bullet keeps its collision shape on, since it decides the hits. The mirror on a
    // client, in the next test, has its shapes off.
    EXPECT_FALSE(dynamic_cast<CollisionShape*>(bullet->get_node("CollisionShape2D"))->is_disabled());
    // Its end goes to the clients with the material and the place.
    bullet->Hit_Audio = Bullet::Stone;
    bullet->dead();
    ASSERT_EQ(sent_named("real_dead"), 1);
    // Reads the last message sent, so the bullet's end must also be the final thing that dead()
    // sends.
    const net::Message& end = sent_.back();
    EXPECT_EQ(end.args[0].as_int(), Bullet::Stone);
    EXPECT_EQ(end.args[1].as_vector2(), bullet->get_global_position());
}

TEST_F(WeaponOnlineTest, AClientsMirrorTouchesNothingAndEndsByTheHostsRealDead) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    guns_->add_initial_weapon_in_slot("W0", false, "", 0, 1);
    const Vector2 at = guns_->Gun->get_global_position();
    // The arguments are the network id, the point aimed at, the starting place and two numbers.
    // The id 7 gives the mirror its name, "Bullet7".
    peer_sends(MessageKind::PUPPET, "generate_bullet_network", Array{int64_t(7), at + Vector2{500, 0}, at, 560.0, 0.0});
    ASSERT_TRUE(run_until([&] { return bullet_named("Bullet7") != nullptr; }, 30));
    Bullet* mirror = bullet_named("Bullet7");
    EXPECT_TRUE(mirror->is_Activated);
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(mirror->get_node("CollisionShape2D"))->is_disabled());
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(mirror->get_node("Hit_Alert_Area/CollisionShape2D"))->is_disabled());
    // Ending the mirror locally must do nothing: it stays active until the host's real_dead
    // arrives.
    mirror->dead();
    EXPECT_TRUE(mirror->is_Activated);
    // The id is kept because the mirror is freed while the test waits. Looking the object up by id
    // then gives null, where the old pointer would be invalid.
    const ObjectId id = mirror->get_instance_id();
    peer_sends_to(mirror, MessageKind::PUPPET, "real_dead", Array{int64_t(Bullet::Metal), at + Vector2{100, 0}});
    EXPECT_TRUE(run_until([&] { return object_from_id(id) == nullptr; }, 30));
}

TEST_F(WeaponOnlineTest, MirrorsOfBadValuesOrFromAClientAreRefused) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    guns_->add_initial_weapon_in_slot("W0", false, "", 0, 1);
    const Vector2 at = guns_->Gun->get_global_position();
    const Vector2 aim = at + Vector2{500, 0};
    // Each message has one bad value beside otherwise accepted ones: 4.0 in place of 0.0 here, and
    // 5000.0 in place of 560.0 in the next. Two log entries show that each was refused by its own
    // check.
    peer_sends(MessageKind::PUPPET, "generate_bullet_network", Array{int64_t(8), aim, at, 560.0, 4.0});
    peer_sends(MessageKind::PUPPET, "generate_bullet_network", Array{int64_t(9), aim, at, 5000.0, 0.0});
    run_frames(10);
    for (const char* name : {"Bullet8", "Bullet9"}) EXPECT_EQ(bullet_named(name), nullptr) << name;
    EXPECT_EQ(log().count("收到无效的子弹"), 2);
}

TEST_F(WeaponOnlineTest, TheHostRefusesABulletAClientOrders) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    guns_->add_initial_weapon_in_slot("W0", false, "", 0, 1);
    const Vector2 at = guns_->Gun->get_global_position();
    // The values are of the kind a client accepts from its host, so the refusal can only come from
    // who sent the message.
    peer_sends(MessageKind::MASTER, "generate_bullet_network", Array{int64_t(5), at + Vector2{500, 0}, at, 560.0, 0.0});
    run_frames(10);
    EXPECT_EQ(bullet_named("Bullet5"), nullptr);
    EXPECT_TRUE(log().contains("只接受主机的调用"));
}

// What the host tells a client is checked before it is applied.
TEST_F(WeaponOnlineTest, AClientAppliesTheHostsHitsAndDamageButNotBadValues) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    Character_Enemy* rat = add_rat();
    auto* soil = static_cast<TileMap_soil*>(TileMap_Basic::build_into(new TileMap_soil(), "Soil"));
    scene_->add_child(soil);
    soil->set_cell(3, 3, TileMap_soil::SOIL_TILE);
    guns_->add_initial_weapon_in_slot("W0", false, "", 0, 1);
    const Vector2 at = guns_->Gun->get_global_position();
    peer_sends(MessageKind::PUPPET, "generate_bullet_network", Array{int64_t(3), at + Vector2{500, 0}, at, 560.0, 0.0});
    ASSERT_TRUE(run_until([&] { return bullet_named("Bullet3") != nullptr; }, 30));
    Bullet* mirror = bullet_named("Bullet3");

    // Four messages with one bad value each: a hit type of 9, a power of -2, a soil entry of (37,
    // 0) and a hit material of 9. All come from the real host, so it is the values that have to be
    // refused.
    peer_sends_to(rat, MessageKind::PUPPET, "real_hurt", Array{int64_t(1), Vector2{1, 0}, int64_t(9), 1.0});
    peer_sends_to(rat, MessageKind::PUPPET, "real_hurt", Array{int64_t(-2), Vector2{1, 0}, int64_t(0), 1.0});
    peer_sends_to(soil, MessageKind::PUPPET, "real_damage", Array{Array{Vector2(37, 0)}, Vector2(3, 3), int64_t(1)});
    peer_sends_to(mirror, MessageKind::PUPPET, "real_dead", Array{int64_t(9), at});
    run_frames(10);
    EXPECT_EQ(rat->Current_Health, rat->Health);
    // 3 is the untouched health of the cell. The valid message further down takes 1 from it and
    // leaves 2.
    EXPECT_EQ(soil->cell_health(3, 3), 3);
    EXPECT_TRUE(mirror->is_Activated);

    // From the front: a blow from behind would cost the rat a back-stab point more.
    peer_sends_to(rat, MessageKind::PUPPET, "real_hurt", Array{int64_t(1), Vector2{-1, 0}, int64_t(0), 1.0});
    // The same message as the refused one except for the entry, now (0, 0). That it works shows
    // the earlier refusal was about the entry and not about the cell or the power.
    peer_sends_to(soil, MessageKind::PUPPET, "real_damage", Array{Array{Vector2(0, 0)}, Vector2(3, 3), int64_t(1)});
    run_frames(10);
    EXPECT_EQ(rat->Current_Health, rat->Health - 1);
    EXPECT_EQ(soil->cell_health(3, 3), 2);
}

TEST_F(WeaponOnlineTest, TheHostRefusesHitsAClientOrders) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    Character_Enemy* rat = add_rat();
    run_frames(1);
    // A hit with acceptable values, so the unchanged health and the log entry come from the sender
    // being a client.
    peer_sends_to(rat, MessageKind::MASTER, "real_hurt", Array{int64_t(1), Vector2{1, 0}, int64_t(0), 1.0});
    run_frames(10);
    EXPECT_EQ(rat->Current_Health, rat->Health);
    EXPECT_TRUE(log().contains("只接受主机的调用"));
}

}  // namespace
}  // namespace ff::game::test
