// The rat's fighting half through its real scene: the hurt chain with
// back-stab, armour, talisman and stiffness, burst fire, death with corpse,
// counts, fear and loot, hearing and hiding in smoke.
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/Character/DeadBody.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Visual.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "tests/game/Character/Enemy_Fixture.h"
#include "tests/game/UI/Fight_Text.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;
// Values for the third argument of hurt(). The table below also passes 7, which matches none of
// them and must cost no health.
constexpr int NORMAL = 0, ELECTRIC = 1, ICE = 2, MELEE = 3;

class EnemyCombatTest : public EnemyRoomTest {
protected:
    // A sleeping rat far from the player, facing right, at `health` of `health`.
    Character_Enemy* facing_right(double x, int health) {
        // Health goes in through the setup callback, and the tests then count on Current_Health
        // starting at that same value.
        Character_Enemy* e = rat_by_hand(x, [health](Character_Enemy* r) { r->Health = health; });
        run_frames(1);
        e->Direction = 1;
        // Aim must agree with Direction. An awake rat turns toward its aim, so an aim on the left
        // would undo the facing that the front and back hits depend on.
        e->Aim = e->get_global_position() + Vector2{500, 0};
        return e;
    }
    static String fight_text(Character_Enemy* e) { return test::fight_text(e); }
    // Null when nothing is equipped or the first entry is no Equipment_Basic. Callers that use the
    // result unchecked must assert a successful equip_prop first.
    static Equipment_Basic* first_prop(Character_Enemy* e) {
        return e->Equip_Manager->Prop_List.empty() ? nullptr
                                                   : dynamic_cast<Equipment_Basic*>(e->Equip_Manager->Prop_List[0].as_object());
    }
};

// A hit travelling right comes from behind a rat that faces right.
TEST_F(EnemyCombatTest, TheHurtChainByPowerDirectionTypeAndArmour) {
    // Each rat starts with 2 health, so a plain hit of 1 leaves 1, while the same hit from behind
    // takes both points. Under armour health stays at 2 and the helmet pays: melee 2 costs it 1
    // and melee 5 costs it 3, which is half the power rounded up. Electric on metal removes no
    // extra health at this level, only the floating text changes. An unknown type or a negative
    // power changes nothing, so negative power can't heal.
    const struct {
        const char* what;
        int power;
        Vector2 dir;
        int type;
        bool helmet;
        int metal, health_after, armour_loss;
        const char* text;
    } rows[] = {
        {"back-stab kills", 1, {1, 0}, NORMAL, false, 0, 0, 0, "背刺"},
        {"from the front", 1, {-1, 0}, NORMAL, false, 0, 1, 0, ""},
        {"no horizontal part", 1, {0, -1}, NORMAL, false, 0, 1, 0, ""},
        {"melee 2 on armour", 2, {-1, 0}, MELEE, true, 0, 2, 1, ""},
        {"melee 5 on armour", 5, {-1, 0}, MELEE, true, 0, 2, 3, ""},
        {"electric, no metal", 1, {-1, 0}, ELECTRIC, false, 0, 1, 0, ""},
        {"electric on metal", 1, {-1, 0}, ELECTRIC, false, 1, 1, 0, "k电击伤害"},
        {"ice", 1, {-1, 0}, ICE, false, 0, 1, 0, ""},
        {"unknown type", 1, {-1, 0}, 7, false, 0, 2, 0, ""},
        {"negative power", -3, {-1, 0}, NORMAL, false, 0, 2, 0, ""},
    };
    double x = 2000;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Every row gets its own spot, from 2100 on in steps of 100, because rats from earlier
        // rows are not freed by the loop.
        Character_Enemy* e = facing_right(x += 100, 2);
        if (r.helmet) {
            ASSERT_TRUE(e->Equip_Manager->equip_prop("W10"));
        }
        Equipment_Basic* helmet = r.helmet ? first_prop(e) : nullptr;
        // Read after equipping and compared as a difference, so the expected loss doesn't depend
        // on how much HP the prop data gives the helmet.
        const int armour_before = helmet ? helmet->Prop_HP : 0;
        e->Metal_Level = r.metal;
        e->hurt(r.power, r.dir, r.type, 1);
        EXPECT_EQ(e->Current_Health, r.health_after);
        EXPECT_EQ(e->is_Dead, r.health_after <= 0);
        EXPECT_EQ(fight_text(e), String(r.text));
        if (helmet) {
            EXPECT_EQ(armour_before - helmet->Prop_HP, r.armour_loss);
        }
    }
}

