/*
 * Runs an emitter whose state is an array of reusable slots and a clock within the emission cycle.
 * Each frame _process() first moves and ages the living particles, then spawns the slots whose
 * start time the clock has just passed, and last checks whether a one-shot burst is over. spawn()
 * uses the same advance() as the living ones, so a particle born between two frames has already
 * covered the rest of that frame.
 */
#include "engine/render/CPUParticles.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ff {


FF_IMPLEMENT_CLASS(CPUParticles)

void CPUParticles::bind(ClassInfo& c) {
    c.property("amount", &CPUParticles::get_amount, &CPUParticles::set_amount);
    c.property("lifetime", &CPUParticles::get_lifetime, &CPUParticles::set_lifetime);
    c.property("one_shot", &CPUParticles::get_one_shot, &CPUParticles::set_one_shot);
    c.property("emitting", &CPUParticles::is_emitting, &CPUParticles::set_emitting);
    c.property("explosiveness", &CPUParticles::get_explosiveness, &CPUParticles::set_explosiveness);
    // Living particles feel a change of gravity, damping, scale_amount or color from the next
    // frame, while direction, spread and the velocities matter only at spawn().
    c.property("direction", &CPUParticles::direction);
    c.property("spread", &CPUParticles::spread);
    c.property("initial_velocity", &CPUParticles::initial_velocity);
    c.property("initial_velocity_random", &CPUParticles::initial_velocity_random);
    c.property("gravity", &CPUParticles::gravity);
    c.property("damping", &CPUParticles::damping);
    c.property("scale_amount", &CPUParticles::scale_amount);
    c.property("color", &CPUParticles::color);
    c.property("local_coords", &CPUParticles::local_coords);
    c.method("restart", &CPUParticles::restart, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_emitting", &CPUParticles::set_emitting, CALL_SCRIPT | CALL_ANIMATION);
    c.signal("finished", &CPUParticles::signal_finished);
}

void CPUParticles::set_amount(int n) {
    if (n > MAX_AMOUNT) {
        log_warning(cat("粒子数量过多: ", get_name(), " 要 ", n, " 个, 改为 ", MAX_AMOUNT));
        n = MAX_AMOUNT;
    }
    // At least one slot, because spawn_time() divides by the slot count. The assign wipes living
    // particles even when the count stays the same.
    particles_.assign(size_t(std::max(n, 1)), Particle{});
    reset_cycle();
}

// lifetime_ is a divisor in _draw() and the step of the emission loop, so it must stay above zero;
// NaN fails the comparison and becomes 0.001 too.
void CPUParticles::set_lifetime(double seconds) { lifetime_ = seconds > 0.001 ? seconds : 0.001; }

void CPUParticles::set_emitting(bool on) {
    // A burst reuses its slots from the start; a steady stream picks up
    // again and lets the particles still in the air finish.
    if (on && one_shot_) reset_cycle();
    else if (on && !emitting_) cycle_time_ = 0;
    emitting_ = on;
}

void CPUParticles::restart() {
    reset_cycle();
    emitting_ = true;
}

void CPUParticles::reset_cycle() {
    for (Particle& p : particles_) p.alive = false;
    cycle_time_ = 0;
    cycle_done_ = false;
}

void CPUParticles::set_color_ramp(std::vector<ColorStop> stops) {
    // color_at() needs ascending offsets. Stops at the same offset keep their given order, which
    // makes a hard colour step.
    std::stable_sort(stops.begin(), stops.end(), [](const ColorStop& a, const ColorStop& b) { return a.offset < b.offset; });
    ramp_ = std::move(stops);
}

Color CPUParticles::color_at(double t) const {
    if (ramp_.empty()) return color;
    if (t <= ramp_.front().offset) return color * ramp_.front().color;
    for (size_t i = 1; i < ramp_.size(); ++i) {
        const ColorStop &a = ramp_[i - 1], &b = ramp_[i];
        if (t > b.offset) continue;
        const double span = b.offset - a.offset;
        // Here t lies past a and not past b: with stops at 0.2 and 0.6, t = 0.3 gives a quarter of
        // the way.
        return color * a.color.linear_interpolate(b.color, span > 0 ? (t - a.offset) / span : 1.0);
    }
    return color * ramp_.back().color;
}

void CPUParticles::set_random_seed(uint64_t seed) {
    rng_.seed(seed);
    seeded_ = true;
}

int CPUParticles::get_alive_count() const {
    return int(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void CPUParticles::_ready() {
    Node2D::_ready();
    if (!seeded_) set_random_seed((uint64_t(Rng::global().randi()) << 32) | Rng::global().randi());
}

// With 4 slots, a lifetime of 2 and explosiveness 0.5 the starts are 0, 0.25, 0.5 and 0.75. The
// result stays below lifetime_, so a full cycle reaches every slot.
double CPUParticles::spawn_time(int index) const {
    return double(index) / double(particles_.size()) * lifetime_ * (1 - explosiveness_);
}

Vector2 CPUParticles::emission_point() {
    switch (emission_shape) {
        case EmissionShape::POINT: break;
        case EmissionShape::SPHERE: {
            // Uniform over the disc, not bunched at its centre.
            const double angle = rng_.randf() * 2 * PI;
            // A draw of 0.25 gives half the radius, the circle that holds a quarter of the area.
            return Vector2::from_angle(angle) * (emission_sphere_radius * std::sqrt(rng_.randf()));
        }
        case EmissionShape::BOX:
            return {rng_.randf_range(-emission_box_extents.x, emission_box_extents.x),
                    rng_.randf_range(-emission_box_extents.y, emission_box_extents.y)};
    }
    return {};
}

void CPUParticles::spawn(Particle& p, double already) {
    const double angle = direction.angle() + deg2rad(spread) * rng_.randf_range(-1, 1);
    const double speed = initial_velocity * (1 - clamp(initial_velocity_random, 0, 1) * rng_.randf());
    p.velocity = Vector2::from_angle(angle) * speed;
    p.position = emission_point();
    if (!local_coords) {
        const Transform2D g = get_global_transform();
        p.position = g.xform(p.position);
        p.velocity = p.velocity.rotated(g.get_rotation());
    }
    p.age = 0;
    p.alive = true;
    advance(p, already, gravity, damping);
}

void CPUParticles::advance(Particle& p, double dt, Vector2 g, double damp) {
    p.velocity += g * dt;
    if (damp > 0) {
        const double speed = p.velocity.length();
        // move_toward() stops at zero, so strong damping halts a particle instead of reversing it.
        p.velocity = p.velocity.normalized() * move_toward(speed, 0, damp * dt);
    }
    p.position += p.velocity * dt;
    p.age += dt;
}

void CPUParticles::_process(double delta) {
    if (delta > 0) {
        // This runs before emission because spawn() already gives newcomers their share of the
        // frame; the other way round they would move twice.
        for (Particle& p : particles_) {
            if (!p.alive) continue;
            advance(p, delta, gravity, damping);
            if (p.age >= lifetime_ - TIME_EPSILON) p.alive = false;
        }
        if (emitting_ && !cycle_done_) {
            // A frame longer than a cycle emits one cycle's worth.
            double start = cycle_time_, end = start + std::min(delta, lifetime_);
            // One pass per cycle touched: with lifetime 1, a clock at 0.9 and delta 0.3, the first
            // pass covers 0.9 to 1 and the second 0 to 0.2. The window excludes its end, so a
            // start on the boundary is not spawned twice.
            while (true) {
                const double stop = std::min(end, lifetime_);
                for (size_t i = 0; i < particles_.size(); ++i) {
                    const double s = spawn_time(int(i));
                    if (s >= start && s < stop) spawn(particles_[i], end - s);
                }
                if (end < lifetime_) {
                    cycle_time_ = end;
                    break;
                }
                cycle_time_ = 0;
                if (one_shot_) {
                    cycle_done_ = true;
                    break;
                }
                start = 0;
                end -= lifetime_;
            }
        }
        if (one_shot_ && cycle_done_ && emitting_ && get_alive_count() == 0) finish_one_shot();
    }
    Node2D::_process(delta);
}

void CPUParticles::finish_one_shot() {
    // Cleared before the signal so that a handler may start the next burst without having it
    // switched off again.
    emitting_ = false;
    signal_finished.emit();
}

void CPUParticles::_draw(Canvas& canvas) {
    // Drawing happens in the emitter's local space, so global positions go back through its
    // inverse transform.
    const Transform2D to_local = local_coords ? Transform2D() : get_global_transform().affine_inverse();
    const Vector2 size = texture ? texture->get_size() * scale_amount : Vector2(scale_amount, scale_amount);
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        const Rect2 dst(to_local.xform(p.position) - size / 2, size);
        const Color c = color_at(p.age / lifetime_);
        if (texture) canvas.draw_texture_rect_region(texture, dst, Rect2(), c);
        else canvas.draw_rect(dst, c);
    }
}

}  // namespace ff
