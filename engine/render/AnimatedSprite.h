// AnimatedSprite: plays the animations of a SpriteFrames in game time, at the
// animation's fps x speed_scale (bullet time slows it with the tree's scale).
// "animation_finished" comes once when a non-looping animation has shown its
// last frame for a frame's time (it then stops), and at each wrap of a
// looping one.
#pragma once

#include "engine/render/SpriteFrames.h"
#include "engine/scene/Node2D.h"

namespace ff {

class AnimatedSprite : public Node2D {
    FF_CLASS(AnimatedSprite, Node2D)
public:
    static void bind(ClassInfo& c);

    AnimatedSprite() = default;
    explicit AnimatedSprite(SpriteFramesRef frames) : frames_(std::move(frames)) {}

    const SpriteFramesRef& get_sprite_frames() const { return frames_; }
    void set_sprite_frames(SpriteFramesRef f);

    // An empty name plays the current animation. A non-looping one that has
    // ended starts again from its first frame (its last, backwards).
    void play(const String& anim = String(), bool backwards = false);
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    void set_playing(bool on) { on ? play() : stop(); }

    const String& get_animation() const { return animation_; }
    // Another animation starts at frame 0; unknown names are logged and ignored.
    void set_animation(const String& anim);
    int get_frame() const { return frame_; }
    void set_frame(int f);
    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s < 0 ? 0 : s; }

    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }
    bool is_centered() const { return centered_; }
    void set_centered(bool on) { centered_ = on; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool on) { flip_h_ = on; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool on) { flip_v_ = on; }

    Signal<> signal_frame_changed;
    Signal<> signal_animation_finished;

protected:
    void _process(double delta) override;
    void _draw(Canvas& canvas) override;

private:
    int frame_count() const;
    void step();

    SpriteFramesRef frames_;
    String animation_ = "default";
    Vector2 offset_;
    double speed_scale_ = 1.0;
    double elapsed_ = 0;  // on the current frame
    int frame_ = 0;
    bool playing_ = false;
    bool backwards_ = false;
    bool centered_ = true;
    bool flip_h_ = false, flip_v_ = false;
};

}  // namespace ff
