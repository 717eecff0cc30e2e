// The map's bricks built from their scenes in the player's room, offline:
// what each kind takes and how it breaks, its frames by name, cracks, burning,
// gold ore's coins, and the falling stone's shake, fall and landing.
#include <cmath>

#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Brick_Stone_Broken.h"
#include "game/Effects/Temperature_System.h"
#include "game/Environment/Brick_Stone01.h"
#include "game/Environment/Brick_Stone01_Fall.h"
#include "game/Environment/Brick_Wood01.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Pickable_Props/Coin.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

namespace ff::game::test {
namespace {

constexpr double AWAY_X = 600;
// Bricks float where nothing walks into them.
constexpr double BRICK_Y = 400;
// Forty steps at 60 a second are about 0.67 s, enough for a broken wood or stone brick to play its
// break and free itself. Glass stays longer.
constexpr int BREAK_FRAMES = 40;

class BricksTest : public WeaponTest {
protected:
    // The before hook runs ahead of add_child, so Health or type set there is what the brick's
    // setup reads. ASSERT_NE can't be used in a function that returns a value, hence the EXPECT_NE
    // and the early nullptr, which callers may check.
    template <class T = Node2D>
    T* lay(const String& path, const std::function<void(T*)>& before = {}, Vector2 at = {AWAY_X, BRICK_Y}) {
        auto* brick = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(brick, nullptr) << path;
        if (!brick) return nullptr;
        brick->set_position(at);
        if (before) before(brick);
        room_->add_child(brick);
        run_frames(2);
        return brick;
    }
    // Validity is tested first, so a node already freed is never dereferenced. A node still
    // waiting in the deletion queue counts as gone too.
    static bool gone(const Node* n) { return !is_instance_valid(n) || n->is_queued_for_deletion(); }
    static String playing(Node* brick) {
        auto* anim = dynamic_cast<AnimationPlayer*>(brick->get_node_or_null("AnimationPlayer"));
        return anim ? anim->get_current_animation() : String();
    }
    // A hidden crack and a missing Crack node both give false.
    static bool crack_shown(Node* brick) {
        auto* crack = dynamic_cast<CanvasItem*>(brick->get_node_or_null("Crack"));
        return crack && crack->is_visible();
    }
    static bool collides(Node* brick) {
        auto* shape = dynamic_cast<CollisionShape*>(brick->get_node_or_null("CollisionShape2D"));
        return shape && !shape->is_disabled();
    }
    // The effects in the room whose name starts with `name`.
    std::vector<Node2D*> effects(const String& name) {
        std::vector<Node2D*> found;
        // The match is by prefix, so "Brick_Stone_Broken" also finds nodes named
        // "Brick_Stone_Broken_2". Callers that break several bricks compare counts before and
        // after instead of expecting a fixed number.
        for (Node2D* n : lying<Node2D>())
            if (n->get_name().rfind(name, 0) == 0) found.push_back(n);
        return found;
    }
};

TEST_F(BricksTest, EachKindTakesHitsAndBreaksByItsTable) {
    // One row holds what a kind of brick must show. A null effect also selects the glass handling
    // further down, and a sound_id of 0 means that the sound isn't checked.
    struct Row {
        const char* kind;
        std::vector<const char*> groups;
        bool breaks;
        const char* effect;  // none for glass
        double effect_rise;
        int64_t sound_id;
        bool keeps_collision;
    };
    const Row rows[] = {
        {"Brick_Fence01", {"Bricks", "Wood"}, false, nullptr, 0, 0, false},
        {"Brick_Iron01", {"Bricks", "Metal"}, false, nullptr, 0, 0, false},
        {"Brick_Glass", {"Glass"}, true, nullptr, 0, 0, false},
        {"Brick_Stairs", {"Bricks", "Wood", "Combustible"}, true, "Brick_Wood_Broken", 0, 1708046091, false},
        {"Brick_Wood01", {"Bricks", "Wood", "Combustible"}, true, "Brick_Wood_Broken", 0, 1708046091, false},
        {"Brick_Stone01", {"Bricks", "Stone"}, true, "Brick_Stone_Broken", 0, 0, false},
        {"Brick_Stone02", {"Bricks", "Stone"}, true, "Brick_Stone_Broken_2", 32, 0, false},
        {"Brick_StoneStairs02", {"Bricks", "Stone"}, true, "Brick_Stone_Broken", 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        auto* brick = lay<Bricks_Basic>(cat("Environment/", row.kind));
        ASSERT_NE(brick, nullptr);
        for (const char* g : row.groups) EXPECT_TRUE(brick->is_in_group(g)) << g;
        // Here row() is the brick's own table entry, not the loop variable. The group and the
        // Burns flag must agree for every kind.
        EXPECT_EQ(brick->is_in_group("Combustible"), brick->row().Burns);
        const Vector2 at = brick->get_global_position();
        // The id outlives the node: once the brick has freed itself, a lookup by id can tell,
        // while the raw pointer could no longer be used.
        const ObjectId id = brick->get_instance_id();
        if (!row.breaks) {
            // Fifty hits of 100 add up to 5000 damage, so a kind that merely had high Health would
            // be likely to give way here.
            for (int i = 0; i < 50; ++i) brick->damage(100);
            run_frames(BREAK_FRAMES);
            EXPECT_FALSE(gone(brick));
            EXPECT_FALSE(brick->is_Broken);
            // An unbreakable brick has to be removed by hand, or it would still occupy the spot
            // where the next row's brick is laid.
            brick->queue_free();
            run_frames(1);
            continue;
        }
        // Effects of earlier rows may still be in the room, and the two wooden kinds share one
        // effect name, so the count is taken just before the hit.
        const size_t before = row.effect ? effects(row.effect).size() : 0;
        // A hit of exactly Health brings it to 0, which must already be enough to break. Glass
        // gets 1, since any hit should break it.
        brick->damage(row.effect ? brick->Health : 1);
        EXPECT_TRUE(brick->is_Broken);
        EXPECT_EQ(playing(brick), "break");
        // Broken state and animation are checked within the damage() call, while collision and
        // effect are given one frame to settle.
        run_frames(1);
        EXPECT_EQ(collides(brick), row.keeps_collision);
        if (row.effect) {
            const auto made = effects(row.effect);
            ASSERT_EQ(made.size(), before + 1);
            // Y grows downwards, so subtracting the rise puts the expected point higher: for
            // Brick_Stone02 the effect belongs 32 px above the brick's origin.
            EXPECT_NEAR(made.back()->get_global_position().distance_to(at - Vector2(0, row.effect_rise)), 0,
                        1e-6);
            if (row.sound_id) {
                EXPECT_EQ(made.back()->get("Sound_ID").as_int(), row.sound_id);
            }
        }
        // Glass gets 40 + 130 = 170 frames, close to three seconds, because it outlives its break
        // animation.
        run_frames(row.effect ? BREAK_FRAMES : BREAK_FRAMES + 130);
        EXPECT_TRUE(gone(object_cast<Node>(id)));
    }
}

TEST_F(BricksTest, GlassBreaksOnOneHitWithoutPlayingHurt) {
    auto* glass = lay<Bricks_Basic>("Environment/Brick_Glass");
    glass->damage(1);
    EXPECT_TRUE(glass->is_Broken);
    EXPECT_NE(playing(glass), "Hurt");
    auto* shadow = dynamic_cast<CanvasItem*>(glass->get_node("Shadow"));
    EXPECT_FALSE(shadow->is_visible());
    run_frames(BREAK_FRAMES);
    // The node is still there after 40 frames with its sprite hidden. The check is fatal because
    // the next line dereferences the glass.
    ASSERT_FALSE(gone(glass));
    EXPECT_FALSE(dynamic_cast<CanvasItem*>(glass->get_node("Sprite"))->is_visible());
}

TEST_F(BricksTest, AWoodenWallOfFourCracksUnderThreeAndBreaksOnTheNextHit) {
    auto* wall = lay<Bricks_Basic>("Environment/Brick_Wood01");
    ASSERT_EQ(wall->Health, 4);
    EXPECT_FALSE(crack_shown(wall));
    // 4 - 3 leaves 1, which shows the crack and plays "Hurt". The next hit of 1 reaches 0, and
    // breaking hides the crack again.
    wall->damage(3);
    EXPECT_TRUE(crack_shown(wall));
    EXPECT_EQ(playing(wall), "Hurt");
    EXPECT_FALSE(wall->is_Broken);
    wall->damage(1);
    EXPECT_TRUE(wall->is_Broken);
    EXPECT_FALSE(crack_shown(wall));
}

TEST_F(BricksTest, AStoneLaidWithOneHealthStartsCracked) {
    for (int health : {1, 6}) {
        SCOPED_TRACE(health);
        // No hit is dealt here: the crack has to come from the brick's setup, which compares the
        // Health it was given. One shows it, six doesn't.
        auto* stone =
            lay<Bricks_Basic>("Environment/Brick_Stone01", [health](Bricks_Basic* b) { b->Health = health; });
        EXPECT_EQ(crack_shown(stone), health == 1);
    }
}

TEST_F(BricksTest, TheWoodenWallsVariantsTakeTheirFramesByName) {
    // The list is indexed by type. It isn't simply 16 + type: type 3, Roof01, takes frame 20 and
    // type 4 takes 19, so a frame worked out by counting would swap the two.
    const int frames[] = {16, 17, 18, 20, 19, 21, 22, 23, 24, 25};
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        auto* wall =
            lay<Bricks_Basic>("Environment/Brick_Wood01", [type](Bricks_Basic* b) { b->type = type; });
        EXPECT_EQ(dynamic_cast<Sprite*>(wall->get_node("Sprite"))->get_frame(), frames[type]);
    }
    EXPECT_EQ(frames[Brick_Wood01::Roof01], 20);
    log().clear();
    // An unknown type falls back to frame 0 and logs that brick style 42 is invalid.
    auto* bad = lay<Bricks_Basic>("Environment/Brick_Wood01", [](Bricks_Basic* b) { b->type = 42; });
    EXPECT_EQ(dynamic_cast<Sprite*>(bad->get_node("Sprite"))->get_frame(), 0);
    EXPECT_TRUE(log().contains("砖块样式 42 无效"));
}

TEST_F(BricksTest, ABurningWoodenWallBurnsDownAndStoneIgnoresHeat) {
    auto* wall = lay<Bricks_Basic>("Environment/Brick_Wood01");
    auto* stone = lay<Bricks_Basic>("Environment/Brick_Stone01", {}, {AWAY_X + 200, BRICK_Y});
    EXPECT_EQ(stone->get_node_or_null("Temperature_System"), nullptr);
    const ObjectId wall_id = wall->get_instance_id();
    // Both bricks get the same heat. The wall must burn down within 600 frames, ten seconds, while
    // the stone has no Temperature_System to take the heat and keeps its 6 Health.
    wall->increase_temperature(10);
    stone->increase_temperature(10);
    ASSERT_TRUE(run_until([&] { return gone(object_cast<Node>(wall_id)); }, 60 * 10));
    EXPECT_EQ(stone->Health, 6);
    EXPECT_FALSE(stone->is_Broken);
}

TEST_F(BricksTest, GoldOreHitTwiceInOneStepDropsThreeCoinsAndOneEffect) {
    // The fixed seed makes the random part of the coin drop the same on every run.
    Rng::global().seed(7);
    auto* ore = lay<Brick_Stone01>("Environment/Brick_Stone01",
                                   [](Brick_Stone01* b) { b->type = Brick_Stone01::Gold_Mine; });
    ASSERT_TRUE(ore->Has_Gold);
    // Offline the ore does have gold but leaves network naming off, unlike on a host.
    EXPECT_FALSE(ore->Generate_Coin_Net);
    const Vector2 at = ore->get_global_position();
    ore->damage(6);
    // The first hit takes Health from 6 to 0 and breaks the ore. The second still subtracts,
    // giving -6, but must not run the break again, or there would be six coins and two effects.
    ore->damage(6);
    EXPECT_EQ(ore->Health, -6);
    run_frames(1);
    const auto coins = lying<Coin>();
    ASSERT_EQ(coins.size(), 3u);
    for (Coin* c : coins) {
        // One frame after the break the coins are still within 2 px of a point 16 px above the
        // ore, and a negative y velocity means that they fly upwards.
        EXPECT_NEAR(c->get_global_position().distance_to(at - Vector2(0, 16)), 0, 2);
        EXPECT_LT(c->get_linear_velocity().y, 0);
    }
    EXPECT_EQ(effects("Brick_Stone_Broken").size(), 1u);
    // The ore frees itself during these frames, and the coins must survive it.
    run_frames(BREAK_FRAMES);
    EXPECT_EQ(lying<Coin>().size(), 3u);
}

TEST_F(BricksTest, PlainStoneDropsNoCoins) {
    auto* stone = lay<Brick_Stone01>("Environment/Brick_Stone01");
    EXPECT_FALSE(stone->Has_Gold);
    stone->damage(6);
    run_frames(5);
    EXPECT_TRUE(lying<Coin>().empty());
}

TEST_F(BricksTest, ABrickLaidAtNightTakesTheNightTint) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night);
        // The flag has to be set before the bricks are laid, since they take their tint on
        // entering the room. By day the expected colour is plain white, which leaves the picture
        // unchanged.
        global().is_Night = night;
        auto* wall = lay<Bricks_Basic>("Environment/Brick_Wood01");
        auto* stone = lay<Node2D>("Environment/Brick_Stone01_Fall", {}, {AWAY_X + 200, BRICK_Y});
        const Color expected = night ? GameData::Night_Color : Color(1, 1, 1, 1);
        EXPECT_EQ(wall->get_modulate(), expected);
        EXPECT_EQ(stone->get_modulate(), expected);
        wall->queue_free();
        stone->queue_free();
        run_frames(1);
    }
}

