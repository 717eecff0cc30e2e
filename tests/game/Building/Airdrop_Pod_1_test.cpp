// The drop pod headless in the weapon room, made as the two skills make it:
// its fall and what it hurts, what stops it, its one landing, and the chick
// or the player it lets out, also after a fall out of the map.
#include "game/Building/Airdrop_Pod_1.h"

#include "game/Building/Trap/Machine_Basic.h"
#include "game/Character/Character_Chick.h"
#include "game/Effects/ScreenShake.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

namespace ff::game::test {
namespace {

// A machine that loses what it is dealt and goes at 0, as the hazard machines do.
class Weak_Machine : public Machine_Basic {
    FF_CLASS(Weak_Machine, Machine_Basic)
public:
    static void bind(ClassInfo&) {}
    void damage(int Power) override {
        Health -= Power;
        if (Health <= 0) queue_free();
    }
};
FF_IMPLEMENT_CLASS(Weak_Machine)

class PodTest : public BulletRoomTest {
protected:
    static constexpr double DROP_Y = 200;

    void SetUp() override {
        BulletRoomTest::SetUp();
        room_->get_node("Floor")->add_to_group("Environment");
        global().Player = player_->get_instance_id();
    }
    // The squad skill's way: placed, numbered, added to the current scene, then given the loadout.
    Airdrop_Pod_1* chick_pod(double x, double y = DROP_Y, int troop = 2) {
        auto* pod = SceneRegistry::get().instance_as<Airdrop_Pod_1>("Building/Airdrop_Pod_1");
        pod->set_position({x, y});
        pod->Troop_Num = troop;
        room_->add_child(pod);
        pod->set_chick(Dictionary{{"Weapon", String("W0")}, {"BackPack_01", String("0")},
                                  {"BackPack_02", String("0")}, {"BackPack_03", String("0")}});
        return pod;
    }
    // The clone assist's way, for the player.
    Airdrop_Pod_1* revive_pod(double x, double y = DROP_Y) {
        auto* pod = SceneRegistry::get().instance_as<Airdrop_Pod_1>("Building/Airdrop_Pod_1");
        pod->set_position({x, y});
        room_->add_child(pod);
        pod->set_player_revive(player_);
        return pod;
    }
    std::vector<Character_Chick*> chicks() const {
        std::vector<Character_Chick*> out;
        for (Node* n : room_->get_children())
            if (auto* c = dynamic_cast<Character_Chick*>(n)) out.push_back(c);
        return out;
    }
    Weak_Machine* machine(double x, int health) {
        auto* m = new Weak_Machine();
        Machine_Basic::add_machine_parts(m, "Picture/Building/Trap/Machine_Basic.png", {32, 32});
        m->Health = health;
        m->set_position({x, FLOOR_Y - 16});
        room_->add_child(m);
        return m;
    }
};

TEST_F(PodTest, ItFalls13PxAStepAndHurtsAndStunsOnlyOtherCamps) {
    Character_Enemy* rat = enemy("Rat", 400, GameData::Enemy, 10);
    std::vector<double> stuns;
    rat->signal_get_dizzy.connect(rat, [&](double s) { stuns.push_back(s); });
    Character_Enemy* ally = enemy("Ally", 700, GameData::Ally, 10);
    const int player_health = player_->Current_Health;
    run_frames(2);
    Airdrop_Pod_1* pod = chick_pod(400);
    Airdrop_Pod_1* other = chick_pod(700);
    Airdrop_Pod_1* third = chick_pod(0);
    run_frames(1);
    const double y0 = pod->get_global_position().y;
    run_frames(1);
    EXPECT_NEAR(pod->get_global_position().y - y0, 13, 1e-6);
    ASSERT_TRUE(run_until([&] { return pod->has_Landed && other->has_Landed && third->has_Landed; }, 120));
    EXPECT_EQ(rat->Current_Health, 5);
    EXPECT_EQ(stuns, std::vector<double>{4});
    EXPECT_EQ(ally->Current_Health, 10);
    EXPECT_EQ(player_->Current_Health, player_health);
}

TEST_F(PodTest, AMachineOf5IsBrokenThroughAndOneOf6HoldsIt) {
    const struct {
        int health;
        bool holds;
    } rows[] = {{5, false}, {6, true}};
    double x = -600;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.health);
        Weak_Machine* m = machine(x, row.health);
        const ObjectId id = m->get_instance_id();
        run_frames(2);
        Airdrop_Pod_1* pod = chick_pod(x, DROP_Y);
        ASSERT_TRUE(run_until([&] { return pod->has_Landed; }, 120));
        run_frames(5);
        const double bottom = pod->get_global_position().y + 40;
        if (row.holds) {
            EXPECT_NEAR(bottom, FLOOR_Y - 32, 1);
            EXPECT_EQ(m->Health, 1);
        } else {
            EXPECT_EQ(object_cast<Node>(id), nullptr);
            EXPECT_NEAR(bottom, FLOOR_Y, 1);
        }
        x += 300;
    }
}