TEST_F(EnemyCombatTest, ThreeHitsInOneStepLeaveItStiffFor78Steps) {
    Character_Enemy* e = facing_right(1500, 10);
    e->Always_Activated = true;
    e->activate();
    // Ten health lets the rat outlive the three hits. No frame runs between them, so the 78
    // checked next is what they leave together, before any countdown.
    for (int i = 0; i < 3; ++i) e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_EQ(e->Stiff_Time, 78);
    // Stiffness falls by one per frame: after 77 frames one step is left and the rat is still
    // stiff, and the 78th ends it with the counter at exactly 0.
    run_frames(77);
    EXPECT_TRUE(e->in_Stiff);
    run_frames(1);
    EXPECT_FALSE(e->in_Stiff);
    EXPECT_EQ(e->Stiff_Time, 0);
}

// An awake rat faces its aim: the toes' ray and the worn equipment mirror with it.
TEST_F(EnemyCombatTest, AnAwakeRatTurnsItsRayAndEquipmentTowardItsAim) {
    Character_Enemy* e = facing_right(1500, 3);
    e->Always_Activated = true;
    e->activate();
    auto* foot = e->get_node_as<Node2D>("Under_Foot_Detect");
    auto* holder = e->get_node_as<Node2D>("Body/BodySprite/equipment");
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(holder, nullptr);
    // Left comes first because the rat already faces right, so both passes force a real turn.
    // Multiplying by side folds the two sign checks into one: on the left the ray's x must be
    // negative, and negative times -1 is above 0.
    for (int side : {-1, 1}) {
        e->Aim = e->get_global_position() + Vector2{300.0 * side, 0};
        run_frames(1);
        EXPECT_EQ(e->Direction, side);
        EXPECT_GT(foot->get_position().x * side, 0);
        EXPECT_DOUBLE_EQ(holder->get_scale().x, side);
    }
}

// One hit takes the daze from 100 to 70 and the discovery from 100 to 60. No frame runs between
// setting the timers and reading them, so ordinary countdown has no part in these numbers and they
// can be compared exactly.
TEST_F(EnemyCombatTest, AHitShortensTheDazeAndTheDiscoveryAndThawsTheIce) {
    Character_Enemy* e = facing_right(2000, 10);
    e->in_Dizzy = true;
    e->Dizzy_Time_Left = 100;
    e->Discover_Time_Left = 100;
    auto* ice = object_cast<Temperature_System>(e->Temperature_System);
    ASSERT_NE(ice, nullptr);
    ice->is_Frozen = true;
    e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_DOUBLE_EQ(e->Dizzy_Time_Left, 70);
    EXPECT_DOUBLE_EQ(e->Discover_Time_Left, 60);
    EXPECT_FALSE(ice->is_Frozen);
}

// The host loses what it tells the clients: the power with the fix.
TEST_F(EnemyCombatTest, TheHostAppliesTheHurtFixItSends) {
    Character_Enemy* e = facing_right(2000, 5);
    e->Hurt_Fix = 1;
    int sent = 0;
    // The signal has to fire inside hurt(), since `sent` is read right after the call. Power 1
    // plus Hurt_Fix 1 gives 2 sent, and 5 - 2 leaves 3 health. Were the addition made for only one
    // of the two, either the sent power would be 1 or the health 4.
    e->signal_under_attack.connect([&](int power, Vector2, int, double) { sent = power; });
    e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(e->Current_Health, 3);
}

TEST_F(EnemyCombatTest, WhenTheLastArmourBreaksTheNextHitReachesHealth) {
    Character_Enemy* e = facing_right(2000, 5);
    ASSERT_TRUE(e->Equip_Manager->equip_prop("W10"));
    ASSERT_TRUE(e->is_Armed);
    const int armour = first_prop(e)->Prop_HP;
    // A hit exactly as strong as the helmet's remaining HP breaks it without touching health.
    // is_Armed is read a frame later, so the state need not change within hurt() itself, but the
    // following hit must find the rat bare and take it from 5 to 4.
    e->hurt(armour, {-1, 0}, NORMAL, 0);
    run_frames(1);
    EXPECT_FALSE(e->is_Armed);
    EXPECT_EQ(e->Current_Health, 5);
    e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_EQ(e->Current_Health, 4);
}

