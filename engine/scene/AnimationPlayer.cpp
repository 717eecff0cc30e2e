/*
 * Moves a playhead through an animation, fires the keys it passes and sets blended values on the
 * target nodes. The frame callbacks and advance() lead into step(), which runs fire_window() for
 * each stretch of a lap, then apply_values(), and reached_end() when the animation is over. Keys,
 * setters and slots can run code that restarts or frees the player. Therefore serial_ is raised
 * when playback changes, so that step() can notice and leave, and a false result from these
 * methods means the player is gone and no member may be touched.
 */
#include "engine/scene/AnimationPlayer.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/SoundEvents.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(AnimationPlayer)

namespace {

// Why `key` cannot be called on a `cls`; empty when it can.
String method_key_fault(const ClassInfo& cls, const Animation::MethodKey& key) {
    const MethodInfo* m = cls.find_method(key.method);
    if (!m) return cat(cls.name(), " 没有方法 ", key.method);
    // A method has to opt in with CALL_ANIMATION; being callable from scripts is not enough.
    if (!(m->flags & CALL_ANIMATION)) return cat(cls.name(), ".", key.method, " 不允许由动画调用");
    if (String fault = m->argument_fault(key.args); !fault.empty()) return cat(cls.name(), ".", key.method, " ", fault);
    return {};
}

// Divides the work: tracks that pass here act once per key through fire(), while continuous value
// tracks are set on each step by apply_values().
bool fires_on_pass(const Animation::Track& t) {
    return t.type != Animation::TYPE_VALUE || t.update == Animation::UPDATE_DISCRETE;
}

}  // namespace

void AnimationPlayer::bind(ClassInfo& c) {
    // Method keys may call what is bound with KEYED. advance() is bound for scripts alone, so a
    // key naming it is refused. The default arrays fill the last parameters: the single false of
    // seek is its `update`.
    constexpr uint32_t KEYED = CALL_SCRIPT | CALL_ANIMATION;
    c.method("play", &AnimationPlayer::play, KEYED, Array{String(), -1.0, 1.0, false});
    c.method("play_backwards", &AnimationPlayer::play_backwards, KEYED, Array{String(), -1.0});
    c.method("stop", &AnimationPlayer::stop, KEYED, Array{true});
    c.method("queue", &AnimationPlayer::queue, KEYED);
    c.method("clear_queue", &AnimationPlayer::clear_queue, KEYED);
    c.method("seek", &AnimationPlayer::seek, KEYED, Array{false});
    c.method("advance", &AnimationPlayer::advance, CALL_SCRIPT);
    c.method("is_playing", &AnimationPlayer::is_playing, CALL_SCRIPT);
    c.method("has_animation", &AnimationPlayer::has_animation, CALL_SCRIPT);
    c.method("get_assigned_animation", &AnimationPlayer::get_assigned_animation, CALL_SCRIPT);
    c.method("get_current_animation_position", &AnimationPlayer::get_current_animation_position, CALL_SCRIPT);
    c.method("get_current_animation_length", &AnimationPlayer::get_current_animation_length, CALL_SCRIPT);
    c.property("current_animation", &AnimationPlayer::get_current_animation, &AnimationPlayer::set_current_animation);
    c.property("playback_speed", &AnimationPlayer::get_speed_scale, &AnimationPlayer::set_speed_scale);
    c.property("autoplay", &AnimationPlayer::autoplay);
    c.property("root_node", &AnimationPlayer::root_node);
    c.signal("animation_started", &AnimationPlayer::signal_animation_started);
    c.signal("animation_finished", &AnimationPlayer::signal_animation_finished);
    c.signal("animation_changed", &AnimationPlayer::signal_animation_changed);
}

// ---- the library ------------------------------------------------------------

