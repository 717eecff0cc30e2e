// The unpowered barriers offline in a mission room: the trap room's door
// rising when its box is opened, its barrier parts breaking in three blasts,
// the gate's dust and sounds, and the wooden hatch opening, closing and
// breaking.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Neutral_Buildings/Wood_Trap_Door01.h"
#include "game/Building/Trap/TrapMap_Door_Component.h"
#include "game/Building/Trap/Trap_Door02.h"
#include "game/Building/Trap/Trap_Map_Door.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"
#include "tests/game/Building/Trap/Barrier_Fixture.h"

#include <tuple>

namespace ff::game::test {
namespace {

// A missing shape counts as off. A false result therefore proves that the shape exists and is
// enabled, while a true one would also come from a wrong path.
bool shape_off(Node* owner, const char* path) {
    auto* shape = dynamic_cast<CollisionShape*>(owner->get_node_or_null(path));
    return !shape || shape->is_disabled();
}

TEST_F(BarrierTest, OpeningTheTrapBoxRaisesTheDoorShakesTheCameraAndWarnsInRed) {
    // A fixed seed makes whatever is drawn from the global generator the same on every run.
    Rng::global().seed(5);
    Map_Brick* brick = plain_brick(0);
    // The box and the door are looked up only after the brick has become a trap, and the door must
    // still be hidden at that point.
    brick->set_as_trap();
    auto* box = dynamic_cast<Treasure_Box_Basic*>(brick->get_node_or_null("Trap_Treasure_Box"));
    ASSERT_NE(box, nullptr);
    Trap_Map_Door* door = brick->TrapMap_Door;
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->is_visible());
    std::vector<std::pair<double, double>> shakes;
    std::vector<std::tuple<String, String, String>> notices;
    // Both recorders are connected before the box is opened and compared as whole lists, so a
    // second shake or notice would fail as surely as a missing one.
    player_->signal_screen_shake.connect(player_, [&](double s, double p) { shakes.emplace_back(s, p); });
    player_->signal_UI_display_notification.connect(
        player_, [&](const String& k, const String& e, const String& c) { notices.emplace_back(k, e, c); });
    // No frame is run between this and the checks down to the notice, so the door, the shake and
    // the warning must all come within the call itself.
    box->interact(player_);
    EXPECT_TRUE(door->is_visible());
    auto* show = dynamic_cast<AnimationPlayer*>(door->get_node("AnimationPlayer"));
    EXPECT_EQ(show->get_current_animation(), "show");
    EXPECT_EQ(shakes, (std::vector<std::pair<double, double>>{{2, 10}}));
    EXPECT_EQ(notices, (std::vector<std::tuple<String, String, String>>{{"K_TrapMap_Door_Up", "", "Red"}}));
    // Gives the "show" animation time to bring the parts up before their resting height and
    // collision are checked.
    tick(40);
    for (int i = 0; i < 2; ++i) {
        auto* part = dynamic_cast<TrapMap_Door_Component*>(door->get_node_or_null(cat("TrapMap_Door_Component", i)));
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->is_in_group("Machine"));
        EXPECT_NEAR(part->get_position().y, 600 - Trap_Map_Door::BARRIER_SIZE.y / 2, 0.01);
        EXPECT_FALSE(shape_off(part, "CollisionShape2D"));
    }
}

