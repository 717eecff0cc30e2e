/*
 * Plays a named animation from a set of frames: _process() turns elapsed time into step() calls,
 * step() moves frame_ and emits the signals, and _draw() paints the frame it names. The frames
 * must be set before a new animation is chosen, since set_animation() refuses a name they lack.
 * elapsed_ holds the time spent on the current frame.
 */
#include "engine/render/AnimatedSprite.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace ff {


FF_IMPLEMENT_CLASS(AnimatedSprite)

void AnimatedSprite::bind(ClassInfo& c) {
    c.property("animation", &AnimatedSprite::get_animation, &AnimatedSprite::set_animation);
    c.property("frame", &AnimatedSprite::get_frame, &AnimatedSprite::set_frame);
    c.property("playing", &AnimatedSprite::is_playing, &AnimatedSprite::set_playing);
    c.property("speed_scale", &AnimatedSprite::get_speed_scale, &AnimatedSprite::set_speed_scale);
    c.property("offset", &AnimatedSprite::get_offset, &AnimatedSprite::set_offset);
    c.property("centered", &AnimatedSprite::is_centered, &AnimatedSprite::set_centered);
    c.property("flip_h", &AnimatedSprite::is_flipped_h, &AnimatedSprite::set_flip_h);
    c.property("flip_v", &AnimatedSprite::is_flipped_v, &AnimatedSprite::set_flip_v);
    c.method("play", &AnimatedSprite::play, CALL_SCRIPT | CALL_ANIMATION, Array{String(), false});
    c.method("stop", &AnimatedSprite::stop, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_playing", &AnimatedSprite::is_playing, CALL_SCRIPT);
    c.method("set_frame", &AnimatedSprite::set_frame, CALL_SCRIPT | CALL_ANIMATION);
    c.signal("frame_changed", &AnimatedSprite::signal_frame_changed);
    c.signal("animation_finished", &AnimatedSprite::signal_animation_finished);
}

void AnimatedSprite::set_sprite_frames(SpriteFramesRef f) {
    frames_ = std::move(f);
    elapsed_ = 0;
    const int n = frame_count();
    // Clamped without a signal: frame 5 becomes 2 when the animation has three frames, and 0 when
    // it has none.
    if (frame_ >= n) frame_ = n > 0 ? n - 1 : 0;
}

int AnimatedSprite::frame_count() const { return frames_ ? frames_->get_frame_count(animation_) : 0; }

void AnimatedSprite::set_animation(const String& anim) {
    if (anim == animation_) return;
    if (!frames_ || !frames_->has_animation(anim)) {
        log_warning(cat("动画不存在: ", get_name(), " 的 ", anim));
        return;
    }
    animation_ = anim;
    elapsed_ = 0;
    set_frame(0);
}

void AnimatedSprite::set_frame(int f) {
    const int n = frame_count();
    // With no frames the upper bound is left off, so an index set early is kept until
    // set_sprite_frames() clamps it.
    f = f < 0 ? 0 : (n > 0 && f >= n ? n - 1 : f);
    elapsed_ = 0;
    if (f == frame_) return;
    frame_ = f;
    signal_frame_changed.emit();
}

void AnimatedSprite::play(const String& anim, bool backwards) {
    if (!anim.empty()) set_animation(anim);
    const int n = frame_count();
    if (n == 0) {
        log_warning(cat("动画没有帧: ", get_name(), " 的 ", animation_));
        return;
    }
    const bool at_end = backwards ? frame_ <= 0 : frame_ >= n - 1;
    const bool from_start = !anim.empty() && frame_ == 0;
    // Rewinds in two cases: a stopped, non-looping animation already at its end, and a backward
    // play by name from frame 0, which begins at the last frame. One stopped midway, say at frame
    // 2 of 6, goes on from there.
    if ((!playing_ && at_end && !frames_->get_animation_loop(animation_)) || (backwards && from_start))
        set_frame(backwards ? n - 1 : 0);
    backwards_ = backwards;
    playing_ = true;
}

void AnimatedSprite::_process(double delta) {
    // Held still (speed 0), no time builds up to be made up later.
    if (playing_ && frames_ && frames_->get_animation_speed(animation_) * speed_scale_ > 0) {
        elapsed_ += delta;
        // Handlers of the signals may stop, switch or restart the animation.
        while (playing_) {
            const double fps = frames_->get_animation_speed(animation_) * speed_scale_;
            // At 10 fps a delta of 0.25 takes two steps and leaves 0.05 for the next call.
            // TIME_EPSILON lets a sum that rounding left just short of 0.1 still count.
            if (fps <= 0 || frame_count() == 0 || elapsed_ + TIME_EPSILON < 1.0 / fps) break;
            elapsed_ -= 1.0 / fps;
            step();
        }
    }
    Node2D::_process(delta);
}

// Past the end a loop wraps and plays on, while other animations stop on their last frame. Both
// emit animation_finished, so a loop emits it at each wrap.
void AnimatedSprite::step() {
    const int n = frame_count();
    const bool at_end = backwards_ ? frame_ <= 0 : frame_ >= n - 1;
    if (!at_end) {
        frame_ += backwards_ ? -1 : 1;
        signal_frame_changed.emit();
        return;
    }
    if (frames_->get_animation_loop(animation_)) {
        frame_ = backwards_ ? n - 1 : 0;
        if (n > 1) signal_frame_changed.emit();
    } else {
        // Cleared before the signal, so a handler that calls play() finds the animation stopped
        // and can restart it.
        playing_ = false;
        elapsed_ = 0;
    }
    signal_animation_finished.emit();
}

void AnimatedSprite::_draw(Canvas& canvas) {
    if (!frames_) return;
    const SpriteFrame* f = frames_->get_frame(animation_, frame_);
    if (!f || !f->texture) return;
    Rect2 src = f->region;
    // A region without area stands for the whole texture.
    if (src.size.x <= 0 || src.size.y <= 0) src = Rect2({0, 0}, f->texture->get_size());
    const Rect2 dst(centered_ ? offset_ - src.size / 2 : offset_, src.size);
    canvas.draw_texture_rect_region(f->texture, dst, src, Color(), flip_h_, flip_v_);
}

}  // namespace ff
