/*
 * Shakes its parent camera by writing one offset per frame, the sum of three shares and a fixed
 * lift. _process() refreshes the share of each kind that is running, so a kind that ends must
 * leave its share at zero. Trauma wears off inside noise_step(), the tweened shake ends on the
 * tween's signal, and the continuous one lasts until stop_screen_shake_II() turns it into a
 * tweened one.
 */
#include "game/Effects/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rng.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Tween.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(ScreenShake)

namespace {
// Noise seeds stay small so seed x 3 keeps the field's detail.
constexpr int64_t NOISE_SEED_MAX = 1000;
constexpr int NOISE_OCTAVES = 2;
constexpr double NOISE_PERIOD = 4;
}  // namespace

void ScreenShake::bind(ClassInfo& c) {
    using S = ScreenShake;
    c.property("trauma", &S::trauma);
    c.property("decay", &S::decay);
    c.property("trauma_power", &S::trauma_power);
    c.property("max_offset", &S::max_offset);
    c.property("max_roll", &S::max_roll);
    c.property("Camera_Offset", &S::Camera_Offset);
    c.property("Continuous_Shake", &S::Continuous_Shake);
    c.property("Continuous_Shake_Power", &S::Continuous_Shake_Power);
    c.property("is_Shaking_I", &S::is_Shaking_I);
    c.property("is_Shaking_II", &S::is_Shaking_II);
    c.property("Shake_Power", &S::Shake_Power);
    c.method("add_trauma", &S::add_trauma, CALL_SCRIPT);
    c.method("screen_shake", &S::screen_shake, CALL_SCRIPT);
    c.method("screen_shake_II", &S::screen_shake_II, CALL_SCRIPT);
    c.method("stop_screen_shake_II", &S::stop_screen_shake_II, CALL_SCRIPT);
}

ScreenShake* ScreenShake::build() {
    auto* shake = new ScreenShake();
    shake->set_name("ScreenShake");
    shake->add_new<Tween>("Tween");
    return shake;
}

void ScreenShake::_ready() {
    Node::_ready();
    // The parent has to be the camera; under any other node camera_ is null and the shake values
    // change without moving a view.
    camera_ = dynamic_cast<Camera2D*>(get_parent());
    tween_ = dynamic_cast<Tween*>(get_node_or_null("Tween"));
    if (tween_) tween_->signal_tween_all_completed.connect(this, &ScreenShake::on_shake_done);
    noise_.octaves = NOISE_OCTAVES;
    noise_.period = NOISE_PERIOD;
    noise_.set_seed(Rng::global().randi());
    // Starts at 1 because the seed, its double and its triple pick three noise columns; at 0 they
    // would be one, and roll and offset would move in step.
    noise_seed_ = double(Rng::global().randi_range(1, NOISE_SEED_MAX));
}

void ScreenShake::add_trauma(double amount) { trauma = std::clamp(trauma + amount, 0.0, 1.0); }

void ScreenShake::screen_shake(double shake_length, double shake_power) {
    // Written as a negated test so NaN is turned away too. A power of 0 leaves a running shake as
    // it is.
    if (!(shake_power > 0) || !tween_) return;
    // The newest shake replaces the running one, even a stronger one; an old interpolation left in
    // place would keep writing Shake_Power.
    tween_->stop_all();
    tween_->remove_all();
    tween_->interpolate_property(this, "Shake_Power", shake_power, 0.0, std::max(shake_length, 0.0),
                                 Tween::TRANS_SINE, Tween::EASE_OUT);
    tween_->start();
    Shake_Power = shake_power;
    is_Shaking_II = true;
}

void ScreenShake::screen_shake_II(double shake_power) {
    Continuous_Shake = true;
    Continuous_Shake_Power = shake_power;
}

void ScreenShake::stop_screen_shake_II() {
    // Without this test a repeated stop would start the fade again.
    if (!Continuous_Shake) return;
    Continuous_Shake = false;
    // _process() no longer refreshes this share, so the last random value would stay in the sum.
    Continuous_Offset = Vector2();
    screen_shake(CONTINUOUS_FADE, Continuous_Shake_Power);
}

void ScreenShake::on_shake_done() {
    is_Shaking_II = false;
    Camera_Offset = Vector2();
}

Vector2 ScreenShake::random_offset(double power) {
    Rng& rng = Rng::global();
    return {rng.randf_range(-power, power), rng.randf_range(-power, power)};
}

bool ScreenShake::player_is_drunk() const {
    const Node* drunk = camera_ ? camera_->get_node_or_null("Drunk_Effects") : nullptr;
    return drunk && drunk->get("is_Drunk").as_bool();
}

void ScreenShake::noise_step(double delta) {
    trauma = std::max(trauma - decay * delta, 0.0);
    // With trauma 0.5 and power 2 the amount is 0.25, so the offset reaches at most 25 by 12.5 px.
    // At a decay of 0.8 full trauma is gone in 1.25 seconds.
    const double amount = std::pow(trauma, trauma_power);
    const double t = double(noise_y++);
    if (camera_) camera_->set_rotation(max_roll * amount * noise_.get_noise_2d(noise_seed_, t));
    Noise_Offset = {max_offset.x * amount * noise_.get_noise_2d(2 * noise_seed_, t),
                    max_offset.y * amount * noise_.get_noise_2d(3 * noise_seed_, t)};
    is_Shaking_I = trauma > 0;
}

void ScreenShake::_process(double delta) {
    if (player_is_drunk()) return Node::_process(delta);
    // is_Shaking_I is still true when trauma was set to 0 from outside since the last step; one
    // more step then brings roll and noise offset back to zero.
    const bool noise_runs = trauma > 0 || is_Shaking_I;
    if (noise_runs) noise_step(delta);
    if (is_Shaking_II) Camera_Offset = random_offset(Shake_Power);
    if (Continuous_Shake) Continuous_Offset = random_offset(Continuous_Shake_Power);
    if ((noise_runs || is_Shaking_II || Continuous_Shake) && camera_)
        camera_->set_offset(Camera_Offset + Continuous_Offset + Noise_Offset + Vector2(0, VIEW_LIFT));
    Node::_process(delta);
}

}  // namespace ff::game