bool AnimationPlayer::add_animation(const String& name, AnimationRef animation) {
    if (name.empty() || !animation) {
        log_error(cat("动画播放器 ", get_path(), ": 动画 \"", name, "\" 为空或没有名字, 未加入"));
        return false;
    }
    if (!check_animation(name, *animation)) return false;
    // Replacing a name does not disturb an animation that is playing: current_ holds the old one
    // until the next start.
    animations_[name] = std::move(animation);
    return true;
}

bool AnimationPlayer::check_animation(const String& name, const Animation& anim) const {
    for (int i = 0; i < anim.get_track_count(); ++i) {
        const String fault = method_track_fault(anim, i);
        if (fault.empty()) continue;
        log_error(cat("动画播放器 ", get_path(), ": 动画 ", name, " 被拒绝, 轨道 ", anim.get_track(i).path, ": ", fault));
        return false;
    }
    return true;
}

String AnimationPlayer::method_track_fault(const Animation& anim, int track) const {
    const Animation::Track& t = anim.get_track(track);
    // A target not there yet is checked against what is there when it plays.
    const Node* target = t.type == Animation::TYPE_METHOD ? track_target(anim, track) : nullptr;
    if (!target) return {};
    for (const Animation::MethodKey& k : t.methods) {
        String fault = method_key_fault(target->get_class_info(), k);
        if (!fault.empty()) return cat(k.time, " 秒的关键帧: ", fault);
    }
    return {};
}

void AnimationPlayer::remove_animation(const String& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    // stop(true) empties the whole queue; for an animation that is not assigned, only the queue
    // entries with its name go. Clearing assigned_ keeps play("") from asking for a name that no
    // longer exists.
    if (assigned_ == name) {
        stop(true);
        assigned_.clear();
    }
    std::erase(queue_, name);
    animations_.erase(it);
}

AnimationRef AnimationPlayer::get_animation(const String& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

std::vector<String> AnimationPlayer::get_animation_list() const {
    std::vector<String> names;
    for (const auto& [name, anim] : animations_) names.push_back(name);
    return names;
}

// Resolved anew at each use, because nodes may come and go between frames. An empty track path
// means the root node itself.
Node* AnimationPlayer::track_target(const Animation& anim, int track) const {
    Node* root = get_node_or_null(root_node);
    if (!root) return nullptr;
    const String& path = anim.get_track(track).path;
    return path.empty() ? root : root->get_node_or_null(path);
}

// ---- playback control ---------------------------------------------------------

void AnimationPlayer::play(const String& name, double custom_blend, double custom_speed, bool from_end) {
    (void)custom_blend;
    // A copy, since `name` may refer to assigned_ or an entry of queue_, which the next steps
    // change. The queue is emptied even if the name turns out to be unknown; start() then leaves
    // the current playback as it was.
    const String wanted = name.empty() ? assigned_ : name;
    queue_.clear();
    start(wanted, custom_speed, from_end);
}

void AnimationPlayer::play_backwards(const String& name, double custom_blend) { play(name, custom_blend, -1.0, true); }

// True means that the animation is playing, not that the player still exists: a slot of
// animation_started may have freed it, so reached_end() looks the player up again afterwards.
bool AnimationPlayer::start(const String& name, double custom_speed, bool from_end) {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        log_error(cat("动画播放器 ", get_path(), " 没有动画 \"", name, "\", 无法播放"));
        return false;
    }
    const AnimationRef& anim = it->second;
    const double len = anim->length;
    custom_speed_ = custom_speed;
    if (playing_ && current_ == anim) {
        // The same animation goes on, only its direction and speed change,
        // unless it sits at the end it is heading for.
        if (!(from_end && position_ <= 0) && !(!from_end && position_ >= len)) return true;
    }
    // Picks up after stop(false) or a finished run. With length 2, a stop at 0.5 goes on from 0.5,
    // but at 2 a forward play begins again at 0, while a backward one leaves from 2 without firing
    // the keys at 2 again.
    const bool resume = !playing_ && current_ == anim && (from_end ? position_ > 0 : position_ < len);
    current_ = anim;
    assigned_ = name;
    if (!resume) {
        position_ = from_end ? len : 0.0;
        fresh_ = true;
    }
    playing_ = true;
    // Raised before the signal, so a step() further up the call chain sees the change and leaves
    // position_ alone.
    ++serial_;
    warned_.assign(size_t(anim->get_track_count()), 0);
    skip_bad_method_tracks();
    signal_animation_started.emit(name);
    return true;
}