TEST_F(EnemyCombatTest, ATalismanAbsorbsOneLethalHitPerPointAndAStaleFlagSavesNothing) {
    Character_Enemy* e = facing_right(2000, 1);
    ASSERT_TRUE(e->Equip_Manager->equip_prop("S4"));
    ASSERT_TRUE(e->has_Talisman);
    // One point of Prop_HP buys one rescue. With 1 health and power 1 both hits are lethal: the
    // first spends the point, leaves health at 1 and clears has_Talisman at once, and the second
    // kills.
    first_prop(e)->Prop_HP = 1;
    e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_FALSE(e->is_Dead);
    EXPECT_EQ(e->Current_Health, 1);
    EXPECT_FALSE(e->has_Talisman);
    e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_TRUE(e->is_Dead);

    Character_Enemy* stale = facing_right(2200, 1);
    // The flag is raised with no prop behind it. Death must go by the equipped talisman, not by
    // the flag alone, and the mismatch leaves a log line.
    stale->has_Talisman = true;
    stale->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_TRUE(stale->is_Dead);
    EXPECT_TRUE(log().contains("护身符"));
}

// Runs of frames in which `flag` held, and in which it did not, over `frames`.
struct Phases {
    std::vector<int> on, off;
};

TEST_F(EnemyCombatTest, BurstFireAlternatesWindowsAndPausesAndHoldsWhileStiffOrRolling) {
    for (double fix : {1.0, 0.5}) {
        SCOPED_TRACE(fix);
        Character_Enemy* e = rat_by_hand(1000 + 300 * fix, [fix](Character_Enemy* r) {
            r->Always_Activated = true;
            r->Shoot_Cooldown_fix_m = fix;
        });
        run_frames(1);
        // Away from the player, so its bullets hit no one.
        e->Aim = e->get_global_position() + Vector2{1000, -36};
        Phases seen;
        // Counting starts as if shooting were allowed. A run is stored only when the flag flips,
        // so the unfinished run at the end of the loop is left out and can't spoil the length
        // checks.
        bool last = true;
        int run = 0;
        // 300 frames are enough for two closed windows and pauses. At a factor of 1 a cycle is 90
        // + 30 = 120 frames, so two end near frame 240; at 0.5 it is 90 + 15 = 105, so two end
        // near frame 210.
        for (int f = 0; f < 60 * 5; ++f) {
            e->shoot();
            run_frames(1);
            if (e->allow_Shoot == last) {
                ++run;
                continue;
            }
            (last ? seen.on : seen.off).push_back(run);
            last = e->allow_Shoot;
            run = 1;
        }
        ASSERT_GE(seen.on.size(), 2u);
        ASSERT_GE(seen.off.size(), 2u);
        // The first window is skipped, as it need not have full length. Shoot_Cooldown_fix_m
        // scales only the pause, 30 frames down to 15, and leaves the window at 90; two frames of
        // slack cover the step at which the flag is sampled.
        for (size_t i = 1; i < seen.on.size(); ++i) EXPECT_NEAR(seen.on[i], 90, 2);
        for (int pause : seen.off) EXPECT_NEAR(pause, 30 * fix, 2);
    }
    Character_Enemy* stiff = rat_by_hand(1800, [](Character_Enemy* r) { r->Always_Activated = true; });
    run_frames(1);
    stiff->enter_stiff(1000);
    stiff->shoot();
    EXPECT_FALSE(stiff->is_Shooting);
    // Stiffness is lifted before rolling is set, so each state is shown to block the shot by
    // itself.
    stiff->quit_stiff();
    stiff->is_Rolling = true;
    stiff->shoot();
    EXPECT_FALSE(stiff->is_Shooting);
}