TEST_F(BarrierTest, ABarrierPartTakesTenBlowsOfSevenAndBurstsAtItsThreePoints) {
    auto* part = lay<TrapMap_Door_Component>("Building/Trap/TrapMap_Door_Component", {400, 400});
    ASSERT_NE(part, nullptr);
    // The part frees itself after breaking, so its end is watched through the id; the pointer must
    // not be used once it has gone.
    const ObjectId id = part->get_instance_id();
    ASSERT_NE(part->get_node_or_null("HP/Machine_HP"), nullptr);
    // Nine blows of 7 take 63 of the 70 health and leave 7, so the tenth blow is the one that
    // breaks it.
    for (int i = 0; i < 9; ++i) part->damage(7);
    // Shutting the part down must neither break it nor open the way: the checks below want it
    // alive with its collision still on.
    part->shut_down();
    tick();
    EXPECT_FALSE(part->is_Dead);
    EXPECT_EQ(part->Health, 7);
    EXPECT_FALSE(shape_off(part, "CollisionShape2D"));
    // The three points are children of the part and go with it, so their places are read while it
    // still stands.
    std::vector<Vector2> points;
    for (int i = 1; i <= 3; ++i)
        points.push_back(static_cast<Node2D*>(part->get_node(cat("Explode_List/Explode_", i)))->get_global_position());
    part->damage(7);
    EXPECT_TRUE(part->is_Dead);
    int gone_at = -1;
    for (int f = 0; f < 30 && gone_at < 0; ++f) {
        tick();
        // tick() has already counted on when the part is found gone, so gone_at is one past the
        // frame in which it went. The tolerance of 1 below covers that.
        if (!object_cast<Node>(id)) gone_at = frame_;
    }
    const std::vector<Added> blasts = added("Machine_Explode");
    ASSERT_EQ(blasts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blasts[i].at, points[i]);
        if (i > 0) {
            // With 6 frames between blasts the third comes 12 frames after the first, and the part
            // goes about 6 frames later, which gives the 18 checked below.
            EXPECT_NEAR(blasts[i].frame - blasts[i - 1].frame, 6, 1);
        }
    }
    EXPECT_NEAR(gone_at - blasts[0].frame, 18, 1);
}

// Raising closes the way ("close" sound); lowered, the gate is out of sight in the floor.
TEST_F(BarrierTest, TheGateStartsLoweredAndRaisesAtOnceButLandsWithDustAndSound) {
    auto* gate = lay<Trap_Door02>("Building/Trap/Trap_Door02", {300, 600});
    ASSERT_NE(gate, nullptr);
    auto* leaf = static_cast<Node2D*>(gate->get_node("Door"));
    // A whole second passes without dust, so taking up the lowered position at the start must not
    // count as a landing.
    tick(60);
    EXPECT_NEAR(leaf->get_position().y, Trap_Door02::SUNK.y, 0.01);
    EXPECT_FALSE(leaf->is_visible());
    EXPECT_TRUE(added("Prop_Land_Dust01").empty());
    gate->switch_on();
    // When raising, the dust and the sound come with the first frame, long before the leaf is
    // checked at its upper position.
    tick();
    EXPECT_EQ(added("Prop_Land_Dust01").size(), 1u);
    EXPECT_TRUE(plays(gate, "metaldoor_training_close"));
    tick(60);
    EXPECT_NEAR(leaf->get_position().y, Trap_Door02::RAISED.y, 0.01);
    EXPECT_TRUE(leaf->is_visible());
    gate->switch_off();
    // When lowering, the effects wait for the landing: after 30 frames there is still one dust and
    // no sound, and after 10 more both have come.
    tick(30);
    EXPECT_EQ(added("Prop_Land_Dust01").size(), 1u);
    EXPECT_FALSE(plays(gate, "metaldoor_training_open"));
    tick(10);
    ASSERT_EQ(added("Prop_Land_Dust01").size(), 2u);
    EXPECT_EQ(added("Prop_Land_Dust01")[1].at, gate->get_global_position());
    EXPECT_TRUE(plays(gate, "metaldoor_training_open"));
    EXPECT_NEAR(leaf->get_position().y, Trap_Door02::SUNK.y, 0.01);
    EXPECT_FALSE(leaf->is_visible());
}

class HatchTest : public BarrierTest {
protected:
    // is_Open is set before the hatch enters the tree, as a value saved in the scene would be, so
    // that its start-up already finds it.
    Wood_Trap_Door01* hatch(bool open_in_scene) {
        auto* h = SceneRegistry::get().instance_as<Wood_Trap_Door01>("Building/Neutral_Buildings/Wood_Trap_Door01");
        h->is_Open = open_in_scene;
        h->set_position({300, 600});
        map_->add_child(h);
        tick();
        return h;
    }
    // The interactive area's shape is off while the lid swings and on again when it rests, so this
    // waits for the end of a swing, at most 60 frames.
    bool settled(Wood_Trap_Door01* h) {
        return run_until([h] { return !shape_off(h, "Interactive_Area/CollisionShape2D"); }, 60);
    }
};

