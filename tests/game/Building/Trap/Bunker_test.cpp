// The map's bunkers with the real bullets in the weapon room: which side
// the cover faces, wearing a metal bunker down to its break, and a wooden
// one burning down.
#include "game/Building/Trap/Bunker.h"
#include "game/Building/Trap/Wood_Bunker.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

namespace ff::game::test {
namespace {

constexpr double BUNKER_X = 300;

class BunkerTest : public BulletRoomTest {
protected:
    template <class T = Bunker>
    T* stand(const char* path = "Building/Trap/Bunker", bool face_right = false) {
        auto* b = SceneRegistry::get().instance_as<T>(path);
        // The side is set before the bunker enters the tree, so its start-up already sees it. The
        // static mode keeps the body where it is placed.
        b->Face_Right = face_right;
        b->set_mode(RigidBody::MODE_STATIC);
        b->set_position({BUNKER_X, FLOOR_Y - 48});
        room_->add_child(b);
        run_frames(1);
        return b;
    }
};

TEST_F(BunkerTest, TheCoverFacesTheSideItIsSetToEvenWhenThePlacerTurnsItLater) {
    // Every row starts facing left, and the turned ones change only once the bunker stands. A
    // bullet is stopped when the cover faces the side it comes from: facing left stops a shot from
    // x 100 flying right, not one from x 500 flying left.
    const struct {
        const char* name;
        bool face_right_at_start, turned_later;
        double from_x, dir_x;
        bool stopped;
    } rows[] = {
        {"facing left, shot from the left", false, false, 100, 1, true},
        {"facing left, shot from the right", false, false, 500, -1, false},
        {"turned right by the placer, shot from the right", false, true, 500, -1, true},
        {"turned right by the placer, shot from the left", false, true, 100, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Bunker* b = stand<Bunker>("Building/Trap/Bunker", row.face_right_at_start);
        if (row.turned_later) {
            b->Face_Right = true;
            // The field is changed first and then applied by this call; Direction_V2 is checked
            // only after both.
            b->set_direction();
        }
        EXPECT_NEAR(b->Direction_V2.x, b->Face_Right ? 1 : -1, 1e-6);
        Bullet* bullet = fire({row.from_x, LANE_Y}, {row.dir_x, 0});
        // Set before any frame runs, so the bullet hits with 3: a stopped shot leaves 25 - 3 = 22
        // health and a passing one leaves 25.
        bullet->Power = 3;
        run_frames(30);
        EXPECT_EQ(b->Health, row.stopped ? 22 : 25);
        b->queue_free();
        // Lets the old bunker go before the next row stands a new one on the same spot.
        run_frames(1);
    }
}

TEST_F(BunkerTest, TwentyFiveHitsOfOneBreakAMetalBunkerWhichLeavesItsEffectAboveAndGoes) {
    // A plain node takes the place of the effect scene, so the test can find it by the name
    // "Broken". It must be registered before the bunker breaks.
    SceneRegistry::get().add("Effects/Brick_Wood_Broken_2", [] { return static_cast<Node*>(new Node2D("Broken")); });
    Bunker* b = stand();
    EXPECT_TRUE(b->is_in_group("Metal"));
    const ObjectId id = b->get_instance_id();
    // 24 hits leave 1 of the 25 health, so the next hit is the one that breaks it.
    for (int i = 0; i < 24; ++i) b->damage(1);
    EXPECT_FALSE(b->is_Dead);
    b->damage(1);
    EXPECT_TRUE(b->is_Dead);
    // The dead bunker is still there after this frame, so its shapes and position can be read; it
    // goes later, within the 120 frames allowed below.
    run_frames(1);
    for (const char* path : {"CollisionShape2D", "Bullet_Stop_Area/CollisionShape2D"})
        EXPECT_TRUE(dynamic_cast<CollisionShape*>(b->get_node(path))->is_disabled()) << path;
    auto* broken = dynamic_cast<Node2D*>(room_->get_node_or_null("Broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_NEAR(broken->get_global_position().distance_to(b->get_global_position() - Vector2(0, 48)), 0, 1);
    EXPECT_TRUE(run_until([id] { return !object_cast<Node>(id); }, 120));
}

TEST_F(BunkerTest, ABurningWoodenBunkerBurnsDown) {
    auto* b = stand<Wood_Bunker>("Building/Trap/Wood_Bunker");
    EXPECT_TRUE(b->is_in_group("Wood"));
    const ObjectId id = b->get_instance_id();
    // Heated once and never again, so the fire has to keep itself going until the bunker is gone,
    // for which 40 seconds are allowed.
    b->increase_temperature(10);
    EXPECT_TRUE(run_until([id] { return !object_cast<Node>(id); }, 60 * 40));
}

}  // namespace
}  // namespace ff::game::test