TEST_F(EnemyCombatTest, DeathCountsFrightensLeavesACorpseAndFreesItHalfASecondLater) {
    Character_Enemy* watcher = facing_right(2000, 3);
    Character_Enemy* other_camp = facing_right(2100, 3);
    other_camp->Camp = GameData::Ally;
    Character_Enemy* gone_dead = facing_right(2200, 1);
    // This rat dies before the baselines below are read, so its own kill, cards and corpse don't
    // enter the differences. Its id then stands for a victim of fear who is already dead.
    gone_dead->hurt(1, {-1, 0}, NORMAL, 0);
    Character_Enemy* e = facing_right(2400, 1);
    e->Enemy_Level = 3;
    // The list holds instance ids, not pointers, and three of the four must be passed over:
    // another camp, a dead rat and an empty id. Only the living watcher of the same camp gains a
    // fear level.
    e->Feal_Effect_Array = Array{Variant(watcher->get_instance_id()), Variant(other_camp->get_instance_id()),
                                 Variant(gone_dead->get_instance_id()), Variant(ObjectId{})};
    // Totals are compared with these readings because the other rats in the room also enter them.
    // Enemy_Level 3 is what makes the beast cards rise by 3, while kills rise by 1.
    const int amount = global().CurrentMap_Enemy_Amount;
    const int kills = game_data().Kill_Num;
    const int cards = game_data().Beast_Card_Num;
    int deaths = 0;
    e->signal_character_dead.connect([&] { ++deaths; });
    const size_t corpses = lying<DeadBody>().size();
    const int fear = watcher->Current_Fear_Level, other_fear = other_camp->Current_Fear_Level;
    e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, amount - 1);
    EXPECT_EQ(game_data().Kill_Num, kills + 1);
    EXPECT_EQ(game_data().Beast_Card_Num, cards + 3);
    EXPECT_EQ(watcher->Current_Fear_Level, fear + 1);
    EXPECT_EQ(other_camp->Current_Fear_Level, other_fear);
    EXPECT_DOUBLE_EQ(e->Deadimpulse.x, -500);
    EXPECT_DOUBLE_EQ(e->Deadimpulse.y, -800);
    EXPECT_FALSE(e->is_visible());
    run_frames(1);
    ASSERT_EQ(lying<DeadBody>().size(), corpses + 1);
    // Relies on the newest corpse standing last in the list. Only the signs are checked, left and
    // up, since a frame has already passed since the impulse.
    const Vector2 push = lying<DeadBody>().back()->get_linear_velocity();
    EXPECT_LT(push.x, 0);
    EXPECT_LT(push.y, 0);
    // The id is kept because the pointer dangles once the node is freed. Looking the id up gives
    // null then, which is how the end of the test sees the removal.
    const ObjectId id = e->get_instance_id();
    // 26 frames after death the node must still exist, and after 8 more, at 34, it must be gone.
    // That brackets half a second, or 30 frames at 60 per second.
    run_frames(25);
    ASSERT_NE(object_cast<Character_Enemy>(id), nullptr);
    // The body can still be hit while it waits to be freed. Neither another hit nor a direct
    // Dead() may emit the signal or count the kill a second time.
    e->hurt(5, {1, 0}, NORMAL, 1);
    e->Dead();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(game_data().Kill_Num, kills + 1);
    run_frames(8);
    EXPECT_EQ(object_cast<Character_Enemy>(id), nullptr);
}

// Loot is drawn on the host's seeded generator: one death in five, coin or bottle.
TEST_F(EnemyCombatTest, LootDropsAboutOneInFiveAboveTheBodyAndNeverFromAClientCopy) {
    Rng::global().seed(7);
    Character_Enemy* e = facing_right(2000, 5);
    const Vector2 at = e->get_global_position();
    // dead_drop() is called directly on a living rat, which gives 500 draws without 500 deaths.
    // One in five makes 100 drops, and the margin of 30 is over three standard deviations, about 9
    // each.
    for (int i = 0; i < 500; ++i) e->dead_drop();
    run_frames(1);
    int coins = 0, bottles = 0;
    for (Node* n : room_->get_children()) {
        const String name = n->get_name();
        const bool coin = name.find("Coin") != String::npos, bottle = name.find("Blood_Bottle") != String::npos;
        if (!coin && !bottle) continue;
        coins += coin;
        bottles += bottle;
        auto* body = dynamic_cast<Node2D*>(n);
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(body->get_global_position().x, at.x, 1);
        // Smaller y is higher. A drop appears at least 32 above the rat, and the extra 1 allows
        // for what it falls during the single frame run.
        EXPECT_LT(body->get_global_position().y, at.y - 32 + 1);
    }
    EXPECT_NEAR(coins + bottles, 100, 30);
    EXPECT_NEAR(coins, bottles, 30);

    Character_Enemy* copy = facing_right(2500, 5);
    copy->is_Client_Character = true;
    const size_t before = room_->get_children().size();
    // At one in five, 50 draws would yield about ten drops, so an unchanged child count shows that
    // the client copy makes none and not that luck held.
    for (int i = 0; i < 50; ++i) copy->dead_drop();
    run_frames(1);
    EXPECT_EQ(room_->get_children().size(), before);
}

