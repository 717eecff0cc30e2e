// The hazard machines in a room of their own, powered by a pulse: what each
// does to what stands in it, and how each answers outages, EMP and hits.
#include "tests/game/Building/Trap/Hazard_Machines_Fixture.h"

#include "game/Building/Trap/Controller.h"
#include "tests/game/Building/Trap/Cable_Network_Fixture.h"

#include "engine/physics/CollisionShape.h"
#include "engine/scene/Path2D.h"
#include "game/Building/Trap/Cold_Wind_Ejector01.h"
#include "game/Building/Trap/Fire_Ejector01.h"
#include "game/Building/Trap/Projector_Trap01.h"
#include "game/Building/Trap/Thorn01.h"
#include "game/Character/Character_Enemy.h"
#include "game/Building/Trap/Transporter01.h"
#include "game/Building/Trap/Trap_Door01.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Effects/Explosion/Machine_Explode.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Bullet.h"

namespace ff::game::test {
namespace {

// One second at 60 frames a second, the time in which an ejector affects a body once.
constexpr int PERIOD_FRAMES = 60;

class HazardMachinesTest : public HazardTest {
protected:
    // Runs no frames, so the player has not yet landed or been noticed by a machine when this
    // returns.
    Character_Player_Control* player_at(Vector2 feet) {
        auto* player = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        player->set_position(feet);
        room_->add_child(player);
        return player;
    }
    // A test kind standing at x whose temperature system says it is frozen.
    Motor_Test_Kind* frozen_kind(double x) {
        Motor_Test_Kind* kind = settled("Frozen", x);
        auto* temperature = SceneRegistry::get().instance_as<Temperature_System>("Effects/Temperature_System");
        kind->add_child(temperature);
        // The kind refers to its temperature system by instance id, so adding the node as a child
        // is not enough. The frozen flag is then set by hand, which saves chilling the kind first.
        kind->Temperature_System = temperature->get_instance_id();
        temperature->is_Frozen = true;
        return kind;
    }
    // Counts the explosions present in the current scene now, not all that were ever made, so a
    // test compares the result with a count taken beforehand.
    int blasts() {
        int n = 0;
        for (Node* child : global().get_current_scene()->get_children()) n += dynamic_cast<Machine_Explode*>(child) != nullptr;
        return n;
    }
    // Takes the last explosion in child order, which is the newest one when explosions are
    // appended. With none present it returns a default Vector2.
    Vector2 last_blast() {
        Vector2 at;
        for (Node* child : global().get_current_scene()->get_children())
            if (auto* blast = dynamic_cast<Machine_Explode*>(child)) at = blast->get_global_position();
        return at;
    }
};

// ---- cold wind ----

TEST_F(HazardMachinesTest, ColdWind_SlidesAFrozenCharacterAlongAStreamWithAnXPartAboveATenth) {
    struct Case {
        const char* name;
        Vector2 aim;
        double moved_at_least, moved_at_most;
    };
    // 1e9 means no upper limit. The second aim still leans right, but 10 / 160.3 is about 0.062,
    // below the tenth a stream needs to slide someone, so the kind may move by no more than a
    // pixel.
    const Case cases[] = {
        {"right", {160, 0}, 20, 1e9},
        {"nearly up", {10, -160}, -1, 1},  // x part 0.06
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* vent = SceneRegistry::get().instance_as<Cold_Wind_Ejector01>("Building/Trap/Cold_Wind_Ejector01");
        vent->get_node_as<Node2D>("Aim")->set_position(c.aim);
        vent->set_position({0, FLOOR_Y - 16});
        room_->add_child(vent);
        Motor_Test_Kind* kind = frozen_kind(60);
        const double x0 = kind->get_position().x;
        // Power comes after the kind has settled and x0 has been read, so the whole slide is
        // measured.
        vent->recharge(nullptr);
        run_frames(30);
        const double moved = kind->get_position().x - x0;
        EXPECT_GE(moved, c.moved_at_least);
        EXPECT_LE(moved, c.moved_at_most);
        vent->queue_free();
        kind->queue_free();
        // The frame lets both queued deletions happen. Otherwise the old vent could still blow on
        // the next case's kind.
        run_frames(1);
    }
}

TEST_F(HazardMachinesTest, ColdWind_ChillsEachBodyOncePerPeriod_ABodyInBothGroupsTwice) {
    auto* vent = powered<Cold_Wind_Ejector01>("Building/Trap/Cold_Wind_Ejector01", {0, FLOOR_Y - 16});
    Hazard_Target* character = target({40, FLOOR_Y - 16}, {"Character"});
    Hazard_Target* prop = target({80, FLOOR_Y - 16}, {"Freezable"});
    // Being in two groups brings one chill for each, so this body reaches 2 in the period in which
    // the others reach 1.
    Hazard_Target* both = target({120, FLOOR_Y - 16}, {"Character", "Freezable"});
    Hazard_Target* outside = target({400, FLOOR_Y - 16}, {"Character"});
    run_frames(PERIOD_FRAMES);
    EXPECT_EQ(character->chilled, 1);
    EXPECT_EQ(prop->chilled, 1);
    EXPECT_EQ(both->chilled, 2);
    EXPECT_EQ(outside->chilled, 0);
    vent->power_outage();
    // Two full periods pass, so a vent still working would have raised the count from 1 to about
    // 3.
    run_frames(PERIOD_FRAMES * 2);
    EXPECT_EQ(character->chilled, 1) << "off, it chills nothing";
}

TEST_F(HazardMachinesTest, ColdWind_BlowsALooseCrateAlongTheStream) {
    powered<Cold_Wind_Ejector01>("Building/Trap/Cold_Wind_Ejector01", {0, FLOOR_Y - 16});
    auto* crate = SceneRegistry::get().instance_as<Node2D>("Prop/Wood_Box");
    crate->set_position({50, FLOOR_Y - 20});
    room_->add_child(crate);
    // The crate gets ten frames to come to rest. The wind already blows in that time, but the
    // distance counts from the position read afterwards.
    run_frames(10);
    const double x0 = crate->get_global_position().x;
    run_frames(PERIOD_FRAMES);
    EXPECT_GT(crate->get_global_position().x - x0, 20);
}

// ---- fire ----

TEST_F(HazardMachinesTest, Fire_HeatsCharactersAndCombustiblesInTheFlameByTwoAPeriod) {
    powered<Fire_Ejector01>("Building/Trap/Fire_Ejector01", {0, FLOOR_Y - 8});
    Hazard_Target* character = target({0, FLOOR_Y - 40}, {"Character"});
    Hazard_Target* wood = target({4, FLOOR_Y - 60}, {"Combustible"});
    // Stands in the flame like the other two but is in no group, which shows that the group and
    // not the place decides who is heated.
    Hazard_Target* stone = target({-4, FLOOR_Y - 50}, {});
    run_frames(PERIOD_FRAMES);
    EXPECT_EQ(character->heated, 2);
    EXPECT_EQ(wood->heated, 2);
    EXPECT_EQ(stone->heated, 0);
}

TEST_F(HazardMachinesTest, Fire_SetsAWoodenCrateInTheFlameBurning) {
    powered<Fire_Ejector01>("Building/Trap/Fire_Ejector01", {0, FLOOR_Y - 8});
    auto* crate = SceneRegistry::get().instance_as<Node2D>("Prop/Wood_Box");
    crate->set_position({0, FLOOR_Y - 40});
    room_->add_child(crate);
    // The crate brings its own temperature system as a child node. The test stops here if it is
    // absent, since the condition below reads through the pointer.
    auto* heat = dynamic_cast<Temperature_System*>(crate->get_node_or_null("Temperature_System"));
    ASSERT_NE(heat, nullptr);
    // The limit is three periods and ten spare frames, 190 in all, and the wait ends as soon as
    // the crate burns.
    EXPECT_TRUE(run_until([heat] { return heat->is_Burning; }, PERIOD_FRAMES * 3 + 10));
}

// ---- spikes ----

TEST_F(HazardMachinesTest, Spikes_IgnoreTheirOwnSide_SpringForThePlayer_HurtStraightUp_AndSinkAfterTheTimer) {
    auto* spikes = powered<Thorn01>("Building/Trap/Thorn01", {0, FLOOR_Y - 8});
    Hazard_Target* rat = target({0, FLOOR_Y - 28}, {"Character"}, GameData::Enemy);
    run_frames(20);
    EXPECT_FALSE(spikes->has_Attack) << "an enemy walks over them";
    rat->queue_free();
    // The rat must be gone before the player arrives, so that the attack can only be the player's
    // doing.
    run_frames(2);

    Character_Player_Control* player = player_at({0, FLOOR_Y - 16});
    ASSERT_TRUE(run_until([spikes] { return spikes->has_Attack; }, 30));
    // An enemy again, but this time it arrives while the spikes are out. Camp decides whether they
    // spring, not whom they hurt once they have.
    Hazard_Target* someone = target({10, FLOOR_Y - 28}, {"Character"}, GameData::Enemy);
    run_frames(3);
    // Up is negative y, hence (0, -1). The list must hold exactly one entry, so three frames of
    // contact may not hurt twice.
    EXPECT_EQ(someone->hurts, std::vector<String>{"1 (0, -1) 0 1"}) << "out, they hurt whoever comes, of either side";
    EXPECT_LT(player->Current_Health, player->Health);
    // The player is still there, so the spikes must go back on their own timer and not because the
    // place has emptied. Five frames are allowed on top.
    EXPECT_TRUE(run_until([spikes] { return !spikes->has_Attack; }, int(Thorn01::OUT_SECONDS * 60) + 5));
}

// The real rat scene, dropped onto the spikes and left to patrol over them.
TEST_F(HazardMachinesTest, Spikes_StaySunkUnderARealRat) {
    auto* spikes = powered<Thorn01>("Building/Trap/Thorn01", {0, FLOOR_Y - 8});
    auto* rat = SceneRegistry::get().instance_as<Character_Enemy>("Character/Character_Enemy");
    rat->Always_Activated = true;
    rat->set_position({0, FLOOR_Y - 24});
    room_->add_child(rat);
    rat->activate();
    // Sampled after each frame, because spikes that sprang and sank again within the 120 frames
    // would look untouched at the end.
    bool sprang = false;
    for (int i = 0; i < 120; ++i) {
        run_frames(1);
        sprang = sprang || spikes->has_Attack;
    }
    EXPECT_FALSE(sprang);
    EXPECT_EQ(rat->Current_Health, rat->Health);
}

TEST_F(HazardMachinesTest, Spikes_RetractOnEmpAndOnDeath_TheBlastAtTheirFoot) {
    for (const char* how : {"shut_down", "dead"}) {
        SCOPED_TRACE(how);
        auto* spikes = powered<Thorn01>("Building/Trap/Thorn01", {0, FLOOR_Y - 8});
        // Sprung by a direct call with nobody near, so each round starts with the spikes out and
        // has something to retract.
        spikes->attack();
        run_frames(2);
        spikes->call(how, Array());
        // Checked before another frame runs: the call itself must end the attack and cut the
        // power, not a later step.
        EXPECT_FALSE(spikes->has_Attack);
        EXPECT_FALSE(spikes->Activated);
        run_frames(2);
        if (String(how) == "dead") {
            EXPECT_DOUBLE_EQ(last_blast().x, 0);
            // The blast belongs EXPLODE_BELOW under the spikes' own origin, which this test puts
            // at FLOOR_Y - 8.
            EXPECT_DOUBLE_EQ(last_blast().y, FLOOR_Y - 8 + Thorn01::EXPLODE_BELOW);
        }
        spikes->queue_free();
        run_frames(1);
    }
}

// ---- conveyor ----

TEST_F(HazardMachinesTest, Conveyor_ALeftBeltCarriesThePlayerLeftAt60AndTurnsItsGearsBack_OffItCarriesNothing) {
    auto* belt = SceneRegistry::get().instance_as<Transporter01>("Building/Trap/Transporter01");
    // Set before the belt enters the tree, so it is a left belt from its first frame.
    belt->Right_Direction = false;
    belt->set_position({0, FLOOR_Y - 8});
    room_->add_child(belt);
    Character_Player_Control* player = player_at({20, FLOOR_Y - 16});
    // The first 30 frames let the player land, and the next 30 show that an unpowered belt leaves
    // the player in place.
    run_frames(30);
    const double still = player->get_position().x;
    run_frames(30);
    EXPECT_NEAR(player->get_position().x, still, 1) << "a belt starts switched off";

    belt->recharge(nullptr);
    // Two frames for the belt to take hold, so the start-up is outside the measured second.
    run_frames(2);
    auto* gear = belt->get_node_as<PathFollow2D>("Path2D/Gear_1");
    const double x0 = player->get_position().x, offset0 = gear->get_offset();
    run_frames(60);
    EXPECT_NEAR(player->get_position().x - x0, -60, 3);
    // At 60 px a second, 60 frames make 60 px, negative for left. The player gets 3 px of
    // tolerance, but the gear's offset must match almost exactly, so it may not wrap round its
    // path during this second.
    EXPECT_NEAR(gear->get_offset() - offset0, -60, 1e-9);

    belt->power_outage();
    run_frames(2);
    const double x1 = player->get_position().x;
    run_frames(30);
    EXPECT_NEAR(player->get_position().x, x1, 1);
}

// ---- projector ----

class ProjectorTest : public HazardMachinesTest {
protected:
    void SetUp() override {
        HazardMachinesTest::SetUp();
        gun = powered<Projector_Trap01>("Building/Trap/Projector_Trap01", {0, 300});
        // The intruder stands 120 px to the left at the gun's own height, so the beam and the
        // bullets point along negative x. It arrives after power is on, so the first burst begins
        // with the test.
        intruder = target({-120, 300}, {"Player_Side"});
    }
    // The frames (from now) at which a shot left over `frames`.
    std::vector<int> shots_over(int frames) {
        std::vector<int> at;
        int before = gun->Shots_Num;
        for (int f = 0; f < frames; ++f) {
            run_frames(1);
            if (gun->Shots_Num > before) at.push_back(f);
            // Shots_Num falls back when a burst ends, so `before` has to follow it down as well as
            // up. Counts of 2, 3, 0, 1 then give two shots, the 3 and the 1, where comparing with
            // the highest count so far would lose the next burst.
            before = gun->Shots_Num;
        }
        return at;
    }
    Projector_Trap01* gun = nullptr;
    Hazard_Target* intruder = nullptr;
};

TEST_F(ProjectorTest, FiresBurstsOfThreeEnemyBullets_OneCooldownApart_ThenReloadsForThreeSeconds) {
    const int cooldown = int(Projector_Trap01::COOLDOWN_SECONDS * 60);
    const int reload = int(Projector_Trap01::LOAD_SECONDS * 60);
    // Long enough for the burst, its closing cooldown and the reload, with 30 frames to spare, so
    // that the fourth shot, the first of the next burst, falls inside.
    std::vector<int> shots = shots_over(cooldown * 3 + reload + 30);
    ASSERT_GE(shots.size(), 4u);
    // A frame either way: the first shot starts the timer inside the step.
    EXPECT_NEAR(shots[1] - shots[0], cooldown, 1);
    EXPECT_NEAR(shots[2] - shots[1], cooldown, 1);
    EXPECT_NEAR(shots[3] - shots[2], cooldown + reload + 1, 2) << "one more period, then the reload";
    for (ObjectId id : gun->Bullet_Array) {
        EXPECT_EQ(object_cast<Bullet>(id)->Camp, GameData::Enemy);
        // For a unit direction, an x below -0.99 keeps the bullet within about 8 degrees of
        // straight left.
        EXPECT_LT(object_cast<Bullet>(id)->Hurt_dir.x, -0.99) << "along the beam";
    }
}

TEST_F(ProjectorTest, ABurstCutByAnOutage_EndsAndTheNextSightingAfterPowerFiresAFullBurst) {
    // Cuts the power after one shot of three, so the burst is interrupted with two still to come.
    ASSERT_TRUE(run_until([this] { return gun->Shots_Num == 1; }, 10));
    gun->power_outage();
    run_frames(30);
    EXPECT_FALSE(gun->is_Shooting);
    // The count has to return to 0 during the outage. Had it stayed at 1, the next burst would
    // stop after two shots.
    EXPECT_EQ(gun->Shots_Num, 0);
    gun->recharge(nullptr);
    // The intruder has not moved, so power alone brings the next sighting. Sixty frames hold one
    // whole burst, and the reload keeps a further one out.
    EXPECT_EQ(shots_over(60).size(), 3u);
}

// ---- door ----

class DoorTest : public HazardMachinesTest {
protected:
    static constexpr Vector2 AT{0, FLOOR_Y - 104};  // the leaf's foot on the floor
    Trap_Door01* door(bool open_initially) {
        auto* d = SceneRegistry::get().instance_as<Trap_Door01>("Building/Trap/Trap_Door01");
        // Has to be set before the door enters the tree, and the 40 frames then let it settle in
        // its starting state.
        d->Open_Initially = open_initially;
        d->set_position(AT);
        room_->add_child(d);
        run_frames(40);
        return d;
    }
    // Asks the leaf's collision shape and not `is_Closed`, because the two can differ: a wreck
    // keeps `is_Closed` true but lets bodies through.
    static bool solid(Trap_Door01* d) { return !d->get_node_as<CollisionShape>("Door/CollisionShape2D")->is_disabled(); }
};

TEST_F(DoorTest, OpenInitially_AnOffOrderClosesAndPushesTheDoorwayClear_AnOnOrderOpens) {
    Trap_Door01* d = door(true);
    EXPECT_FALSE(d->is_Closed);
    EXPECT_FALSE(solid(d));
    // At x = 4 the kind stands in the doorway just right of its centre, so the closing door must
    // push it out to the right, past x = 28.
    Motor_Test_Kind* kind = settled("Walker", 4);
    d->pass_order(false, nullptr);
    run_frames(40);
    EXPECT_TRUE(d->is_Closed);
    EXPECT_TRUE(solid(d));
    EXPECT_GT(kind->get_position().x, 12 + 16) << "out of the doorway on its own side";
    d->pass_order(true, nullptr);
    run_frames(40);
    EXPECT_FALSE(d->is_Closed);
    EXPECT_FALSE(solid(d));
}

TEST_F(DoorTest, TenHitsBlowItUpTwiceATenthApart_AndTheWreckIgnoresOrdersEmpAndHits) {
    Trap_Door01* d = door(false);
    d->recharge(nullptr);
    const int before = blasts();
    // Ten hits of 1 use up the door's 10 points within a single frame, and death must follow at
    // once, before the first blast is counted.
    for (int i = 0; i < 10; ++i) d->damage(1);
    EXPECT_TRUE(d->is_Dead);
    run_frames(1);
    EXPECT_EQ(blasts() - before, 1);
    int frames = 0;
    // Counts the frames between the blasts; a gap of a tenth of a second is 6. The limit of 30
    // ends the loop if no second blast comes, and the next check then fails.
    while (blasts() - before < 2 && frames < 30) {
        run_frames(1);
        ++frames;
    }
    EXPECT_EQ(blasts() - before, 2);
    EXPECT_NEAR(frames, Trap_Door01::BLAST_GAP_SECONDS * 60, 1);
    run_frames(8);
    EXPECT_FALSE(d->get_node_as<CanvasItem>("Door")->is_visible());
    EXPECT_FALSE(d->get_node_as<CanvasItem>("Sprite")->is_visible());
    EXPECT_FALSE(solid(d)) << "open to passage";

    d->pass_order(true, nullptr);
    d->recharge(nullptr);
    d->shut_down();
    d->damage(1);
    run_frames(40);
    // The order to open was ignored, so the flag still says closed although the passage is free.
    // Health stays at 0 and does not go to -1 with the extra hit.
    EXPECT_TRUE(d->is_Closed);
    EXPECT_FALSE(d->Activated);
    EXPECT_EQ(d->Health, 0);
    EXPECT_NE(room_->get_node_or_null("Trap_Door01"), nullptr) << "the wreck stays";
}

// ---- on the test network ----

TEST_F(CableNetworkTest, TheGeneratorRunsEveryHazardMachine_AndTheLeversOrderOpensTheDoorOnce) {
    // Power spreads from the generator through the cables over some frames, so the test waits up
    // to three seconds for the network to light.
    ASSERT_TRUE(run_until([this] { return run_lit(); }, 180));
    for (const char* name : {"Cold_Wind_Ejector01", "Fire_Ejector01", "Thorn01", "Transporter01", "Projector_Trap01"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(lit(name));
        // Read by property name, so one loop can serve machines of different classes.
        EXPECT_FALSE(part(name)->get("is_Closed").as_bool());
    }
    auto* door = machine<Trap_Door01>("Trap_Door01");
    EXPECT_TRUE(door->is_Closed) << "power only lights the door";
    machine<Controller>("Controller")->interact(nullptr);
    int opens = 0;
    bool was = door->is_Closed;
    for (int f = 0; f < 120; ++f) {
        run_frames(1);
        // Counts each change from closed to open. Looking at the end state would miss a door that
        // shut and opened again as the order was repeated during these two seconds.
        opens += was && !door->is_Closed;
        was = door->is_Closed;
    }
    EXPECT_EQ(opens, 1);
}

}  // namespace
}  // namespace ff::game::test