TEST_F(HatchTest, OpenInTheSceneItOpensAtStartWithItsSound) {
    Wood_Trap_Door01* h = hatch(true);
    EXPECT_TRUE(plays(h, "timber_open"));
    ASSERT_TRUE(settled(h));
    EXPECT_TRUE(h->is_Open);
    EXPECT_EQ(h->Interactive_Project, "K_Close");
    EXPECT_TRUE(shape_off(h, "CollisionShape2D"));
    EXPECT_FALSE(h->is_in_group("Machine"));
    EXPECT_TRUE(h->is_in_group("Cable_Damage"));
    EXPECT_FALSE(h->get("Network_Player_Available").as_bool());
}

TEST_F(HatchTest, TheTipAlternatesAndIsWithdrawnWhileTheLidSwings) {
    Wood_Trap_Door01* h = hatch(false);
    EXPECT_FALSE(h->is_Open);
    EXPECT_EQ(h->Interactive_Project, "K_Open");
    // Each step starts from the state the last one left: the hatch starts closed, opens, closes
    // and opens again.
    const struct {
        bool open_after;
        const char* tip;
        const char* sound;
    } steps[] = {{true, "K_Close", "timber_open"}, {false, "K_Open", "timber_close"}, {true, "K_Close", "timber_open"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tip);
        h->interact(player_);
        tick();
        EXPECT_TRUE(shape_off(h, "Interactive_Area/CollisionShape2D"));
        EXPECT_TRUE(plays(h, s.sound));
        // Read rather than assumed, so the check holds whether is_Open changes at the start of the
        // swing or at its end.
        const bool was = h->is_Open;
        h->interact(player_);  // mid-swing: nothing
        EXPECT_EQ(h->is_Open, was);
        ASSERT_TRUE(settled(h));
        EXPECT_EQ(h->is_Open, s.open_after);
        EXPECT_EQ(h->Interactive_Project, s.tip);
        // The body's shape is the inverse of the opening: off while the hatch is open, which
        // leaves the way free, and on when it is closed.
        EXPECT_EQ(shape_off(h, "CollisionShape2D"), s.open_after);
    }
}

TEST_F(HatchTest, FortyDamageOrFireBreaksItWithWoodAboveIt) {
    for (bool by_fire : {false, true}) {
        SCOPED_TRACE(by_fire ? "fire" : "damage");
        // Both rounds share one fixture, so the list is cleared to keep the first round's wood out
        // of the second round's count.
        added_.clear();
        Wood_Trap_Door01* h = hatch(false);
        const ObjectId id = h->get_instance_id();
        if (by_fire) {
            // Fire only heats the hatch here. It burns down over the following frames, so is_Dead
            // is not checked at once as it is for damage.
            for (int i = 0; i < 100; ++i) h->increase_temperature(1);
        } else {
            h->damage(39);
            EXPECT_FALSE(h->is_Dead);
            h->damage(1);
            EXPECT_TRUE(h->is_Dead);
        }
        // tick_until is used instead of run_until because only tick() records where an added node
        // stood, which the last check needs. The limit is a minute of frames, to give the fire
        // time.
        ASSERT_TRUE(tick_until([&] { return !object_cast<Node>(id); }, 60 * 60));
        const std::vector<Added> wood = added("Brick_Wood_Broken_2");
        ASSERT_EQ(wood.size(), 1u);
        // y grows downwards, so subtracting EFFECT_RISE puts the wood above the hatch's own
        // position.
        EXPECT_EQ(wood[0].at, Vector2(300, 600 - Wood_Trap_Door01::EFFECT_RISE));
    }
}

}  // namespace
}  // namespace ff::game::test