TEST_F(EnemyCombatTest, OnlyACalmPatrollingRatWithOpenEyesTurnsToAShot) {
    // Each refused row differs from the first in a single field, so every condition is shown to be
    // enough to keep the rat from reacting.
    const struct {
        const char* what;
        bool patrol, alert, sight_off, heard;
    } rows[] = {
        {"patrolling", true, false, false, true},
        {"not patrolling", false, false, false, false},
        {"alert", true, true, false, false},
        {"sight disabled", true, false, true, false},
    };
    double x = 2000;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Character_Enemy* e = facing_right(x += 200, 3);
        e->in_Patrol = r.patrol;
        e->in_Alert = r.alert;
        e->Visual->is_Disabled = r.sight_off;
        int heard = 0;
        e->signal_discover_gunshots.connect([&] { ++heard; });
        // The shot lies behind the rat, which faces right, so taking it as the new aim is a
        // visible change from the one set by facing_right.
        const Vector2 shot = e->get_global_position() + Vector2{-300, -20};
        e->discover_gunshots(shot);
        EXPECT_EQ(heard, r.heard ? 1 : 0);
        if (r.heard) {
            EXPECT_EQ(e->Aim, shot);
        }
    }
}

TEST_F(EnemyCombatTest, SmokeHidesTheBodyOnTheHiddenLayerAndLeavingShowsItForTheExposure) {
    Character_Enemy* e = facing_right(2000, 3);
    auto* smoke = room_->add_new<Area>("Smoke");
    smoke->add_to_group("Smoke_Area");
    smoke->set_collision_layer(L::bit(L::SMOKE));
    smoke->add_new<CollisionShape>("Shape", Shape2D::rectangle({200, 200}));
    smoke->set_global_position(e->get_global_position());
    // A few frames let the overlap register. The body then swaps layers instead of adding one:
    // ENEMY must be off while HIDDEN_ENEMY is on, and the reverse after leaving.
    run_frames(3);
    EXPECT_TRUE(e->is_Invisible);
    EXPECT_FALSE(e->get_collision_layer_bit(L::ENEMY));
    EXPECT_TRUE(e->get_collision_layer_bit(L::HIDDEN_ENEMY));
    smoke->set_global_position({-5000, -5000});
    run_frames(3);
    EXPECT_FALSE(e->is_Invisible);
    EXPECT_TRUE(e->get_collision_layer_bit(L::ENEMY));
    EXPECT_FALSE(e->get_collision_layer_bit(L::HIDDEN_ENEMY));
    EXPECT_TRUE(e->in_Exposure_Time);
    ASSERT_NE(e->Invisible_Show_Timer, nullptr);
    // Read three frames after the smoke moved, about 0.05 s, which the tolerance of 0.1 s covers.
    EXPECT_NEAR(e->Invisible_Show_Timer->get_time_left(), 2.2, 0.1);
}

TEST_F(EnemyCombatTest, ComradesOverlappingAreCountedAndTheCountNeverFallsBelow0) {
    Character_Enemy* a = facing_right(2000, 3);
    Character_Enemy* b = facing_right(2010, 3);
    run_frames(3);
    EXPECT_EQ(a->Overlaps_Number, 1);
    // Zeroed by hand while b still overlaps, so b's departure would bring the count to -1 if
    // nothing held it at 0.
    a->Overlaps_Number = 0;
    b->set_global_position({4000, FLOOR_Y});
    run_frames(3);
    EXPECT_EQ(a->Overlaps_Number, 0);
}

// The bark bubble shows an alert line for 2 s; a hit hides it.
TEST_F(EnemyCombatTest, AnAlertBarkShowsALineForTwoSecondsAndAHitHidesIt) {
    Character_Enemy* e = facing_right(2000, 3);
    auto* box = e->get_node_as<CanvasItem>("Enemy_Dialogue_System/Dialog_Box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->is_visible());
    e->signal_show_alert_dialogue.emit();
    EXPECT_TRUE(box->is_visible());
    // Two seconds are 120 frames at 60 per second; five more keep the check clear of the boundary.
    run_frames(125);
    EXPECT_FALSE(box->is_visible());
    e->signal_show_alert_dialogue.emit();
    e->hurt(1, {-1, 0}, NORMAL, 0);
    EXPECT_FALSE(box->is_visible());
}

}  // namespace
}  // namespace ff::game::test
