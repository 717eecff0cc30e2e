/*
 * Runs CPUParticles emitters through tree frames of 1/60 s and checks how many particles live,
 * where they are and what colour they have. Tests set an emitter up first, run a counted number of
 * frames and then read the particles back, or a screenshot in the drawing test. Most emitters come
 * from a helper that fixes the seed and removes gravity, so motion and counts follow from what the
 * test itself sets. Expected counts come from amount, lifetime and frames run, with a margin of
 * one where a spawn may fall on either side of a frame.
 */
#include "engine/render/CPUParticles.h"

#include "engine/core/Rng.h"
#include "tests/support/Headless.h"

#include <cmath>

namespace ff {
namespace {

class Particles : public test::Headless {
protected:
    // Gravity is zeroed so that a test sees just the motion it asks for, and the fixed seed makes
    // random choices repeat from run to run. Settings not touched here keep the class defaults.
    CPUParticles* add(int amount, double lifetime) {
        auto* p = root()->add_new<CPUParticles>("Sparks");
        p->set_amount(amount);
        p->set_lifetime(lifetime);
        p->gravity = {0, 0};
        p->set_random_seed(1);
        return p;
    }
    // Positions after `frames`, for a seeded emitter spraying widely.
    std::vector<Vector2> spray(uint64_t global_seed, int frames) {
        // Unlike add(), this helper gives the emitter no seed of its own, so its randomness has to
        // come from the global generator. Seeding comes before the emitter exists, so any number
        // it draws, even while being built, follows from global_seed.
        Rng::global().seed(global_seed);
        auto* p = root()->add_new<CPUParticles>("Spray");
        p->set_amount(12);
        p->spread = 180;
        p->initial_velocity = 80;
        p->initial_velocity_random = 0.5;
        p->emission_shape = CPUParticles::EmissionShape::SPHERE;
        p->emission_sphere_radius = 6;
        run_frames(frames);
        // Positions are copied out before the emitter is freed, so the result does not depend on
        // its particle list.
        std::vector<Vector2> out;
        for (const auto& q : p->get_particles()) out.push_back(q.position);
        p->free();
        return out;
    }
};

TEST_F(Particles, AnAmountPastTheCapIsCappedAndLogged) {
    CPUParticles* p = add(2000000000, 1.0);
    EXPECT_EQ(p->get_amount(), CPUParticles::MAX_AMOUNT);
    EXPECT_TRUE(log().contains("粒子数量过多"));
    // The lower end is held as well: an amount of 0 set by name becomes 1.
    EXPECT_TRUE(p->set("amount", Variant(int64_t(0))));
    EXPECT_EQ(p->get_amount(), 1);
}

TEST_F(Particles, OneShotBurstSpawnsAmountAndAgesOutInGameTime) {
    const struct {
        double time_scale;
        // Frames = 0.5 s x 60 / time_scale, so 0.2 needs 150 and 2.0 needs 15.
        int frames;  // 0.5 s of game time
    } cases[] = {{1.0, 30}, {0.2, 150}, {2.0, 15}};
    for (const auto& c : cases) {
        tree().set_time_scale(c.time_scale);
        CPUParticles* p = add(16, 0.5);
        p->set_one_shot(true);
        // Full explosiveness puts the whole amount into the first frame instead of spreading it
        // over the cycle.
        p->set_explosiveness(1);
        int finished = 0;
        p->signal_finished.connect([&] { ++finished; });

        run_frames(1);
        EXPECT_EQ(p->get_alive_count(), 16) << c.time_scale;
        // Together with the first frame this stops one frame before the lifetime is up, with all
        // 16 still alive. The two frames that follow go one past the edge, so rounding of the
        // summed time cannot decide the result.
        run_frames(c.frames - 2);
        EXPECT_EQ(p->get_alive_count(), 16) << c.time_scale;
        EXPECT_TRUE(p->is_emitting());
        run_frames(2);
        EXPECT_EQ(p->get_alive_count(), 0) << c.time_scale;
        EXPECT_FALSE(p->is_emitting());
        // Another second shows that the burst neither repeats its signal nor starts again by
        // itself.
        run_frames(60);
        EXPECT_EQ(finished, 1) << c.time_scale;
        EXPECT_EQ(p->get_alive_count(), 0);
        p->free();
    }
}

TEST_F(Particles, EmittingAgainRestartsABurstAndAContinuousEmitterKeepsItsCount) {
    CPUParticles* burst = add(8, 0.25);
    burst->set_one_shot(true);
    burst->set_explosiveness(1);
    int finished = 0;
    burst->signal_finished.connect([&] { ++finished; });
    // The burst lives 15 frames; 60 is just the limit for waiting. The assert stops the test here,
    // because the restart below means nothing unless the first burst has ended.
    ASSERT_TRUE(run_until([&] { return finished == 1; }, 60));
    burst->set_emitting(true);
    run_frames(1);
    EXPECT_EQ(burst->get_alive_count(), 8);
    EXPECT_TRUE(run_until([&] { return finished == 2; }, 60));

    // Spawns spread over the cycle: a quarter in after a quarter of it, then
    // the whole amount alive for as long as it runs.
    CPUParticles* steady = add(40, 1.0);
    // 40 particles over a 1 s cycle is 40 a second, so 15 frames bring 10.
    run_frames(15);
    EXPECT_NEAR(steady->get_alive_count(), 10, 1);
    // Samples at frames 60, 105, 150 and 195. From 60 on, the oldest die as fast as new ones
    // appear, so the count stays level.
    for (int i = 0; i < 4; ++i) {
        run_frames(45);
        EXPECT_NEAR(steady->get_alive_count(), 40, 1);
    }
    steady->set_emitting(false);
    run_frames(30);
    EXPECT_NEAR(steady->get_alive_count(), 20, 1);  // the ones in the air live out their time
    // Starting again keeps the particles still in flight and adds about one in a frame. Dropping
    // them would leave about 1, and refilling at once would give 40.
    steady->set_emitting(true);
    run_frames(1);
    EXPECT_NEAR(steady->get_alive_count(), 21, 1);
    steady->set_emitting(false);
    steady->set_amount(10);  // not a way to start it again
    // One frame more than the 60 of a lifetime, so even the youngest particle is gone.
    run_frames(61);
    EXPECT_EQ(steady->get_alive_count(), 0);
    EXPECT_FALSE(steady->is_emitting());
}

TEST_F(Particles, GravityAndDampingMoveParticles) {
    const struct {
        Vector2 gravity;
        double damping, velocity;
        // The last row stops at t = 100 / 400 = 0.25 s, having gone 100 x 0.25 - 400 x 0.0625 / 2
        // = 12.5.
        Vector2 after_one_second;  // x = v t - d t^2 / 2 until it stops; y = g t^2 / 2
        // Motion is summed in steps of 1/60 s, so it lands near the formula and not exactly on it.
        double tolerance;
    } cases[] = {
        {{0, 100}, 0, 0, {0, 50}, 1.5},
        {{0, -40}, 0, 30, {30, -20}, 1.0},
        {{0, 0}, 100, 100, {50, 0}, 1.5},
        {{0, 0}, 400, 100, {12.5, 0}, 1.5},  // stops after 0.25 s and stays
    };
    for (const auto& c : cases) {
        // A life of 2 s keeps the particle alive at the one second mark. Spread 0 below sends it
        // straight along x, which lets x test damping and y test gravity separately.
        CPUParticles* p = add(1, 2.0);
        p->set_one_shot(true);
        p->spread = 0;
        p->gravity = c.gravity;
        p->damping = c.damping;
        p->initial_velocity = c.velocity;
        run_frames(60);
        ASSERT_EQ(p->get_alive_count(), 1);
        const Vector2 at = p->get_particles()[0].position;
        EXPECT_NEAR(at.x, c.after_one_second.x, c.tolerance) << c.gravity.y << " " << c.damping;
        EXPECT_NEAR(at.y, c.after_one_second.y, c.tolerance) << c.gravity.y << " " << c.damping;
        p->free();
    }
}

TEST_F(Particles, ColourRampIsInterpolatedOverALife) {
    CPUParticles* p = add(1, 1.0);
    // The ramp colour is multiplied by this one, which is why each expected alpha below is 0.5.
    // Ages outside 0 to 1 take the nearest end of the ramp.
    p->color = Color(1, 1, 1, 0.5);
    // Out of order on purpose: the ramp sorts its stops.
    p->set_color_ramp({{1.0, Color(0, 0, 1)}, {0.0, Color(1, 0, 0)}, {0.5, Color(0, 1, 0)}});
    const struct {
        double t;
        Color want;
    } cases[] = {
        {-1, Color(1, 0, 0, 0.5)},     {0, Color(1, 0, 0, 0.5)},     {0.25, Color(0.5, 0.5, 0, 0.5)},
        {0.5, Color(0, 1, 0, 0.5)},    {0.75, Color(0, 0.5, 0.5, 0.5)}, {1, Color(0, 0, 1, 0.5)},
        {2, Color(0, 0, 1, 0.5)},
    };
    for (const auto& c : cases) {
        const Color got = p->color_at(c.t);
        EXPECT_NEAR(got.r, c.want.r, 1e-9) << c.t;
        EXPECT_NEAR(got.g, c.want.g, 1e-9) << c.t;
        EXPECT_NEAR(got.b, c.want.b, 1e-9) << c.t;
        EXPECT_NEAR(got.a, c.want.a, 1e-9) << c.t;
    }
    // With no stops left, the emitter's own colour is used unchanged.
    p->set_color_ramp({});
    EXPECT_EQ(p->color_at(0.3), p->color);
}

TEST_F(Particles, EmissionShapesBoundWhereParticlesStart) {
    CPUParticles* sphere = add(50, 1.0);
    sphere->set_explosiveness(1);
    sphere->emission_shape = CPUParticles::EmissionShape::SPHERE;
    sphere->emission_sphere_radius = 10;
    CPUParticles* box = add(50, 1.0);
    box->set_explosiveness(1);
    box->emission_shape = CPUParticles::EmissionShape::BOX;
    box->emission_box_extents = {5, 2};
    run_frames(1);
    double far = 0, wide = 0;
    for (const auto& q : sphere->get_particles()) {
        // The bound on the start still holds after a frame because add() removed gravity and no
        // velocity is set here.
        EXPECT_LE(q.position.length(), 10.0);
        far = std::max(far, q.position.length());
    }
    for (const auto& q : box->get_particles()) {
        EXPECT_LE(std::fabs(q.position.x), 5.0);
        EXPECT_LE(std::fabs(q.position.y), 2.0);
        wide = std::max(wide, std::fabs(q.position.x));
    }
    // Spread out, not all at the centre.
    EXPECT_GT(far, 6.0);
    EXPECT_GT(wide, 3.0);
}

TEST_F(Particles, TheSameSeedGivesTheSamePositions) {
    // The third run, with another seed, is needed: an emitter that ignored the seed would still
    // make the first two equal.
    const std::vector<Vector2> a = spray(42, 20), b = spray(42, 20), c = spray(43, 20);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Particles, WorldParticlesStayBehindAMovingEmitter) {
    for (bool local : {true, false}) {
        CPUParticles* p = add(1, 2.0);
        p->set_one_shot(true);
        p->local_coords = local;
        p->set_position({100, 0});
        // The particle has to be born at x = 100 before the emitter moves. Afterwards a local one
        // appears at 200 with its emitter, while a world one stays at 100.
        run_frames(1);
        p->set_position({200, 0});
        run_frames(1);
        const Vector2 seen = p->get_global_transform().xform(Vector2());  // emitter
        // Local positions are relative to the emitter and need its transform; world positions are
        // used as they are.
        const Vector2 particle =
            local ? p->get_global_transform().xform(p->get_particles()[0].position) : p->get_particles()[0].position;
        EXPECT_NEAR(particle.x, local ? seen.x : 100.0, 1e-6) << local;
        p->free();
    }
}

TEST_F(Particles, DrawnParticlesWearTheRampColourOfTheirAge) {
    CPUParticles* p = add(1, 1.0);
    p->set_position({100, 100});
    p->scale_amount = 8;
    p->set_color_ramp({{0, Color(1, 0, 0)}, {1, Color(0, 0, 1)}});
    CPUParticles* pictured = add(1, 1.0);
    pictured->set_position({300, 100});
    pictured->texture = load_texture("Placeholder/Particle.png");
    pictured->color = Color(0, 1, 0);
    run_frames(30);  // half a life
    const test::Pixels shot = test::Pixels::from_png(screenshot());
    ASSERT_TRUE(shot.ok());
    // The background is read from an empty corner, so the test does not depend on a particular
    // clear colour.
    const test::Rgba clear = shot.pixel(0, 0);
    // Halfway from red to blue is (0.5, 0, 0.5), about 128 per channel; near() allows for rounding
    // and the exact age. The square reaches from 96 to 104, so x = 110 is outside it.
    EXPECT_TRUE(test::near(shot.pixel(100, 100), {128, 0, 128, 255})) << shot.pixel(100, 100);
    EXPECT_EQ(shot.pixel(110, 100), clear);  // a square 8 px across
    EXPECT_EQ(shot.pixel(300, 100), (test::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shot.pixel(306, 100), clear);
}

}  // namespace
}  // namespace ff