// ---- the falling stone ----

class FallingStoneTest : public BricksTest {
protected:
    Brick_Stone01_Fall* held(Vector2 at) {
        return lay<Brick_Stone01_Fall>("Environment/Brick_Stone01_Fall", {}, at);
    }
    // Time left on the shake timer. A restart shows up as a larger value, which is how the test
    // below detects one.
    static double shake_left(Brick_Stone01_Fall* stone) {
        return dynamic_cast<Timer*>(stone->get_node("Shake_Timer"))->get_time_left();
    }
};

TEST_F(FallingStoneTest, ACharacterBelowShakesItOnceThenItFalls) {
    auto* stone = held({player_->get_global_position().x, FLOOR_Y - 140});
    ASSERT_TRUE(run_until([&] { return stone->is_Shaking; }, 10));
    // Ten frames let the timer run down measurably. If the second character or the hit restarted
    // it, the time left would jump back above the recorded value.
    run_frames(10);
    const double left = shake_left(stone);
    add_kind("Second", {player_->get_global_position().x + 10, FLOOR_Y});
    stone->damage(1);
    run_frames(2);
    EXPECT_LT(shake_left(stone), left);
    EXPECT_EQ(stone->get_mode(), RigidBody::MODE_STATIC);
    const double y = stone->get_global_position().y;
    // A full SHAKE_SECONDS is run although part of it has already passed, so the timer is certain
    // to have ended and the stone to have left static mode.
    run_frames(int(Brick_Stone01_Fall::SHAKE_SECONDS * 60));
    EXPECT_EQ(stone->get_mode(), RigidBody::MODE_RIGID);
    run_frames(5);
    EXPECT_GT(stone->get_global_position().y, y);
    EXPECT_FALSE(dynamic_cast<CanvasItem*>(stone->get_node("Shadow"))->is_visible());
}