// add_animation() lets a method track pass while its target is missing, and the target may have
// changed since, so each start checks again. A faulty track is marked in skip_ and the other
// tracks still play.
void AnimationPlayer::skip_bad_method_tracks() {
    skip_.assign(size_t(current_->get_track_count()), 0);
    for (int i = 0; i < current_->get_track_count(); ++i) {
        const String fault = method_track_fault(*current_, i);
        if (fault.empty()) continue;
        log_error(cat("动画播放器 ", get_path(), ": 动画 ", assigned_, " 轨道 ", current_->get_track(i).path,
                      " 的关键帧被跳过, ", fault));
        skip_[size_t(i)] = 1;
    }
}

void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    queue_.clear();
    ++serial_;
    // Without reset, current_ and position_ stay, so the next play() can resume. assigned_ stays
    // in both cases, which lets play("") and seek() find the animation again.
    if (reset) {
        current_.reset();
        position_ = 0;
        custom_speed_ = 1.0;
    }
}

void AnimationPlayer::queue(const String& name) {
    // With nothing playing, no end would come to start a queued entry, so it plays at once.
    if (!playing_)
        play(name);
    else
        queue_.push_back(name);
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!current_) current_ = get_animation(assigned_);
    if (!current_) {
        log_error(cat("动画播放器 ", get_path(), " 没有当前动画, 无法跳转"));
        return;
    }
    if (!std::isfinite(seconds)) seconds = 0;
    // Clamping keeps the playhead on the animation: 5 on a length of 2 becomes 2. std::max guards
    // the clamp against a negative length, which would put its upper bound below the lower one.
    position_ = std::clamp(seconds, 0.0, std::max(0.0, current_->length));
    // The next step leaves out a key exactly at the new position. Method and sound keys are not
    // fired by a seek; with `update`, value tracks are set, discrete ones included.
    fresh_ = false;
    ++serial_;
    if (warned_.size() != size_t(current_->get_track_count())) warned_.assign(size_t(current_->get_track_count()), 0);
    if (update) apply_values(current_, true);
}

void AnimationPlayer::set_current_animation(const String& name) {
    if (name.empty())
        stop();
    else
        play(name);
}

// ---- per frame --------------------------------------------------------------

void AnimationPlayer::_ready() {
    Node::_ready();
    // The test is needed because play("") means the assigned animation, not none.
    if (!autoplay.empty()) play(autoplay);
}

void AnimationPlayer::_process(double delta) {
    // Only the callback that matches process_mode moves the playhead. After a false from step()
    // the player no longer exists, so the base call must be left out.
    if (process_mode == ANIMATION_PROCESS_IDLE && !step(delta)) return;
    Node::_process(delta);
}

void AnimationPlayer::_physics_process(double delta) {
    if (process_mode == ANIMATION_PROCESS_PHYSICS && !step(delta)) return;
    Node::_physics_process(delta);
}

void AnimationPlayer::advance(double delta) { step(delta); }

