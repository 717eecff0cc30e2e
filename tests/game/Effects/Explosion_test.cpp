// The explosions through their real scenes: what each member collects, hits
// and pushes at its blast, the camps Explode03 spares, bodies that leave in
// time, a client's harmless copy, the shock's knock-out and the excreta piles.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "game/Character/Character_Enemy.h"
#include "game/Effects/Explosion/Explode03.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "tests/game/Effects/Explosion_Fixture.h"

#include <cmath>
#include <set>

namespace ff::game::test {

// Sets off explosions from their registered scenes and compares what recorders and real characters
// received with the expected hits, pushes and shakes. Recorders log calls made by method name,
// real characters report through signals, and shake_ collects the trauma. blast() only adds an
// explosion to the room, so a test can act before the blast comes, while blow() also starts it
// where needed and runs it past that moment. Tests about recorders mostly work around x = 2000,
// away from the player's blasts at x = 0.
FF_IMPLEMENT_CLASS(Hit_Recorder)
FF_IMPLEMENT_CLASS(Machine_Recorder)
FF_IMPLEMENT_CLASS(Loose_Recorder)
FF_IMPLEMENT_CLASS(Shake_Recorder)

namespace {
// The hits a real character took, as its under_attack tells them.
struct Hits {
    std::vector<int> powers;
    // The connection captures this, so a Hits object must stay where it is, neither copied nor
    // moved, for as long as the character can be hit.
    void watch(Character_basics* c) {
        c->signal_under_attack.connect(c, [this](int p, Vector2, int, double) { powers.push_back(p); });
    }
};

// Loose recorders have no gravity and an empty collision mask, so they rest until something pushes
// them. A speed above 1 therefore means a push.
bool moved(const RigidBody* body) { return body->get_linear_velocity().length() > 1; }
}  // namespace

TEST_F(ExplosionTest, AGrenadeHitsThePlayerAChickAnEnemyAndEachFixtureOnceAtTheBlast) {
    Character_Chick* chick = add_chick("Chick", 50);
    auto* enemy = Character_Enemy::build_into(new Character_Enemy(), "Enemy");
    enemy->Health = 50;
    enemy->Has_Weapon_System = false;
    enemy->set_position({-50, FLOOR_Y});
    room_->add_child(enemy);
    run_frames(2);
    Hits player_hits, chick_hits, enemy_hits;
    player_hits.watch(player_);
    chick_hits.watch(chick);
    enemy_hits.watch(enemy);
    auto* prop = recorder<Loose_Recorder>("Crate", {30, BLAST_Y}, {"Prop"});
    auto* ammo = recorder<Loose_Recorder>("Ammo", {-30, BLAST_Y}, {"Ammo"});
    auto* brick = recorder<Hit_Recorder>("Brick", {0, BLAST_Y - 60}, {"Bricks"});

    Explosion_Basic* e = blast("Effects/Explosion/Explode_Grenade", {0, BLAST_Y});
    ASSERT_NE(e, nullptr);
    e->play();
    run_frames(2);
    // Two frames after play() the bodies may already be collected, but the hits wait for a later
    // key in the animation.
    EXPECT_TRUE(player_hits.powers.empty()) << "nothing is hit before the blast key";
    run_frames(ExplosionTest::BLAST_FRAMES);
    EXPECT_EQ(player_hits.powers, std::vector<int>{4});
    EXPECT_EQ(chick_hits.powers, std::vector<int>{4});
    EXPECT_EQ(enemy_hits.powers, std::vector<int>{4});
    for (Loose_Recorder* body : {prop, ammo}) {
        EXPECT_EQ(body->methods(), std::vector<String>{"damage"}) << body->get_name();
        EXPECT_EQ(body->calls[0].args[0].as_int(), 4);
        EXPECT_TRUE(moved(body)) << body->get_name();
        // Both bodies stand level with the blast, so a push straight outward would have a y of 0.
        // A negative y shows the added lift.
        EXPECT_LT(body->get_linear_velocity().y, 0) << "the push lifts";
    }
    EXPECT_EQ(brick->methods(), std::vector<String>{"damage"});
    EXPECT_EQ(shake_->traumas, std::vector<double>{0.6});
    // Sixty more frames would reveal a second hit, and they give the sprite time to finish and
    // free the node.
    run_frames(60);
    EXPECT_EQ(player_hits.powers.size(), 1u) << "the blast comes once";
    EXPECT_TRUE(room_->get_node_or_null("Explode_Grenade") == nullptr) << "freed when its sprite ends";
}

// One row of expectations. The sets hold node names, which match group names because the test
// names each fixture after its group.
struct Member_Case {
    const char* path;
    int power, type;
    double force;
    std::vector<String> after_hurt;  // on the character, after hurt()
    std::set<String> damaged;        // fixtures that took damage(power)
    std::set<String> pushed;
    // The complete list of shakes expected from one explosion, so an empty list means that the
    // camera must stay still.
    std::vector<double> trauma;
};

TEST_F(ExplosionTest, EachMemberHitsCollectsAndPushesAsItsRowSays) {
    // Combustible is left out of all_bricks because the Explode02 row alone expects it to be
    // damaged.
    const std::set<String> all_bricks{"Bricks", "Machine", "Glass", "Cable_Damage"}, all_loose{"Prop", "Ammo", "Gun_Pick"};
    // Takes the first set by value, so the union is built in a copy and the shared sets stay
    // unchanged.
    auto with = [](std::set<String> a, const std::set<String>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const std::vector<Member_Case> cases = {
        {"Effects/Explosion/Explode_Grenade", 4, 0, 4, {}, with(all_bricks, all_loose), all_loose, {0.6}},
        {"Effects/Explosion/Explode01", 4, 0, 4, {}, with(all_bricks, all_loose), all_loose, {0.6}},
        {"Effects/Explosion/Explode03", 5, 0, 4, {}, with(all_bricks, all_loose), all_loose, {0.6}},
        {"Effects/Explosion/Explode_Mine", 3, 0, 3, {"get_dizzy"}, with(all_bricks, all_loose), all_loose, {0.6}},
        // The gas can breaks loose crates without a push and spares magazines and guns.
        {"Effects/Explosion/Explode_Gasoline", 4, 0, 4, {}, with(all_bricks, {"Prop"}), {}, {0.6}},
        {"Effects/Explosion/Explode02", 1, 0, 1, {"increase_temperature"}, {"Combustible"}, {}, {0.3}},
        {"Effects/Explosion/Explode_Ice", 0, 0, 1, {"reduce_temperature"}, with(all_bricks, all_loose), all_loose, {0.4}},
        {"Effects/Explosion/Explode_EMP", 1, 1, 1, {"EMP_shock"}, {"Machine"}, {}, {}},
        {"Effects/Explosion/Explode_Shock", 0, 0, 3, {"get_dizzy"}, {}, {"Prop", "Ammo", "Gun_Pick", "Prop_Pick"}, {0.7}},
    };
    for (const Member_Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The shake recorder lives through all the cases, so traumas of the previous row must go
        // before the exact comparison below.
        shake_->traumas.clear();
        const Vector2 at{2000, BLAST_Y};
        auto* target = recorder<Hit_Recorder>("Target", at + Vector2(40, 0), {"Character"});
        // The EMP row needs this: 2 seconds plus 1 for the metal level gives the 3 checked below.
        target->Metal_Level = 1;
        std::vector<Hit_Recorder_Of<StaticBody>*> fixed;
        for (const char* g : {"Bricks", "Glass", "Combustible", "Cable_Damage"}) fixed.push_back(recorder<Hit_Recorder>(g, at + Vector2(-30, -20), {g}));
        // The machine is added last so that fixed.back() finds it in the EMP check.
        fixed.push_back(recorder<Machine_Recorder>("Machine", at + Vector2(-30, 20), {"Machine"}));
        std::vector<Loose_Recorder*> loose;
        for (const char* g : {"Prop", "Ammo", "Gun_Pick", "Prop_Pick"}) loose.push_back(recorder<Loose_Recorder>(g, at + Vector2(0, 30), {g}));
        run_frames(1);

        ASSERT_NE(blow(c.path, at), nullptr);
        ASSERT_FALSE(target->calls.empty());
        const Hit_Call& hurt = target->calls[0];
        EXPECT_EQ(hurt.method, "hurt");
        EXPECT_EQ(hurt.args[0].as_int(), c.power);
        // The target stands at (40, 0) from the blast, which normalises to (1, 0).
        EXPECT_EQ(hurt.args[1].as_vector2(), Vector2(1, 0));
        EXPECT_EQ(hurt.args[2].as_int(), c.type);
        EXPECT_DOUBLE_EQ(hurt.args[3].as_float(), c.force);
        std::vector<String> after = target->methods();
        // hurt() was checked above, so it is dropped and what remains can be compared with
        // after_hurt, order included.
        after.erase(after.begin());
        EXPECT_EQ(after, c.after_hurt);
        for (const Hit_Call& call : target->calls) {
            if (call.method == "get_dizzy") {
                // Two rows expect a stun: the mine gives 3 seconds and the shock 3.5.
                EXPECT_DOUBLE_EQ(call.args[0].as_float(), String(c.path).ends_with("Mine") ? 3 : 3.5);
            }
            if (call.method == "EMP_shock") {
                EXPECT_DOUBLE_EQ(call.args[0].as_float(), 3) << "2 s and one per metal level";
            }
            if (call.method == "increase_temperature") {
                EXPECT_EQ(call.args[0].as_int(), 8);
            }
            if (call.method == "reduce_temperature") {
                EXPECT_EQ(call.args[0].as_int(), 10);
            }
        }
        for (auto* f : fixed) {
            const std::vector<String> m = f->methods();
            // Exactly one call is required, so a fixture that should be damaged fails the check if
            // it is hit twice.
            const bool damaged = std::count(m.begin(), m.end(), "damage") == 1;
            EXPECT_EQ(damaged, c.damaged.count(f->get_name()) == 1) << f->get_name();
        }
        for (Loose_Recorder* l : loose) {
            const std::vector<String> m = l->methods();
            EXPECT_EQ(!m.empty() && m[0] == "damage", c.damaged.count(l->get_name()) == 1) << l->get_name();
            // Push and damage are judged apart, since the gas can damages a crate without moving
            // it and the shock moves one without damaging it.
            EXPECT_EQ(moved(l), c.pushed.count(l->get_name()) == 1) << l->get_name();
        }
        if (String(c.path).ends_with("EMP")) {
            // The order matters here: the machine is shut down first and damaged after.
            EXPECT_EQ(fixed.back()->methods(), (std::vector<String>{"shut_down", "damage"}));
        }
        EXPECT_EQ(shake_->traumas, c.trauma);
        // The fixtures are freed at once because the next row puts new ones with the same names at
        // the same places.
        target->free();
        for (auto* f : fixed) f->free();
        for (auto* l : loose) l->free();
        // Gives this row's explosion time to end before the next one is added at the same point.
        run_frames(60);
    }
}

TEST_F(ExplosionTest, Explode03SparesOnlyItsOwnCamp) {
    struct Case {
        int camp;
        std::set<String> hit;
    };
    for (const Case& c : {Case{GameData::Neutral, {"Ally", "Enemy"}}, Case{GameData::Ally, {"Neutral", "Enemy"}}}) {
        SCOPED_TRACE(c.camp);
        const Vector2 at{2000, BLAST_Y};
        std::vector<Hit_Recorder*> targets;
        for (auto [name, camp] : {std::pair{"Ally", GameData::Ally}, {"Enemy", GameData::Enemy}, {"Neutral", GameData::Neutral}}) {
            // The three targets share one spot, so camp is the sole difference between them.
            targets.push_back(recorder<Hit_Recorder>(name, at + Vector2(30, 0), {"Character"}));
            targets.back()->Camp = camp;
        }
        // The camp is set in the setup callback, which runs before the explosion enters the scene
        // and starts collecting.
        blow("Effects/Explosion/Explode03", at, [&](Explosion_Basic* e) { static_cast<Explode03*>(e)->Camp = c.camp; });
        for (Hit_Recorder* t : targets) {
            EXPECT_EQ(!t->calls.empty(), c.hit.count(t->get_name()) == 1) << t->get_name();
            t->free();
        }
    }
    // The default camp is the player's side: the player is spared.
    Hits hits;
    hits.watch(player_);
    blow("Effects/Explosion/Explode03", {0, BLAST_Y});
    EXPECT_TRUE(hits.powers.empty());
}

TEST_F(ExplosionTest, ABodyThatLeavesBeforeTheBlastIsNotHit) {
    auto* runner = recorder<Hit_Recorder>("Runner", {2040, BLAST_Y}, {"Character"});
    auto* stayer = recorder<Hit_Recorder>("Stayer", {1960, BLAST_Y}, {"Character"});
    Explosion_Basic* e = blast("Effects/Explosion/Explode_Grenade", {2000, BLAST_Y});
    e->play();
    run_frames(3);
    // Both must be on the list first, otherwise a runner that was never collected would pass the
    // test too.
    ASSERT_EQ(e->Hurt_Body.size(), 2u);
    // Moves the runner far outside the blast while the hits are still pending, so it has to drop
    // off the list again.
    runner->set_position({3000, BLAST_Y});
    run_frames(ExplosionTest::BLAST_FRAMES);
    EXPECT_TRUE(runner->calls.empty());
    EXPECT_EQ(stayer->methods(), std::vector<String>{"hurt"});
}

TEST_F(ExplosionTest, AClientsExplosionShowsAndShakesButHurtsNobodyExceptTheBulbs) {
    // Setting the two flags is enough to make this machine count as a client, with no connection
    // needed.
    network().In_Online_Game = true;
    network().is_Server = false;
    auto* target = recorder<Hit_Recorder>("Target", {2030, BLAST_Y}, {"Character"});
    Explosion_Basic* e = blast("Effects/Explosion/Explode_Grenade", {2000, BLAST_Y});
    e->play();
    run_frames(3);
    EXPECT_TRUE(e->is_visible());
    // The shake is already there after three frames, ahead of the moment when hits would come.
    EXPECT_EQ(shake_->traumas, std::vector<double>{0.6});
    run_frames(ExplosionTest::BLAST_FRAMES);
    EXPECT_TRUE(target->calls.empty());
    // Nobody calls play() on the bulb, so it starts by itself, and it hurts the target even on a
    // client.
    blast("Effects/Explosion/Bulb_Explosion", {2000, BLAST_Y});
    run_frames(5);
    EXPECT_EQ(target->methods(), (std::vector<String>{"hurt", "get_dizzy"}));
    // Put back so that whatever runs afterwards, teardown included, is no longer treated as a
    // client.
    network().In_Online_Game = false;
}

TEST_F(ExplosionTest, AShapelessCharacterIsAimedAtByItsPositionAndAMachineWithoutShutDownStillTakesDamage) {
    auto* shapeless = recorder<Hit_Recorder>("Shapeless", {2000, BLAST_Y - 30}, {"Character"});
    // Its shape stands apart from it, as a scene might wrongly hold it.
    auto* shape = static_cast<CollisionShape*>(shapeless->get_child(0));
    shapeless->remove_child(shape);
    auto* holder = room_->add_new<StaticBody>("Holder");
    // On layer 0 the holder is invisible to the blast, so the moved shape cannot be collected
    // through it.
    holder->set_collision_layer(0);
    holder->add_child(shape);
    // Hit_Recorder has a shut_down() in C++ but does not bind it, so a call by name cannot find
    // it.
    auto* machine = recorder<Hit_Recorder>("Old_Machine", {2030, BLAST_Y}, {"Machine"});
    // Two blasts are needed to show that the missing shape is logged once and not per explosion.
    for (int i = 0; i < 2; ++i) {
        Explosion_Basic* e = blast("Effects/Explosion/Explode_EMP", {2000, BLAST_Y});
        // Without a shape the body cannot be met by an area, so its id is put on the list by hand.
        e->Hurt_Body.push_back(shapeless->get_instance_id());
        e->play();
        run_frames(ExplosionTest::BLAST_FRAMES);
    }
    ASSERT_FALSE(shapeless->calls.empty());
    // The body is 30 above the blast, so the offset (0, -30) normalises to (0, -1).
    EXPECT_EQ(shapeless->calls[0].args[1].as_vector2(), Vector2(0, -1)) << "toward its position";
    EXPECT_EQ(log().count("Shapeless 没有碰撞形状子节点"), 1) << "logged once";
    EXPECT_EQ(machine->methods(), (std::vector<String>{"damage", "damage"}));
    EXPECT_TRUE(log().contains("Old_Machine 在 Machine 组中却没有 shut_down()"));
}

TEST_F(ExplosionTest, TheShockTakesOneItemOnlyFromAFullFieldNotInUseAndAlwaysStuns) {
    auto* pack = object_cast<BackpackUI>(player_->Backpack);
    ASSERT_NE(pack, nullptr);
    std::vector<Backpack_Field*> fields = pack->fields();
    fields[0]->set_prop("W7", "Grenade", 1);
    // Field 0 is full but in use, which leaves fields 1 and 2 as the candidates.
    fields[0]->is_Using = true;
    fields[1]->set_prop("S0", "Cigar", 1);
    fields[2]->set_prop("S1", "Energy_Drink", 1);
    int stuns = 0;
    player_->signal_get_dizzy.connect(player_, [&stuns] { ++stuns; });
    blow("Effects/Explosion/Explode_Shock", {0, BLAST_Y});
    EXPECT_TRUE(fields[0]->Status) << "in use: kept";
    // Either candidate may be the one taken, so the test counts the full fields: two before the
    // blast, one after.
    EXPECT_EQ(int(fields[1]->Status) + int(fields[2]->Status), 1) << "one item only";
    EXPECT_EQ(stuns, 1);
    run_frames(60);
    // With no full field out of use it takes nothing and still stuns.
    fields[1]->clear_field();
    fields[2]->clear_field();
    blow("Effects/Explosion/Explode_Shock", {0, BLAST_Y});
    EXPECT_TRUE(fields[0]->Status);
    EXPECT_EQ(stuns, 2);
}

TEST_F(ExplosionTest, TheExcretaBurstSendsEightPilesAtEvenTurnsFromStraightUp) {
    blast("Effects/Explosion/Excreta_Grenade_Explode", {2000, BLAST_Y});
    run_frames(2);
    std::vector<RigidBody*> piles;
    for (Node* n : room_->get_children())
        if (auto* b = dynamic_cast<Network_Rigidbody*>(n)) piles.push_back(b);
    ASSERT_EQ(piles.size(), 8u);
    for (size_t k = 0; k < piles.size(); ++k) {
        const Vector2 v = piles[k]->get_linear_velocity();
        // Each pile turns 45 degrees further than the one before. With y pointing down, k = 0 goes
        // straight up, k = 2 gives (1, 0) to the right and k = 4 goes straight down. The order of
        // the room's children must match the order of creation.
        const Vector2 expected = Vector2(0, -1).rotated(k * PI / 4);
        // Normalising leaves the direction alone to be compared, so the launch speed is free to
        // change.
        EXPECT_NEAR(v.normalized().x, expected.x, 1e-6) << k;
        EXPECT_NEAR(v.normalized().y, expected.y, 1e-6) << k;
    }
    run_frames(120);
    EXPECT_EQ(room_->get_node_or_null("Excreta_Grenade_Explode"), nullptr);
}

}  // namespace ff::game::test
