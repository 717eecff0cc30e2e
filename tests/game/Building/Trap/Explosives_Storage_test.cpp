// The explosives crate offline in the weapon room, with the real bullets:
// a hit starts its burn down to the blast, heat sets it off at once, it
// throws three throwables of one kind, and it dies only once.
#include "engine/core/Rng.h"
#include "game/Building/Trap/Explosives_Storage.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

namespace ff::game::test {
namespace {

// Just above the weapon room's floor (its top at 600).
constexpr Vector2 CRATE_AT{300, 580};

// Stands for a thrown throwable: which kind, where it was made, how fast.
class Throwable_Probe : public RigidBody {
    FF_CLASS(Throwable_Probe, RigidBody)
public:
    // Nothing is exposed by name; the tests read the probe's fields directly.
    static void bind(ClassInfo&) {}
    // Gravity is off so that the velocity read a frame after the throw is still the launch
    // velocity. With gravity the y speed would already have changed.
    explicit Throwable_Probe(int kind_) : kind(kind_) { set_name("Throwable"); gravity_scale = 0; }
    int kind;
    static inline std::vector<Throwable_Probe*> made;
    void _ready() override {
        RigidBody::_ready();
        // Probes are listed in the order they enter the tree, and the throw test matches that
        // order to left, middle and right.
        made.push_back(this);
    }
};
FF_IMPLEMENT_CLASS(Throwable_Probe)

class ExplosivesStorageTest : public BulletRoomTest {
protected:
    void SetUp() override {
        BulletRoomTest::SetUp();
        // The list is static and outlives a test, so pointers left from the previous room must go
        // before anything reads it.
        Throwable_Probe::made.clear();
        const Explosives_Storage list;
        // Each scene name in the crate's list gets a factory that builds a probe. The lambda
        // captures i by value, so a probe's kind tells which entry the crate picked.
        for (int i = 0; i < list.Explosives_List.size(); ++i)
            SceneRegistry::get().add(list.Explosives_List[i].as_string(), [i] { return static_cast<Node*>(new Throwable_Probe(i)); });
    }
    Explosives_Storage* crate() {
        auto* c = SceneRegistry::get().instance_as<Explosives_Storage>("Building/Trap/Explosives_Storage");
        // A static body does not fall, so blast and throw positions can be measured from CRATE_AT.
        c->set_mode(RigidBody::MODE_STATIC);
        c->set_position(CRATE_AT);
        room_->add_child(c);
        run_frames(1);
        return c;
    }
};

TEST_F(ExplosivesStorageTest, OneBulletStartsTheBurnAndTheCrateExplodesAfterTheFourthTick) {
    Explosives_Storage* c = crate();
    fire({100, CRATE_AT.y}, {1, 0});
    ASSERT_TRUE(run_until([c] { return c->is_Burn; }, 60));
    EXPECT_EQ(c->Health, 4);
    // Burn ticks come sixty frames apart and cost one point each: 4 becomes 3, 2, then 1 after 180
    // frames, with the crate still alive.
    for (int tick = 1; tick <= 3; ++tick) {
        run_frames(60);
        EXPECT_EQ(c->Health, 4 - tick);
        EXPECT_FALSE(c->is_Dead);
    }
    // The fourth tick takes the last point; two frames beyond the sixty leave room for the blast
    // to appear.
    run_frames(62);
    EXPECT_TRUE(c->is_Dead);
    EXPECT_EQ(played("Explode03"), 1);
}

TEST_F(ExplosivesStorageTest, HeatBlowsItUpAtOnceAsANeutralBlastFortyEightAbove) {
    Explosives_Storage* c = crate();
    c->increase_temperature(1);
    // Checked before any frame runs: death and hiding happen inside the call itself, while the
    // blast is looked for two frames later.
    EXPECT_TRUE(c->is_Dead);
    EXPECT_FALSE(c->is_visible());
    run_frames(2);
    ASSERT_EQ(played("Explode03"), 1);
    Effect_Probe* blast = Effect_Probe::played.back();
    EXPECT_EQ(blast->Camp, GameData::Neutral);
    EXPECT_NEAR(blast->get_global_position().distance_to(CRATE_AT - Vector2(0, 48)), 0, 1);
}

TEST_F(ExplosivesStorageTest, TheThreeThrowablesShareOneKindAndLeaveLeftMiddleAndRight) {
    const struct {
        Vector2 at, speed;
    } expected[] = {{{-32, -64}, {-250, -500}}, {{0, -64}, {0, -600}}, {{32, -64}, {250, -500}}};
    // Which kind is thrown depends on the seed, so the probes are compared with the first one and
    // not with a fixed kind.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Rng::global().seed(seed);
        Throwable_Probe::made.clear();
        crate()->explode();
        run_frames(1);
        ASSERT_EQ(Throwable_Probe::made.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            Throwable_Probe* t = Throwable_Probe::made[i];
            EXPECT_EQ(t->kind, Throwable_Probe::made[0]->kind);
            // The 12 px tolerance covers the frame already flown: 250 px/s moves a probe about 4
            // px in a sixtieth of a second.
            EXPECT_NEAR(t->get_global_position().x, CRATE_AT.x + expected[i].at.x, 12);
            EXPECT_NEAR(t->get_linear_velocity().x, expected[i].speed.x, 1);
            EXPECT_NEAR(t->get_linear_velocity().y, expected[i].speed.y, 1);
            EXPECT_NEAR(t->get_angular_velocity(), Explosives_Storage::SPIN, 1e-6);
        }
    }
}

TEST_F(ExplosivesStorageTest, DeathRunsOnceWhateverTheLaterHitsAndTheCrateGoesAfterItsWait) {
    Explosives_Storage* c = crate();
    // The crate is freed during the test, so its end is watched through the id; the pointer must
    // not be used after that.
    const ObjectId id = c->get_instance_id();
    c->damage(5);
    c->damage(5);
    c->increase_temperature(3);
    c->explode();
    run_frames(2);
    EXPECT_EQ(played("Explode03"), 1);
    EXPECT_EQ(Throwable_Probe::made.size(), 3u);
    // Seconds become frames at sixty a second, with ten more as slack.
    EXPECT_TRUE(run_until([id] { return !object_cast<Node>(id); }, int(Explosives_Storage::FREE_WAIT_SECONDS * 60) + 10));
}

}  // namespace
}  // namespace ff::game::test
