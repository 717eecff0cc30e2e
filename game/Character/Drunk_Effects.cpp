/*
 * A strength between 0 and 1 sets two limits, one for blur and one for camera angle, and tweens
 * run between random targets inside them. The tween's completion signal moves the phases on: a
 * finished sway leads to another sway or to the return, and a finished return leads to rest.
 * Starting, reducing and stopping mostly change the numbers, and the tween already running plays
 * out before the next one reads them. The timer ends the drunkenness by calling stop_drunk.
 */
#include "game/Character/Drunk_Effects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Rng.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Drunk_Effects)

void Drunk_Effects::bind(ClassInfo& c) {
    using D = Drunk_Effects;
    c.property("Strength_Layers", &D::Strength_Layers);
    c.property("Drunk_Strength", &D::Drunk_Strength);
    c.property("is_Drunk", &D::is_Drunk);
    c.property("Blur_Value", &D::Blur_Value);
    c.property("Max_Camera_Rotate", &D::Max_Camera_Rotate);
    c.property("Blurry_Effects_Tex", &D::Blurry_Effects_Tex);
    c.method("start_drunk", &D::start_drunk, CALL_SCRIPT);
    c.method("stop_drunk", &D::stop_drunk, CALL_SCRIPT);
    c.method("reduce_drunk", &D::reduce_drunk, CALL_SCRIPT);
    c.method("get_drunk_time_left", &D::get_drunk_time_left, CALL_SCRIPT);
    c.method("set_blur", &D::set_blur, CALL_SCRIPT);
}

Drunk_Effects* Drunk_Effects::build() {
    auto* drunk = new Drunk_Effects();
    drunk->set_name("Drunk_Effects");
    drunk->add_new<Timer>("Timer", 1.0, true);
    drunk->add_new<Tween>("Tween");
    return drunk;
}

void Drunk_Effects::_ready() {
    Node::_ready();
    // The node has to hang directly under the camera. Under another parent camera_ is null and
    // tween_view moves the blur alone.
    camera_ = dynamic_cast<Camera2D*>(get_parent());
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    tween_ = dynamic_cast<Tween*>(get_node_or_null("Tween"));
    if (timer_) timer_->signal_timeout.connect(this, &Drunk_Effects::stop_drunk);
    if (tween_) tween_->signal_tween_all_completed.connect(this, &Drunk_Effects::on_tween_done);
}

CanvasItem* Drunk_Effects::blur_picture() const { return object_cast<CanvasItem>(Blurry_Effects_Tex); }

double Drunk_Effects::get_blur() const {
    const CanvasItem* picture = blur_picture();
    return picture ? picture->get_shader_param("blur_amount").as_float(0) : 0;
}

void Drunk_Effects::set_blur(double amount) {
    if (CanvasItem* picture = blur_picture()) picture->set_shader_param("blur_amount", amount);
}

void Drunk_Effects::recompute() {
    // A strength of 0.4 gives a blur of 1.2 and a swing of up to 4 degrees either way.
    Blur_Value = BLUR_PER_STRENGTH * Drunk_Strength;
    Max_Camera_Rotate = ROTATE_PER_STRENGTH * Drunk_Strength;
}

void Drunk_Effects::start_drunk(int strength, double time) {
    // Layers and strength are capped separately. Strength 2 from sober gives 2 layers and 0.4; a
    // further 4 gives 5 layers and 1.0, not 6 and 1.2.
    Strength_Layers = std::min(Strength_Layers + strength, MAX_LAYERS);
    Drunk_Strength = std::min(Drunk_Strength + STRENGTH_PER_LAYER * strength, 1.0);
    recompute();
    // Drinks add up: with 3 s left, a 5 s drink runs for 8 s. This reads is_Drunk, so it must come
    // before the flag is set below.
    if (timer_) timer_->start(is_Drunk ? timer_->get_time_left() + time : time);
    const bool was_drunk = is_Drunk;
    is_Drunk = true;
    // A return in progress hands over to the sway when it ends.
    if (!was_drunk && phase_ == Phase::REST) sway();
    if (CanvasItem* picture = blur_picture()) picture->show();
    log_info("开启醉酒效果");
    log_info(cat("当前醉酒层数", Strength_Layers));
}

void Drunk_Effects::reduce_drunk(int strength, double time) {
    if (!is_Drunk) return;
    // Reducing never sobers the camera up: at least 1 layer, 0.1 strength and 0.5 s remain, and
    // the end is left to stop_drunk.
    Strength_Layers = std::max(Strength_Layers - strength, 1);
    Drunk_Strength = std::max(Drunk_Strength - STRENGTH_PER_LAYER * strength, MIN_STRENGTH);
    if (timer_) timer_->start(std::max(timer_->get_time_left() - time, MIN_TIME_LEFT));
    recompute();
}

void Drunk_Effects::stop_drunk() {
    Drunk_Strength = 0;
    Strength_Layers = 0;
    Blur_Value = 0;
    Max_Camera_Rotate = 0;
    is_Drunk = false;
    // An early stop must also silence the timer, or it would call stop_drunk again later.
    if (timer_) timer_->stop();
    // A sway in progress is left to finish, and on_tween_done then starts the return. From rest no
    // tween would end, so the return starts here.
    if (phase_ == Phase::REST) return_to_sober();
    log_info("醉酒效果停止");
}

double Drunk_Effects::get_drunk_time_left() const { return timer_ && is_Drunk ? timer_->get_time_left() : 0; }

void Drunk_Effects::tween_view(double blur, double degrees, double seconds) {
    if (!tween_) return;
    // Old tweens go first, so that two of them never pull at the same blur or rotation.
    tween_->remove_all();
    tween_->interpolate_method(this, "set_blur", get_blur(), blur, seconds, Tween::TRANS_SINE,
                               Tween::EASE_IN_OUT);
    if (camera_)
        tween_->interpolate_property(camera_, "rotation", camera_->get_rotation(), deg2rad(degrees), seconds,
                                     Tween::TRANS_SINE, Tween::EASE_IN_OUT);
    tween_->start();
}

void Drunk_Effects::sway() {
    phase_ = Phase::SWAY;
    Rng& rng = Rng::global();
    // The jitter can exceed a weak blur: 0.6 - 0.8 would be -0.2, which is raised to 0.
    const double blur = std::max(Blur_Value + rng.randf_range(-BLUR_JITTER, BLUR_JITTER), 0.0);
    tween_view(blur, rng.randf_range(-Max_Camera_Rotate, Max_Camera_Rotate), SWAY_SECONDS);
}

void Drunk_Effects::return_to_sober() {
    phase_ = Phase::RETURN;
    tween_view(0, 0, RETURN_SECONDS);
}

void Drunk_Effects::on_tween_done() {
    // Tested before the phase, so a drink taken during the return leads straight back to swaying.
    if (is_Drunk) return sway();
    if (phase_ == Phase::SWAY) return return_to_sober();
    phase_ = Phase::REST;
    if (CanvasItem* picture = blur_picture()) picture->hide();
}

}  // namespace ff::game
