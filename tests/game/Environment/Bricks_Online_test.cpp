// Bricks online, over the in-memory transport: a client's own hits change
// nothing, the host's "real_damage" breaks the brick, and the same message
// from another client, or with a mad power, is dropped. The host's gold ore
// names its coins for the clients; a client's ore drops none.
#include "engine/physics/Area.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Environment/Brick_Stone01.h"
#include "game/Environment/Brick_Stone01_Fall.h"
#include "game/Environment/Brick_Wood01.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/Coin.h"
#include "game/Prop/Prop_Fall_Damage_Component.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer host's copy of a brick: it takes a client's hit so that the host
// relays it on, as a real host would.
class PeerBrick : public Node {
    FF_CLASS(PeerBrick, Node)
public:
    // CALL_REMOTE lets the peer's dispatcher take the call from another client. The empty body is
    // enough, since the test needs the message to pass through this node and not to act there.
    static void bind(ClassInfo& c) { c.method("real_damage", &PeerBrick::real_damage, CALL_REMOTE); }
    void real_damage(int) {}
};
FF_IMPLEMENT_CLASS(PeerBrick)

namespace {

using net::MessageKind;

class BricksOnlineTest : public NetGameFixture {
protected:
    // Every test calls this after start_as_client or start_as_host and before lay(), which
    // dereferences room_.
    void add_room() {
        room_ = tree().get_root()->add_new<Node2D>("Room");
        global().CurrentScene = room_->get_instance_id();
        tree().set_current_scene(room_);
    }
    template <class T>
    T* lay(const String& kind, int type = 0) {
        auto* brick = SceneRegistry::get().instance_as<T>(cat("Environment/", kind));
        // The type goes in before add_child, because the brick picks its variant while it is being
        // set up in the tree.
        brick->type = type;
        brick->set_position({300, 100});
        room_->add_child(brick);
        run_frames(2);
        return brick;
    }
    std::vector<Coin*> coins() {
        std::vector<Coin*> found;
        for (Node* n : room_->get_children())
            if (auto* c = dynamic_cast<Coin*>(n)) found.push_back(c);
        return found;
    }
    Node2D* room_ = nullptr;
};

TEST_F(BricksOnlineTest, AsClientOnlyTheHostsRealDamageBreaksABrick) {
    start_as_client();
    add_room();
    auto* wall = lay<Brick_Wood01>("Brick_Wood01");
    // The peer's room and brick mirror the local names, and add_root maps that room to the local
    // room's path. A message addressed to wall->get_path() therefore finds the PeerBrick on the
    // peer's side.
    auto* peer_room = peers[0].m->home->add_new<Node>("Room");
    peer_room->add_new<PeerBrick>("Brick_Wood01");
    peers[0].m->dispatcher.add_root(peer_room, room_->get_path());
    wall->damage(10);
    EXPECT_EQ(wall->Health, 4);
    // Power 4 in the first row equals the wall's whole Health, so a message let through would show
    // at once. The other two rows come from the host itself and fail on their value alone.
    const struct {
        const char* what;
        size_t peer;
        MessageKind kind;
        Array args;
        const char* line;
    } dropped[] = {
        {"relayed from the other client", 1, MessageKind::REMOTE, Array{int64_t(4)},
         "\"real_damage\" 只接受主机的调用"},
        {"a power past the limit", 0, MessageKind::PUPPET, Array{int64_t(5000)}, "威力 5000"},
        {"no power", 0, MessageKind::PUPPET, Array{int64_t(0)}, "威力 0"},
    };
    for (const auto& d : dropped) {
        SCOPED_TRACE(d.what);
        log().clear();
        ASSERT_TRUE(peers[d.peer].session().send(d.kind, wall->get_path(), "real_damage", d.args));
        run_frames(4);
        EXPECT_EQ(wall->Health, 4);
        EXPECT_TRUE(log().contains(d.line));
    }
    // The path, method and power match the first dropped row, and only the sender and message kind
    // differ. This shows that the earlier messages did reach the right brick.
    ASSERT_TRUE(
        peers[0].session().send(MessageKind::PUPPET, wall->get_path(), "real_damage", Array{int64_t(4)}));
    run_frames(3);
    EXPECT_TRUE(wall->is_Broken);
}

TEST_F(BricksOnlineTest, AsClientGoldOreDropsNoCoins) {
    start_as_client();
    add_room();
    auto* ore = lay<Brick_Stone01>("Brick_Stone01", Brick_Stone01::Gold_Mine);
    EXPECT_FALSE(ore->Has_Gold);
    // dead() is called directly because on a client damage() leaves the brick whole.
    ore->dead();
    run_frames(3);
    EXPECT_TRUE(coins().empty());
}

TEST_F(BricksOnlineTest, AsHostGoldOreNamesEachCoinForTheClients) {
    start_as_host();
    add_room();
    auto* ore = lay<Brick_Stone01>("Brick_Stone01", Brick_Stone01::Gold_Mine);
    ASSERT_TRUE(ore->Has_Gold);
    ASSERT_TRUE(ore->Generate_Coin_Net);
    ore->damage(6);
    run_frames(3);
    const auto made = coins();
    ASSERT_EQ(made.size(), 3u);
    for (Coin* c : made) EXPECT_GT(c->Network_ID, 0);
}

TEST_F(BricksOnlineTest, AsClientTheFallingStoneFollowsOnlyTheHostsSaneReports) {
    start_as_client();
    add_room();
    auto* stone = lay<Brick_Stone01_Fall>("Brick_Stone01_Fall");
    // With the trigger and the fall damage both off, a client's own physics can neither start the
    // shake nor hurt a character.
    EXPECT_FALSE(dynamic_cast<Area*>(stone->get_node("Trigger_Area"))->monitoring);
    EXPECT_FALSE(dynamic_cast<Prop_Fall_Damage_Component*>(stone->get_node("Prop_Fall_Damage_Component"))
                     ->Cause_Damage);
    stone->damage(4);
    EXPECT_FALSE(stone->is_Shaking);
    const Transform2D at = stone->get_global_transform();
    // Each row has its own linear speed, so Sync_Linear_V equals it just when that report was
    // taken. The second row's speed of 10 is acceptable by itself, which leaves the spin of 20000
    // as the reason for refusal.
    const struct {
        const char* what;
        Vector2 linear;
        double angular;
        bool taken;
    } reports[] = {{"too fast", {0, 20000}, 0, false},
                   {"spinning too fast", {0, 10}, 20000, false},
                   {"a fall", {0, 300}, 1, true}};
    for (const auto& r : reports) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, stone->get_path(),
                                            "rigidbody_update_position", Array{r.linear, r.angular, at}));
        run_frames(3);
        EXPECT_EQ(stone->Sync_Linear_V == r.linear, r.taken);
    }
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, stone->get_path(), "shake", Array{}));
    run_frames(3);
    EXPECT_TRUE(stone->is_Shaking);
}

}  // namespace
}  // namespace ff::game::test
