// CPUParticles: a simple emitter simulated on the CPU in game time. Particles
// live in one flat array of `amount` slots that are reused, so emitting
// allocates nothing. Each emission cycle lasts `lifetime`; particle i starts
// at i/amount of the cycle, squeezed toward its start by `explosiveness`
// (1: all at once).
//
// A one-shot emitter runs one cycle. When its last particle dies it stops
// emitting (is_emitting() turns false) and emits signal_finished once.
#pragma once

#include "engine/core/Rng.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {

class CPUParticles : public Node2D {
    FF_CLASS(CPUParticles, Node2D)
public:
    enum class EmissionShape { POINT, SPHERE, BOX };

    struct ColorStop {
        double offset;  // 0..1 of a particle's life
        Color color;
    };

    struct Particle {
        Vector2 position;  // local to the emitter, or global when !local_coords
        Vector2 velocity;
        Color color;
        double age = 0;
        bool alive = false;
    };

    static void bind(ClassInfo& c);

    CPUParticles() = default;
    explicit CPUParticles(String name) : Node2D(std::move(name)) {}

    // More than any effect needs; a bad scene value must not exhaust memory mid-frame.
    static constexpr int MAX_AMOUNT = 100000;
    int get_amount() const { return int(particles_.size()); }
    // At least 1; changing it starts the cycle afresh.
    void set_amount(int n);
    double get_lifetime() const { return lifetime_; }
    void set_lifetime(double seconds);
    bool get_one_shot() const { return one_shot_; }
    void set_one_shot(bool on) { one_shot_ = on; }
    bool is_emitting() const { return emitting_; }
    // true restarts a one-shot burst; false lets the living particles finish.
    void set_emitting(bool on);
    // Back to the start of a cycle with no particle alive.
    void restart();
    double get_explosiveness() const { return explosiveness_; }
    void set_explosiveness(double e) { explosiveness_ = clamp(e, 0.0, 1.0); }

    Vector2 direction{1, 0};
    double spread = 45;  // degrees either side of direction
    double initial_velocity = 0;
    double initial_velocity_random = 0;  // 0..1: up to that share slower
    Vector2 gravity{0, 98};
    double damping = 0;       // px/s taken off the speed each second
    double scale_amount = 1;  // a square's side in px, or the texture's scale
    Color color;
    bool local_coords = true;  // false: particles stay where they were born as the emitter moves
    TextureRef texture;        // none: filled squares

    EmissionShape emission_shape = EmissionShape::POINT;
    double emission_sphere_radius = 1;
    Vector2 emission_box_extents{1, 1};

    // Sorted by offset; empty means plain `color` throughout.
    void set_color_ramp(std::vector<ColorStop> stops);
    const std::vector<ColorStop>& get_color_ramp() const { return ramp_; }
    // `color` times the ramp at `t` (0..1 of a life).
    Color color_at(double t) const;

    // Taken from Rng::global() when the emitter first starts, unless set here.
    void set_random_seed(uint64_t seed);

    const std::vector<Particle>& get_particles() const { return particles_; }
    int get_alive_count() const;

    Signal<> signal_finished;

protected:
    void _ready() override;
    void _process(double delta) override;
    void _draw(Canvas& canvas) override;

private:
    void reset_cycle();
    double spawn_time(int index) const;
    void spawn(Particle& p, double already);
    static void advance(Particle& p, double dt, Vector2 gravity, double damping);
    Vector2 emission_point();
    void finish_one_shot();

    std::vector<Particle> particles_ = std::vector<Particle>(8);
    std::vector<ColorStop> ramp_;
    double lifetime_ = 1;
    double explosiveness_ = 0;
    double cycle_time_ = 0;  // seconds into the current cycle
    bool one_shot_ = false;
    bool emitting_ = true;
    bool cycle_done_ = false;  // a one-shot's spawns are all out
    Rng rng_;
    bool seeded_ = false;
};

}  // namespace ff