bool AnimationPlayer::step(double delta) {
    if (!playing_ || !current_) return true;
    const AnimationRef anim = current_;  // kept if a key removes it
    const uint64_t serial = serial_;
    const double len = std::max(0.0, anim->length);
    // A loop of almost no length would never use up `remaining` and would wrap forever, so it is
    // played as one that ends.
    const bool loops = anim->loop && len > TIME_EPSILON;
    const double speed = speed_scale_ * custom_speed_;
    const bool forward = speed >= 0;
    double remaining = std::fabs(delta * speed);
    // An infinite or NaN distance would keep the lap loop from ending, so the playhead stays put
    // instead.
    if (!std::isfinite(remaining)) remaining = 0;
    double from = position_;
    bool inclusive = fresh_;
    fresh_ = false;
    bool ended = false;
    for (;;) {
        double to = forward ? from + remaining : from - remaining;
        bool wrap = false;
        if (forward ? to >= len - TIME_EPSILON : to <= TIME_EPSILON) {
            // What goes past the end is carried into the next lap. With a looping length of 1,
            // moving 0.3 from 0.9 fires the keys up to 1, leaves 0.2, then fires those from 0 to
            // 0.2.
            remaining = std::max(0.0, forward ? to - len : -to);
            to = forward ? len : 0.0;
            wrap = loops;
            ended = !loops;
        }
        // Set before the keys fire, so that a key that seeks has the last word; on CHANGED the
        // loop leaves without writing position_ again.
        position_ = to;
        const Flow flow = fire_window(anim, from, to, forward, inclusive, serial);
        if (flow == Flow::FREED) return false;
        if (flow == Flow::CHANGED) return true;
        if (!wrap) break;
        // A new lap: its keys at the start fire too.
        from = forward ? 0.0 : len;
        position_ = from;
        inclusive = true;
    }
    // Continuous values are set once, at the final position, however many laps went by. Discrete
    // ones already fired in the windows.
    if (!apply_values(anim, false)) return false;
    // A setter may have started or stopped playback; then the end reached above no longer concerns
    // the current state.
    if (serial_ != serial || !ended) return true;
    return reached_end();
}

AnimationPlayer::Flow AnimationPlayer::fire_window(const AnimationRef& anim, double from, double to, bool forward,
                                                   bool inclusive, uint64_t serial) {
    // Forward (from, to], backward [to, from); a fresh start takes `from` too.
    const double lo = forward ? (inclusive ? from - TIME_EPSILON : from + TIME_EPSILON) : to - TIME_EPSILON;
    const double hi = forward ? to + TIME_EPSILON : (inclusive ? from + TIME_EPSILON : from - TIME_EPSILON);
    const bool lo_closed = !forward || inclusive;
    const bool hi_closed = forward || inclusive;
    // The keys are gathered before one is fired, since a call may alter the tracks being walked.
    std::vector<Event> events;
    for (int i = 0; i < anim->get_track_count(); ++i) {
        const Animation::Track& t = anim->get_track(i);
        if (!fires_on_pass(t) || (size_t(i) < skip_.size() && skip_[size_t(i)])) continue;
        for (size_t k = 0; k < t.key_count(); ++k) {
            const double kt = t.key_time(k);
            if ((lo_closed ? kt >= lo : kt > lo) && (hi_closed ? kt <= hi : kt < hi)) events.push_back({kt, i, k});
        }
    }
    if (events.empty()) return Flow::GO;
    // The stable sort keeps track order among keys of equal time; played backward, the reversal
    // turns that order round as well.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    if (!forward) std::reverse(events.begin(), events.end());
    for (const Event& e : events) {
        if (!fire(*anim, e)) return Flow::FREED;
        if (serial_ != serial) return Flow::CHANGED;
    }
    return Flow::GO;
}

