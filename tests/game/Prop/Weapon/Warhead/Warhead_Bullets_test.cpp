// The warhead bullets and missiles through the real scenes against enemies,
// machines, soil, shields and bunkers: what each does where the plain one
// would, and that a missile explodes once wherever it ends.
#include "game/Prop/Weapon/Warhead/AP_Bullet.h"
#include "game/Prop/Weapon/Warhead/AP_RPG_Missile.h"
#include "tests/game/Effects/Explosion_Fixture.h"
#include "tests/game/Effects/Temperature_Fixture.h"

namespace ff::game::test {

// A bunker whose cover faces Direction_V2, noting what it gets.
class Bunker_Recorder : public Hit_Recorder_Of<StaticBody> {
    FF_CLASS(Bunker_Recorder, StaticBody)
public:
    static void bind(ClassInfo& c) {
        bind_recorder<Bunker_Recorder>(c);
        // Exposes the facing as a named property, so it can be read through the class information
        // without knowing this type. The recorder's own methods are bound by the call above.
        c.property("Direction_V2", &Bunker_Recorder::Direction_V2);
    }
    Vector2 Direction_V2{-1, 0};
};
FF_IMPLEMENT_CLASS(Bunker_Recorder)

// Soil that notes each cell's dig: the tip and the power.
class Soil_Cells : public StaticBody {
    FF_CLASS(Soil_Cells, StaticBody)
public:
    static void bind(ClassInfo& c) {
        c.method("damage_single", &Soil_Cells::damage_single, CALL_SCRIPT);
        c.method("damage", &Soil_Cells::damage, CALL_SCRIPT);
    }
    std::vector<int> digs;
    // Notes the bare power, while the area dig below packs both arguments into one number. A
    // damage call of power 10 and radius 3 would be noted as 10003, so a test that expects a plain
    // 10 also fails if the wrong method was called.
    void damage_single(Vector2, int power) { digs.push_back(power); }
    void damage(Vector2, int power, int radius) { digs.push_back(power * 1000 + radius); }
};
FF_IMPLEMENT_CLASS(Soil_Cells)

namespace {

constexpr const char* AP_BULLET = "Prop/Weapon/Warhead/AP_Bullet";
constexpr const char* AP_MISSILE = "Prop/Weapon/Warhead/AP_RPG_Missile";

class WarheadBulletTest : public TemperatureTest {
protected:
    // Fires for the Ally camp from a point on the lane. With the default range of 1000, a shot
    // from x 100 can reach x 1100, so a test that ends it near 650 sees the effect of an obstacle
    // and not of the range.
    Bullet* shot(const char* scene, Vector2 from, Vector2 dir = {1, 0}, double range = 1000) {
        return fire(from, dir, GameData::Ally, range, 15, scene);
    }
    // What ends a shot along the lane at x.
    void stopper(const char* kind, double x) {
        // The kinds are wrapped in String so that their text is compared and not their pointers. A
        // kind that matches no branch adds nothing. The node names matter, since tests look up
        // "Wall" and "Machine" by them.
        if (String(kind) == "wall") add_block("Wall", {x, LANE_Y}, {16, 200})->add_to_group("Environment");
        else if (String(kind) == "machine") probe<Machine_Recorder>("Machine", {x, LANE_Y}, {"Machine"});
        else if (String(kind) == "shield") enemy_shield(x, "Metal");
    }
    // Builds a shield that a bullet can meet only through its area. The material is given as a
    // group on the shield node, and the bearer is linked by object id alone, so it may stand
    // anywhere in the room. Without a bearer the Owner is an empty id.
    Hit_Probe* enemy_shield(double x, const char* material, ObjectId bearer = {}) {
        auto* shield = room_->add_new<Hit_Probe>("Shield");
        shield->Camp = GameData::Enemy;
        shield->Owner = bearer;
        // Layer 0 takes the shield's own body out of collision. The Shield_Area below, 8 wide and
        // 64 high, is then the one thing on the lane to hit.
        shield->set_collision_layer(0);
        shield->add_to_group(material);
        auto* area = shield->add_new<Node2D>("Body")->add_new<Area>("Shield_Area");
        area->add_to_group("Shield");
        area->set_position({x, LANE_Y});
        area->set_collision_layer(Collision_Layers::bit(Collision_Layers::BULLET_STOP));
        area->add_child(new CollisionShape(Shape2D::rectangle({8, 64})));
        return shield;
    }
    // The facing is compared with the flight direction of the shot: a shot along {1, 0} meets the
    // covered side of a bunker facing {-1, 0}, and comes from behind one facing {1, 0}. As with
    // the shield, the body is on layer 0 and the area alone is met.
    Bunker_Recorder* combustible_bunker(double x, Vector2 facing) {
        auto* bunker = room_->add_new<Bunker_Recorder>("Bunker");
        bunker->Direction_V2 = facing;
        bunker->set_collision_layer(0);
        bunker->add_to_group("Combustible");
        auto* area = bunker->add_new<Area>("Bullet_Stop_Area");
        area->add_to_group("Bunker");
        area->set_position({x, LANE_Y});
        area->set_collision_layer(Collision_Layers::bit(Collision_Layers::BULLET_STOP));
        area->add_child(new CollisionShape(Shape2D::rectangle({16, 96})));
        return bunker;
    }
    // Keeps the calls whose method name contains "temperature" and writes each as the name and its
    // first argument, such as "increase_temperature 2". Other calls are dropped, so a test that
    // must rule out damage has to look at methods() as well.
    static std::vector<String> temperature_calls(const Bunker_Recorder* b) {
        std::vector<String> out;
        for (const Hit_Call& c : b->calls)
            if (c.method.find("temperature") != String::npos) out.push_back(cat(c.method, " ", c.args[0].as_int()));
        return out;
    }
};

TEST_F(WarheadBulletTest, AnArmourPiercingBulletHurtsEveryEnemyAlongItsLineAndEndsAtAWallOrMachine) {
    for (const char* end : {"wall", "machine"}) {
        SCOPED_TRACE(end);
        std::vector<Hit_Taken> hits[3];
        // The enemies stand at 250, 350 and 450, all before the stopper at 650, so the bullet has
        // to pass through each of them to reach its end.
        for (int i = 0; i < 3; ++i) noted_enemy(cat("Enemy", i), 250 + 100 * i, hits[i]);
        stopper(end, 650);
        run_frames(2);
        Bullet* bullet = shot(AP_BULLET, {100, LANE_Y});
        run_frames(40);
        for (const auto& h : hits) {
            ASSERT_EQ(h.size(), 1u);
            EXPECT_DOUBLE_EQ(h[0].force, AP_Bullet::AP_FORCE);
            EXPECT_EQ(h[0].type, 0);
        }
        EXPECT_FALSE(bullet->is_Activated);
        // The tolerance covers the size of the obstacle and of a flight step: the wall is 16 wide,
        // so its near face is at 642 and the bullet ends short of the centre.
        EXPECT_NEAR(bullet->get_global_position().x, 650, 30);
        // A hit effect at each enemy, and one where it ended.
        EXPECT_EQ(played("BulletHit02"), 4);
        if (String(end) == "machine") {
            EXPECT_EQ(dynamic_cast<Machine_Recorder*>(room_->get_node("Machine"))->methods(), std::vector<String>{"damage"});
        }
        // Walks over a copy of the child list while nodes are marked for removal. The player and
        // the floor stay for the next round.
        for (Node* n : std::vector<Node*>(room_->get_children()))
            if (n != player_ && n->get_name() != "Floor") n->queue_free();
        Effect_Probe::played.clear();
        // queue_free takes effect later, so one frame must pass before the next round adds nodes
        // under the same names, such as "Enemy0".
        run_frames(1);
    }
}

TEST_F(WarheadBulletTest, AnArmourPiercingBulletDigsTenFromEachSoilCellAndFliesOn) {
    auto* a = probe<Soil_Cells>("Soil_A", {300, LANE_Y}, {"Destructible_Tilemap"});
    auto* b = probe<Soil_Cells>("Soil_B", {400, LANE_Y}, {"Destructible_Tilemap"});
    run_frames(2);
    Bullet* bullet = shot(AP_BULLET, {100, LANE_Y});
    run_frames(25);
    // Comparing the whole list checks the count too: one dig per soil body, with the bare power
    // that damage_single notes.
    EXPECT_EQ(a->digs, std::vector<int>{AP_Bullet::SOIL_DAMAGE});
    EXPECT_EQ(b->digs, std::vector<int>{AP_Bullet::SOIL_DAMAGE});
    // Being still active after both cells shows that soil does not end this bullet.
    EXPECT_TRUE(bullet->is_Activated);
}

TEST_F(WarheadBulletTest, AnArmourPiercingMissileHurtsEachCharacterByTwoAndExplodesOnceWhereItEnds) {
    for (const char* end : {"wall", "machine", "shield", "range"}) {
        SCOPED_TRACE(end);
        std::vector<Hit_Taken> hits[3];
        for (int i = 0; i < 3; ++i) noted_enemy(cat("Enemy", i), 250 + 100 * i, hits[i]);
        if (String(end) != "range") stopper(end, 650);
        run_frames(2);
        // In the "range" round nothing stands in the way. The missile starts at 100 and may fly
        // 550, so it ends at 650, the same place as the stoppers, and one position check serves
        // all four rounds.
        Bullet* missile = shot(AP_MISSILE, {100, LANE_Y}, {1, 0}, String(end) == "range" ? 550 : 1000);
        run_frames(70);
        for (const auto& h : hits) {
            // The size is asserted before the first element is read, since an empty list would
            // make h[0] invalid.
            ASSERT_EQ(h.size(), 1u);
            EXPECT_EQ(h[0].power, AP_RPG_Missile::CHARACTER_POWER);
            EXPECT_DOUBLE_EQ(h[0].force, AP_RPG_Missile::AP_FORCE);
        }
        // One explosion in all: passing through three enemies must not set one off, and the end
        // must not set off a second.
        EXPECT_EQ(played("Explode03"), 1);
        EXPECT_NEAR(missile->get_global_position().x, 650, 30);
        for (Node* n : std::vector<Node*>(room_->get_children()))
            if (n != player_ && n->get_name() != "Floor") n->queue_free();
        Effect_Probe::played.clear();
        run_frames(1);
    }
}

TEST_F(WarheadBulletTest, AMissileTouchingTwoBodiesInOneStepExplodesOnce) {
    for (const char* scene : {AP_MISSILE, "Prop/Weapon/RPG_Missile"}) {
        SCOPED_TRACE(scene);
        // The walls overlap: one spans 392 to 408, the other 396 to 412. Their near faces are only
        // 4 apart, so a missile that moves further than that in a step reaches both at once.
        add_block("Wall_A", {400, LANE_Y}, {16, 200})->add_to_group("Environment");
        add_block("Wall_B", {404, LANE_Y}, {16, 200})->add_to_group("Environment");
        run_frames(2);
        shot(scene, {100, LANE_Y});
        run_frames(60);
        EXPECT_EQ(played("Explode03"), 1);
        for (const char* n : {"Wall_A", "Wall_B"}) room_->get_node(n)->queue_free();
        Effect_Probe::played.clear();
        run_frames(1);
    }
}

TEST_F(WarheadBulletTest, AnEMPBulletStunsByTheMetalWornAndShutsAMachineDownBeforeDamagingIt) {
    auto* wearer = probe<Hit_Recorder>("Wearer", {300, LANE_Y}, {"Character"});
    wearer->Metal_Level = 2;
    // The machine stands 100 below the lane and gets a bullet of its own, so neither shot can meet
    // the other's target.
    auto* machine = probe<Machine_Recorder>("Machine", {300, LANE_Y + 100}, {"Machine"});
    run_frames(2);
    shot("Prop/Weapon/Warhead/EMP_Bullet", {100, LANE_Y});
    shot("Prop/Weapon/Warhead/EMP_Bullet", {100, LANE_Y + 100});
    run_frames(30);
    // The order counts: the hit comes first and the shock after it. The assertion also guards the
    // indexed reads that follow.
    ASSERT_EQ(wearer->methods(), (std::vector<String>{"hurt", "EMP_shock"}));
    EXPECT_EQ(wearer->calls[0].args[2].as_int(), 1);
    // The stun grows with the metal worn: 0.9 at Metal_Level 2 here, against 0.6 at level 1 in the
    // shield test below.
    EXPECT_NEAR(wearer->calls[1].args[0].as_float(), 0.9, 1e-9);
    EXPECT_EQ(machine->methods(), (std::vector<String>{"shut_down", "damage"}));
}

TEST_F(WarheadBulletTest, AnEMPBulletShocksAMetalShieldsBearerAndOnlyPushesAWoodenOnesBearer) {
    // Metal: the bearer takes the shock, the shield nothing.
    auto* bearer = probe<Hit_Recorder>("Bearer", {500, LANE_Y - 200}, {"Character"});
    // This bearer stands 200 above the lane, out of the bullet's way, so whatever it receives has
    // come through the shield's Owner id.
    bearer->Metal_Level = 1;
    Hit_Probe* metal = enemy_shield(300, "Metal", bearer->get_instance_id());
    run_frames(2);
    Bullet* first = shot("Prop/Weapon/Warhead/EMP_Bullet", {100, LANE_Y});
    run_frames(30);
    EXPECT_FALSE(first->is_Activated);
    EXPECT_TRUE(metal->damages.empty());
    ASSERT_EQ(bearer->methods(), (std::vector<String>{"hurt", "EMP_shock"}));
    EXPECT_EQ(bearer->calls[0].args[2].as_int(), 1);
    EXPECT_NEAR(bearer->calls[0].args[1].as_vector2().length(), 1, 1e-9);
    EXPECT_NEAR(bearer->calls[1].args[0].as_float(), 0.6, 1e-9);
    metal->queue_free();
    // The metal shield must be gone before a wooden one is put in the same place at 300.
    run_frames(1);
    // Wood: pushed back, unharmed.
    Motor_Test_Kind* kind = add_kind("Kind", {400, FLOOR_Y}, [](Motor_Test_Kind* k) { k->Moving = false; });
    Hit_Probe* wood = enemy_shield(300, "Wood", kind->get_instance_id());
    run_frames(2);
    // Speed and health are read just before the shot, so the checks below measure what this one
    // bullet changed.
    const double before = kind->Velocity.x;
    const int health = kind->Current_Health;
    shot("Prop/Weapon/Warhead/EMP_Bullet", {100, LANE_Y});
    run_frames(30);
    EXPECT_TRUE(wood->damages.empty());
    EXPECT_DOUBLE_EQ(kind->Velocity.x, before - Bullet::SHIELD_PUSH);
    EXPECT_EQ(kind->Current_Health, health);
}

TEST_F(WarheadBulletTest, AFireBulletHeatsOnlyUnarmouredCharacters) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        std::vector<Hit_Taken> hits;
        Character_Enemy* e = noted_enemy("Target", 300, hits);
        e->is_Armed = armed;
        run_frames(2);
        shot("Prop/Weapon/Warhead/Fire_Bullet", {100, LANE_Y});
        run_frames(30);
        // The hit itself lands in both rounds. Only the heat depends on is_Armed: the temperature
        // rises to 2 without armour and stays 0 with it.
        EXPECT_EQ(hits.size(), 1u);
        EXPECT_EQ(temperature_of(e)->Current_Temperature, armed ? 0 : 2);
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(WarheadBulletTest, AFireBulletHeatsACombustibleBunkerThroughItsAreaFromBehind) {
    Bunker_Recorder* bunker = combustible_bunker(300, {1, 0});
    run_frames(2);
    Bullet* bullet = shot("Prop/Weapon/Warhead/Fire_Bullet", {100, LANE_Y});
    run_frames(20);
    EXPECT_EQ(temperature_calls(bunker), std::vector<String>{"increase_temperature 2"});
    // The full list of methods holds this single call, so the bunker was heated and not damaged.
    // The bullet then flies on.
    EXPECT_EQ(bunker->methods(), std::vector<String>{"increase_temperature"});
    EXPECT_TRUE(bullet->is_Activated);
}

TEST_F(WarheadBulletTest, AnIceBulletCoolsACombustibleBunkerTwiceFromItsCoveredSide) {
    Bunker_Recorder* bunker = combustible_bunker(300, {-1, 0});
    run_frames(2);
    Bullet* bullet = shot("Prop/Weapon/Warhead/Ice_Bullet", {100, LANE_Y});
    run_frames(20);
    // From the covered side two equal calls of 3 are expected and the bullet ends there, unlike
    // the fire bullet above, which comes from behind and passes.
    EXPECT_EQ(temperature_calls(bunker), (std::vector<String>{"reduce_temperature 3", "reduce_temperature 3"}));
    EXPECT_FALSE(bullet->is_Activated);
}

TEST_F(WarheadBulletTest, AnIceBulletPushesAFrozenCharacterAlongTheShotBeforeItsHitThawsIt) {
    for (double dir : {1.0, -1.0}) {
        SCOPED_TRACE(dir);
        std::vector<Hit_Taken> hits;
        Character_Enemy* e = noted_enemy("Frozen", 300, hits);
        run_frames(2);
        e->reduce_temperature(10);
        ASSERT_TRUE(temperature_of(e)->is_Frozen);
        run_frames(1);
        double pushed = 0;
        // The speed has to be sampled inside the signal, at the moment of the hit, because later
        // frames may change it. The lambda writes to a local of this round, which is sound because
        // the enemy is freed before the round ends.
        e->signal_under_attack.connect([&pushed, e](int, Vector2, int type, double) {
            if (type == 2) pushed = e->Velocity.x;
        });
        // Drops whatever was noted while the enemy was being frozen, so the count below covers the
        // shot alone.
        hits.clear();
        // The start is mirrored around the target at 300: direction 1 fires from 100, direction -1
        // from 500.
        shot("Prop/Weapon/Warhead/Ice_Bullet", {300 - 200 * dir, LANE_Y}, {dir, 0});
        run_frames(30);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].type, 2);
        // Multiplying by the direction makes one check serve both rounds: for -1 the speed must be
        // negative. If no hit of type 2 came, pushed is still 0 and the check fails.
        EXPECT_GT(pushed * dir, 0);
        EXPECT_FALSE(temperature_of(e)->is_Frozen);
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(WarheadBulletTest, EachWarheadMissileMakesItsOwnBlastAndOnlyTheArmourPiercingOneGivesItACamp) {
    const struct {
        const char* missile;
        const char* blast;
        bool started_by_missile;
        bool has_camp;
    } rows[] = {
        {AP_MISSILE, "Explode03", true, true},
        {"Prop/Weapon/Warhead/Fire_RPG_Missile", "Explode02", false, false},
        {"Prop/Weapon/Warhead/Ice_RPG_Missile", "Explode_Ice", false, false},
        {"Prop/Weapon/Warhead/EMP_RPG_Missile", "Explode_EMP", true, false},
    };
    // Static, because the factories below use the list without capturing it and are handed to the
    // registry, which may hold them longer than a local would live.
    static std::vector<Effect_Probe*> made;
    for (const char* name : {"Explode02", "Explode_Ice", "Explode_EMP", "Explode03"})
        SceneRegistry::get().add(cat("Effects/Explosion/", name), [name] {
            auto* probe = new Effect_Probe(name);
            // -1 stands for a camp nobody set. A missile that leaves the camp alone is recognised
            // by this value still being there.
            probe->Camp = -1;
            made.push_back(probe);
            return static_cast<Node*>(probe);
        });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.missile);
        // The probes of the last round may be freed by now, so their pointers are dropped before
        // anything reads the list again.
        made.clear();
        Effect_Probe::played.clear();
        add_block("Wall", {400, LANE_Y}, {16, 200})->add_to_group("Environment");
        run_frames(2);
        shot(row.missile, {100, LANE_Y});
        run_frames(60);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->scene_name, row.blast);
        // Making a blast and starting it are checked apart. The fire and ice blasts are created,
        // as made shows, yet the missile does not play them, so their count stays 0.
        EXPECT_EQ(played(row.blast), row.started_by_missile ? 1 : 0);
        EXPECT_EQ(made[0]->Camp, row.has_camp ? int(GameData::Neutral) : -1);
        room_->get_node("Wall")->queue_free();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test