TEST_F(PodTest, ItBreaksABrickWith100AndPunchesTheSoilOnce) {
    auto* brick = probe<Hit_Probe>("Brick", {300, FLOOR_Y - 150}, {"Bricks"}, {32, 32});
    // On the prop layer: the pod does not stand on it, its damage area meets it.
    brick->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
    auto* soil = static_cast<TileMap_soil*>(TileMap_soil::build_block("TileMap_soil", 10, 2));
    soil->set_position({300 - 5 * 32, FLOOR_Y - 64});
    room_->add_child(soil);
    run_frames(2);
    Airdrop_Pod_1* pod = chick_pod(300, 100);
    ASSERT_TRUE(run_until([&] { return pod->has_Landed; }, 120));
    run_frames(30);
    EXPECT_EQ(brick->damages, std::vector<int>{100});
    // One punch of power 3 on fresh soil: three cells of the top row under the pod, the row below whole.
    int gone_top = 0, hurt_below = 0;
    for (int x = 0; x < 10; ++x) {
        gone_top += soil->get_cell(x, 0) == TileMap::INVALID_CELL;
        hurt_below += soil->cell_health(x, 1) != 3;
    }
    EXPECT_EQ(gone_top, 3);
    EXPECT_EQ(hurt_below, 0);
}

TEST_F(PodTest, ItLandsOnceWithItsShakeAndSoundThenDeliversTheChick) {
    auto* shake = dynamic_cast<ScreenShake*>(player_->get_node_or_null("Player_Camera/ScreenShake"));
    ASSERT_NE(shake, nullptr);
    shake->set_process(false);
    Airdrop_Pod_1* pod = chick_pod(300);
    int landings = 0, ejects = 0;
    pod->signal_on_land.connect(pod, [&] { ++landings; });
    pod->signal_eject.connect(pod, [&] { ++ejects; });
    ASSERT_TRUE(run_until([&] { return pod->has_Landed; }, 120));
    EXPECT_NEAR(shake->trauma, 0.6, 1e-9);
    // No sound table holds the landing's id yet: its asking shows in the log.
    EXPECT_TRUE(log().contains(cat("不播放: ", Airdrop_Pod_1::LANDING_SOUND)));
    const Vector2 spot = static_cast<Node2D*>(pod->get_node("Character_Position2D"))->get_global_position();

    run_frames(50);
    EXPECT_TRUE(chicks().empty());
    // Looked at as it comes out: a free chick sets off on its patrol.
    ASSERT_TRUE(run_until([&] { return !chicks().empty(); }, 20));
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(ejects, 1);
    ASSERT_EQ(chicks().size(), 1u);
    Character_Chick* chick = chicks()[0];
    EXPECT_EQ(chick->Troop_Num, 2);
    EXPECT_FALSE(chick->Has_Initial_Weapon);
    EXPECT_NEAR(chick->get_global_position().x, spot.x, 1);
    // It stays on the map once open.
    run_frames(240);
    EXPECT_FALSE(pod->is_queued_for_deletion());
    EXPECT_EQ(chicks().size(), 1u);
}

TEST_F(PodTest, ItRevivesThePlayerAtItsMarker) {
    player_->Current_Health = 0;
    player_->is_Dead = true;
    Airdrop_Pod_1* pod = revive_pod(500);
    ASSERT_TRUE(run_until([&] { return pod->Has_Eject; }, 200));
    const Vector2 spot = static_cast<Node2D*>(pod->get_node("Character_Position2D"))->get_global_position();
    EXPECT_FALSE(player_->is_Dead);
    EXPECT_GT(player_->Current_Health, 0);
    EXPECT_NEAR(player_->get_global_position().x, spot.x, 2);
}

TEST_F(PodTest, PastTheMapsFloorItStillDeliversThenIsRemoved) {
    Airdrop_Pod_1* pod = chick_pod(3000, 900);
    const ObjectId id = pod->get_instance_id();
    ASSERT_TRUE(run_until([&] { return pod->Has_Eject; }, 60));
    EXPECT_FALSE(pod->has_Landed);
    run_frames(2);
    EXPECT_EQ(chicks().size(), 1u);
    EXPECT_TRUE(run_until([&] { return object_cast<Node>(id) == nullptr; }, 200));
}

}  // namespace
}  // namespace ff::game::test