// False when the player was freed by what the key did.
bool AnimationPlayer::fire(const Animation& anim, const Event& e) {
    const ObjectId self = get_instance_id();
    // Events hold indices, and an earlier key of the same window may have changed the animation,
    // so they are checked again.
    if (e.track >= anim.get_track_count() || e.key >= anim.get_track(e.track).key_count()) return true;
    Node* target = track_target(anim, e.track);
    if (!target) {
        warn_once(anim, e.track, "的节点不存在, 关键帧被跳过");
        return true;
    }
    const Animation::Track& t = anim.get_track(e.track);
    switch (t.type) {
        case Animation::TYPE_METHOD: {
            // Copies: the call may change the animation it came from.
            const String method = t.methods[e.key].method;
            const Array args = t.methods[e.key].args;
            target->call(method, args, CALL_ANIMATION);
            break;
        }
        case Animation::TYPE_SOUND: post_sound_event(t.sounds[e.key].event_id, target); break;
        case Animation::TYPE_VALUE: {
            const Variant value = t.values[e.key].value;
            return set_value(anim, e.track, target, value);
        }
    }
    // Looks the player up by the id saved at the top, because after the call `this` may already be
    // gone.
    return object_from_id(self) != nullptr;
}

bool AnimationPlayer::set_value(const Animation& anim, int track, Node* target, const Variant& value) {
    const ObjectId self = get_instance_id();
    // Copied, because the setter may change the animation that holds the name, and the warnings
    // below still use it.
    const String property = anim.get_track(track).property;
    const PropertyInfo* p = target->get_class_info().find_property(property);
    if (!p) {
        warn_once(anim, track, cat("的 ", target->get_class(), " 没有属性 ", property, ", 轨道被跳过"));
        return true;
    }
    // Setters may emit signals whose slots free anything, the player too.
    if (!p->set(target, value) && object_from_id(self)) {
        if (p->read_only)
            warn_once(anim, track, cat("的属性 ", property, " 是只读的, 轨道被跳过"));
        else
            warn_once(anim, track, cat("的属性 ", property, " 应为 ", Variant::type_name(p->type), ", 关键帧给了 ",
                                 value.type_name()));
    }
    return object_from_id(self) != nullptr;
}

bool AnimationPlayer::apply_values(const AnimationRef& anim, bool discrete_too) {
    for (int i = 0; i < anim->get_track_count(); ++i) {
        const Animation::Track& t = anim->get_track(i);
        if (t.type != Animation::TYPE_VALUE || (!discrete_too && t.update == Animation::UPDATE_DISCRETE)) continue;
        const Variant value = anim->value_at(i, position_);
        // Nil comes from a track without keys; its property is left as it is.
        if (value.is_nil()) continue;
        Node* target = track_target(*anim, i);
        if (!target) {
            warn_once(*anim, i, "的节点不存在, 轨道被跳过");
            continue;
        }
        if (!set_value(*anim, i, target, value)) return false;
    }
    return true;
}

void AnimationPlayer::warn_once(const Animation& anim, int track, const String& text) {
    // A track gets one warning per start, since start() clears the flags. An index beyond warned_
    // has no flag and is logged each time.
    if (size_t(track) < warned_.size()) {
        if (warned_[size_t(track)]) return;
        warned_[size_t(track)] = 1;
    }
    log_warning(cat("动画播放器 ", get_path(), ": 动画 ", assigned_, " 轨道 ", anim.get_track(track).path, " ", text));
}

bool AnimationPlayer::reached_end() {
    const ObjectId self = get_instance_id();
    // Kept because start() overwrites assigned_, and the signals below report the animation that
    // ended.
    const String old = assigned_;
    while (!queue_.empty()) {
        const String next = queue_.front();
        queue_.erase(queue_.begin());
        // Queued animations run forward at speed 1, whatever the last one used. They begin on the
        // next step; time left over from this one is not passed on. A name that cannot be started
        // is dropped and the next is tried.
        const bool started = start(next, 1.0, false);
        if (!object_from_id(self)) return false;
        if (!started) continue;
        signal_animation_changed.emit(old, next);
        return object_from_id(self) != nullptr;
    }
    // Cleared before the signal, so a slot that calls play() for the same animation gets a real
    // start, and one that calls queue() plays at once.
    playing_ = false;
    signal_animation_finished.emit(old);
    return object_from_id(self) != nullptr;
}

}  // namespace ff
