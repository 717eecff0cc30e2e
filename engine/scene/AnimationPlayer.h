// AnimationPlayer: plays Animations on the nodes under its root node (the
// player's parent by default). It runs in game time: bullet time slows it,
// pause stops it as it stops any node.
//
// Method, sound and discrete value keys fire once each time the playhead
// passes them, in key order (reversed when playing backwards), however long
// the frame. Their calls may free the player or its targets, or play, stop or
// seek: the player checks after every call and keeps only ids.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"

#include <map>
#include <vector>

namespace ff {

class AnimationPlayer : public Node {
    FF_CLASS(AnimationPlayer, Node)
public:
    enum ProcessMode { ANIMATION_PROCESS_PHYSICS, ANIMATION_PROCESS_IDLE };

    static void bind(ClassInfo& c);

    AnimationPlayer() = default;
    explicit AnimationPlayer(String name) : Node(std::move(name)) {}

    // Refused (false, with a log line) when a method key names a method its
    // target cannot take from an animation, or arguments it cannot take.
    // Targets not found now are checked as each key fires.
    bool add_animation(const String& name, AnimationRef animation);
    void remove_animation(const String& name);
    bool has_animation(const String& name) const { return animations_.count(name) != 0; }
    AnimationRef get_animation(const String& name) const;
    std::vector<String> get_animation_list() const;  // sorted by name

    // An empty name plays the assigned animation. Playing the animation that
    // is playing goes on from where it is; one that ended starts again.
    // Switches are immediate: `custom_blend` is taken for callers' sake only.
    void play(const String& name = String(), double custom_blend = -1, double custom_speed = 1.0,
              bool from_end = false);
    void play_backwards(const String& name = String(), double custom_blend = -1);
    // reset: the next play starts from the start; otherwise it resumes.
    void stop(bool reset = true);
    // Plays when the current one ends (at once when nothing plays).
    void queue(const String& name);
    void clear_queue() { queue_.clear(); }
    std::vector<String> get_queue() const { return queue_; }
    // Moves the playhead without firing keys; update applies the values there.
    void seek(double seconds, bool update = false);
    // Plays `delta` seconds of animation time, as one frame does.
    void advance(double delta);

    bool is_playing() const { return playing_; }
    // The playing animation's name; empty when stopped.
    String get_current_animation() const { return playing_ ? assigned_ : String(); }
    // Empty stops; a name plays it.
    void set_current_animation(const String& name);
    const String& get_assigned_animation() const { return assigned_; }
    double get_current_animation_position() const { return position_; }
    double get_current_animation_length() const { return current_ ? current_->length : 0.0; }

    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s; }
    ProcessMode process_mode = ANIMATION_PROCESS_IDLE;
    String autoplay;          // played when the player is ready
    String root_node = "..";  // what track paths are relative to

    Signal<String> signal_animation_started;
    Signal<String> signal_animation_finished;
    Signal<String, String> signal_animation_changed;  // old, new: a queued one followed

protected:
    void _ready() override;
    void _process(double delta) override;
    void _physics_process(double delta) override;

private:
    struct Event {
        double time;
        int track;
        size_t key;
    };
    enum class Flow { GO, CHANGED, FREED };

    bool check_animation(const String& name, const Animation& anim) const;
    // Why a method track's keys cannot be called on its target; empty when
    // they can or the target is not there.
    String method_track_fault(const Animation& anim, int track) const;
    Node* track_target(const Animation& anim, int track) const;
    bool start(const String& name, double custom_speed, bool from_end);
    void skip_bad_method_tracks();
    // False once the player is freed; stops early when playback changes.
    bool step(double delta);
    Flow fire_window(const AnimationRef& anim, double from, double to, bool forward, bool inclusive, uint64_t serial);
    bool fire(const Animation& anim, const Event& e);
    bool set_value(const Animation& anim, int track, Node* target, const Variant& value);
    bool apply_values(const AnimationRef& anim, bool discrete_too);
    bool reached_end();
    void warn_once(const Animation& anim, int track, const String& text);

    std::map<String, AnimationRef> animations_;
    std::vector<String> queue_;
    AnimationRef current_;
    String assigned_;
    double position_ = 0;
    double custom_speed_ = 1.0;
    double speed_scale_ = 1.0;
    bool playing_ = false;
    bool fresh_ = false;      // keys at the start position fire on the next step
    uint64_t serial_ = 0;     // moves whenever playback is started, stopped or seeked
    std::vector<char> warned_;  // per track: already reported this playback
    std::vector<char> skip_;    // per track: method keys its target cannot take
};

// For coroutines: co_await animation_finished(*player).
inline SignalAwaiter<String> animation_finished(AnimationPlayer& player) {
    return ff::signal(player.signal_animation_finished);
}

}  // namespace ff