TEST_F(FallingStoneTest, ALandingOnACharacterHurtsByItsSpeed) {
    struct Case {
        double speed;
        bool hurt, breaks;
    };
    for (const Case& c : {Case{400, true, false}, Case{750, true, true}}) {
        SCOPED_TRACE(c.speed);
        std::vector<int> hurts;
        int stuns = 0;
        auto hurt_slot = player_->signal_before_hurt.connect(player_, [&](int p) { hurts.push_back(p); });
        auto stun_slot = player_->signal_get_dizzy.connect(player_, [&] { ++stuns; });
        auto* stone = SceneRegistry::get().instance_as<Brick_Stone01_Fall>("Environment/Brick_Stone01_Fall");
        // The stone starts out already falling, and with no gravity it keeps the given speed until
        // it lands. In 20 frames it can cover about 133 px at 400 and 250 px at 750, more than the
        // 120 px to the player.
        stone->set_mode(RigidBody::MODE_RIGID);
        stone->gravity_scale = 0;
        stone->set_position(player_->get_global_position() - Vector2(0, 120));
        stone->set_linear_velocity({0, c.speed});
        room_->add_child(stone);
        const ObjectId id = stone->get_instance_id();
        run_frames(20);
        EXPECT_EQ(hurts, std::vector<int>{1});
        EXPECT_EQ(stuns, 1);
        // At the higher speed the stone may have freed itself by now, so the pointer is fetched
        // again by id.
        stone = object_cast<Brick_Stone01_Fall>(id);
        if (c.breaks) {
            EXPECT_TRUE(!stone || stone->is_Broken);
        } else {
            ASSERT_NE(stone, nullptr);
            EXPECT_EQ(stone->Health, 3);
            EXPECT_FALSE(stone->is_Broken);
        }
        // The slots capture this pass's hurts and stuns by reference, so they must be disconnected
        // before those locals go out of scope.
        hurt_slot.disconnect();
        stun_slot.disconnect();
        if (stone) stone->queue_free();
        // Four seconds between the cases keep the first landing's hurt and stun from affecting the
        // second.
        run_frames(60 * 4);
    }
}

TEST_F(FallingStoneTest, AHitThatBreaksItWhileHeldStillShakesItAndItsTimerIsHarmless) {
    auto* stone = held({AWAY_X, BRICK_Y});
    EXPECT_FALSE(stone->is_Shaking);
    const ObjectId id = stone->get_instance_id();
    // Nobody stands below, so the hit alone starts the shake, and the same hit breaks the stone.
    // The timer then runs out on a broken stone, which must cause no second break.
    stone->damage(4);
    EXPECT_TRUE(stone->is_Broken);
    EXPECT_TRUE(stone->is_Shaking);
    run_frames(1);
    EXPECT_EQ(effects("Brick_Stone_Broken").size(), 1u);
    // The wait covers the whole shake and then the break, so both the timeout and the freeing fall
    // inside it.
    run_frames(int(Brick_Stone01_Fall::SHAKE_SECONDS * 60) + BREAK_FRAMES);
    EXPECT_TRUE(gone(object_cast<Node>(id)));
}

}  // namespace
}  // namespace ff::game::test
