/*
 * Keeps a list of interpolations and advances them each frame. The interpolate_* methods check
 * their target and values up front and append an Item; _process passes the items in order to
 * step_item, which works out a value and hands it to apply. Setters, called methods and signal
 * handlers may add or remove items, or free the tween itself, in the middle of this. So items are
 * reached by index, removals during a step only mark, and after outside code has run the tween's
 * own id is looked up before its members are touched again.
 */
#include "engine/scene/Tween.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(Tween)

namespace {

// A property typed NIL takes any value, and a FLOAT one also takes whatever is_num() accepts.
// Other types must match exactly.
bool fits(Variant::Type type, const Variant& v) {
    return type == Variant::NIL || v.type() == type || (type == Variant::FLOAT && v.is_num());
}

}  // namespace

void Tween::bind(ClassInfo& c) {
    // Stands for the last three parameters (trans, ease_type, delay), so scripts may leave them
    // off.
    const Array blend_defaults{int(TRANS_LINEAR), int(EASE_IN_OUT), 0.0};
    c.method("interpolate_property", &Tween::interpolate_property, CALL_SCRIPT, blend_defaults);
    c.method("interpolate_method", &Tween::interpolate_method, CALL_SCRIPT, blend_defaults);
    c.method("interpolate_callback", &Tween::interpolate_callback, CALL_SCRIPT, Array{Array()});
    c.method("start", &Tween::start, CALL_SCRIPT | CALL_ANIMATION);
    c.method("stop", &Tween::stop, CALL_SCRIPT, Array{String()});
    c.method("stop_all", &Tween::stop_all, CALL_SCRIPT | CALL_ANIMATION);
    c.method("resume_all", &Tween::resume_all, CALL_SCRIPT | CALL_ANIMATION);
    c.method("remove", &Tween::remove, CALL_SCRIPT, Array{String()});
    c.method("remove_all", &Tween::remove_all, CALL_SCRIPT | CALL_ANIMATION);
    c.method("reset_all", &Tween::reset_all, CALL_SCRIPT | CALL_ANIMATION);
    c.method("seek", &Tween::seek, CALL_SCRIPT);
    c.method("is_active", &Tween::is_active, CALL_SCRIPT);
    c.method("tell", &Tween::tell, CALL_SCRIPT);
    c.method("get_runtime", &Tween::get_runtime, CALL_SCRIPT);
    c.property("repeat", &Tween::is_repeat, &Tween::set_repeat);
    c.property("playback_speed", &Tween::get_speed_scale, &Tween::set_speed_scale);
    c.signal("tween_started", &Tween::signal_tween_started);
    c.signal("tween_step", &Tween::signal_tween_step);
    c.signal("tween_completed", &Tween::signal_tween_completed);
    c.signal("tween_all_completed", &Tween::signal_tween_all_completed);
}

// ---- adding ---------------------------------------------------------------

bool Tween::add(Item item, double duration, double delay) {
    // Written as !(x >= 0) because NaN fails every comparison; isfinite then stops infinity, which
    // would never end. Zero is allowed: the item goes to its final value on its first step past
    // the delay.
    if (!(duration >= 0) || !(delay >= 0) || !std::isfinite(duration) || !std::isfinite(delay)) {
        log_error(cat("补间 ", get_path(), ": ", item.key, " 的时长或延迟无效 (", duration, ", ", delay, "), 未加入"));
        return false;
    }
    item.duration = duration;
    item.delay = delay;
    items_.push_back(std::move(item));
    return true;
}

Tween::Item Tween::blend(Kind kind, Object* object, const String& key, const Variant& initial, const Variant& final_val,
                         TransitionType trans, EaseType ease_type) {
    Item it;
    it.kind = kind;
    // Held by id, not by pointer, so a target freed later is noticed by lookup. The callers have
    // already refused null.
    it.object = object->get_instance_id();
    it.key = key;
    it.initial = initial;
    it.final_val = final_val;
    it.trans = trans;
    it.ease = ease_type;
    return it;
}

bool Tween::interpolate_property(Object* object, const String& property, const Variant& initial,
                                 const Variant& final_val, double duration, TransitionType trans, EaseType ease_type,
                                 double delay) {
    const PropertyInfo* p = object ? object->get_class_info().find_property(property) : nullptr;
    if (!p) {
        log_error(cat("补间 ", get_path(), ": ", object ? object->get_class() : String("空对象"), " 没有属性 ",
                      property, ", 未加入"));
        return false;
    }
    if (p->read_only) {
        log_error(cat("补间 ", get_path(), ": 属性 ", property, " 是只读的, 未加入"));
        return false;
    }
    if (!fits(p->type, initial) || !fits(p->type, final_val)) {
        log_error(cat("补间 ", get_path(), ": 属性 ", property, " 应为 ", Variant::type_name(p->type), ", 收到 ",
                      initial.type_name(), " 和 ", final_val.type_name(), ", 未加入"));
        return false;
    }
    return add(blend(Kind::PROPERTY, object, property, initial, final_val, trans, ease_type), duration, delay);
}

// Why `method` cannot take `args` on `object`, for the refusal line; empty when it can.
String Tween::call_fault(const Object* object, const String& method, const Array& args) const {
    if (!object) return "空对象";
    const MethodInfo* m = object->get_class_info().find_method(method);
    if (!m || !(m->flags & CALL_SCRIPT)) return cat(object->get_class(), " 没有可调用的方法 ", method);
    String fault = m->argument_fault(args);
    return fault.empty() ? fault : cat(object->get_class(), ".", method, " ", fault);
}

bool Tween::interpolate_method(Object* object, const String& method, const Variant& initial, const Variant& final_val,
                               double duration, TransitionType trans, EaseType ease_type, double delay) {
    // Both ends are tried as the sole argument, so a bad type is refused here rather than in the
    // middle of the blend.
    String fault = call_fault(object, method, Array{initial});
    if (fault.empty()) fault = call_fault(object, method, Array{final_val});
    if (!fault.empty()) {
        log_error(cat("补间 ", get_path(), ": ", fault, ", 未加入"));
        return false;
    }
    return add(blend(Kind::METHOD, object, method, initial, final_val, trans, ease_type), duration, delay);
}

bool Tween::interpolate_callback(Object* object, double duration, const String& method, const Array& args) {
    if (String fault = call_fault(object, method, args); !fault.empty()) {
        log_error(cat("补间 ", get_path(), ": ", fault, ", 回调未加入"));
        return false;
    }
    Item it;
    it.kind = Kind::CALLBACK;
    it.object = object->get_instance_id();
    it.key = method;
    // A copy, so that changes the caller makes to its array later do not alter the call.
    it.args = args.duplicate();
    // A callback is an item of no length whose wait is its delay: 2 seconds gives delay 2,
    // duration 0, end 2. Stepping and get_runtime() then need no special timing for it.
    return add(std::move(it), 0, duration);
}

// ---- control ----------------------------------------------------------------

bool Tween::start() {
    // Only the tween's own switch. Elapsed times stay as they are, and items halted by stop() or
    // stop_all() stay halted until resume_all().
    active_ = true;
    return true;
}

bool Tween::matches(const Item& it, ObjectId object, const String& key) const {
    return !it.removed && it.object == object && (key.empty() || it.key == key);
}

void Tween::stop(Object* object, const String& key) {
    if (!object) return;
    for (Item& it : items_)
        if (matches(it, object->get_instance_id(), key)) it.active = false;
}

void Tween::stop_all() {
    active_ = false;
    for (Item& it : items_) it.active = false;
}

void Tween::resume_all() {
    active_ = true;
    for (Item& it : items_) it.active = true;
}

void Tween::remove(Object* object, const String& key) {
    if (!object) return;
    for (Item& it : items_)
        if (matches(it, object->get_instance_id(), key)) it.removed = true;
    // Called from a handler during a step, this erases nothing yet; the mark alone keeps the item
    // from running.
    compact();
}

void Tween::remove_all() {
    for (Item& it : items_) it.removed = true;
    compact();
}

// Erasing shifts the indices that _process and step_item are holding, so it waits while a step is
// under way. _process calls this again after its loop.
void Tween::compact() {
    if (stepping_ > 0) return;
    std::erase_if(items_, [](const Item& it) { return it.removed; });
}

void Tween::reset_all() {
    const size_t n = items_.size();
    // Items that a setter adds meanwhile are not visited. The second test is for removals: no step
    // is counted here, so a setter that removes items shrinks the list at once.
    for (size_t i = 0; i < n && i < items_.size(); ++i) {
        Item& it = items_[i];
        it.elapsed = 0;
        it.started = it.finished = false;
        // Callbacks have no value to put back. A false from apply means the tween is gone, so the
        // loop may not go on.
        if (it.kind != Kind::CALLBACK && !it.removed && !apply(i, it.initial)) return;
    }
}

void Tween::seek(double time) {
    if (!std::isfinite(time)) return;
    const size_t n = items_.size();
    for (size_t i = 0; i < n && i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.removed) continue;
        const double end = it.delay + it.duration;
        it.elapsed = std::clamp(time, 0.0, end);
        // With delay 1 and duration 2 the end is 3: seek(5) stops at 3 and finishes, seek(2) is
        // halfway. The test for > 0 keeps an item that ends at 0 unfinished on seek(0), so it can
        // still run.
        it.finished = it.elapsed >= end - TIME_EPSILON && it.elapsed > 0;
        // Before its delay is over an item writes nothing. A callback just has its clock moved;
        // sought to its end, it counts as finished and will not be called by later steps.
        if (it.elapsed < it.delay || it.kind == Kind::CALLBACK) continue;
        if (!apply(i, it.finished ? it.final_val : value_of(it))) return;
    }
}

double Tween::tell() const {
    double t = 0;
    for (const Item& it : items_)
        if (!it.removed) t = std::max(t, it.elapsed);
    return t;
}

double Tween::get_runtime() const {
    double t = 0;
    for (const Item& it : items_)
        if (!it.removed) t = std::max(t, it.delay + it.duration);
    return t;
}

// ---- per frame --------------------------------------------------------------

Variant Tween::value_of(const Item& it) const {
    // Values that cannot blend hold the initial one; the switch to final_val is made by the
    // callers once the item is finished.
    if (!is_interpolable(it.initial, it.final_val)) return it.initial;
    // A zero duration would divide by zero, so it counts as complete.
    const double t = it.duration > 0 ? (it.elapsed - it.delay) / it.duration : 1.0;
    return interpolate(it.initial, it.final_val, ease(t, it.trans, it.ease));
}

bool Tween::apply(size_t index, const Variant& value) {
    const ObjectId self = get_instance_id();
    const Item& it = items_[index];
    Object* obj = object_from_id(it.object);
    // A freed target is no failure here; false is kept for the death of the tween.
    if (!obj) return true;
    // Copied because the setter or method may change items_ or free the tween, leaving the
    // reference dangling.
    const String key = it.key;
    if (it.kind == Kind::PROPERTY)
        obj->set(key, value);
    else
        obj->call(key, Array{value});
    return object_from_id(self) != nullptr;
}

bool Tween::all_finished() const {
    // True for an empty list as well, so a tween started with no items announces completion once
    // and turns inactive.
    return std::all_of(items_.begin(), items_.end(), [](const Item& it) { return it.removed || it.finished; });
}

void Tween::_process(double delta) {
    if (active_) {
        const ObjectId self = get_instance_id();
        // Rewinding waits for the frame after the finish, so the final values stand until then.
        // Initial values are not written here; the steps bring the targets back.
        if (repeat_ && !items_.empty() && all_finished())
            for (Item& it : items_) it.elapsed = 0, it.started = it.finished = false;
        ++stepping_;
        // Fixed before the loop: items added by handlers get their first step next frame.
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (!step_item(i, delta * speed_scale_)) return;  // freed: touch nothing
        --stepping_;
        if (!repeat_)
            for (Item& it : items_)
                if (it.finished) it.removed = true;
        compact();
        // active_ is tested again because a handler may have called stop_all(). It is cleared
        // before the signal, so a handler's start() lasts.
        if (active_ && all_finished()) {
            // Nothing left to repeat: ending once beats announcing it every frame.
            if (!repeat_ || items_.empty()) active_ = false;
            signal_tween_all_completed.emit();
            if (!object_from_id(self)) return;
        }
    }
    Node::_process(delta);
}

bool Tween::step_item(size_t index, double delta) {
    const ObjectId self = get_instance_id();
    Item* it = &items_[index];
    if (it->removed || it->finished || !it->active) return true;
    if (!object_from_id(it->object)) {
        it->removed = true;
        return true;
    }
    it->elapsed += delta;
    if (it->elapsed < it->delay - TIME_EPSILON) return true;
    // Copies, since a handler that adds items can move the whole vector and leave `it` dangling.
    const ObjectId object = it->object;
    const String key = it->key;
    if (!it->started) {
        it->started = true;
        signal_tween_started.emit(object, key);
        if (!object_from_id(self)) return false;
        it = &items_[index];  // a handler may have added more
        if (it->removed || !object_from_id(object)) return true;
    }
    const double end = it->delay + it->duration;
    const bool finishing = it->elapsed >= end - TIME_EPSILON;
    if (finishing) {
        // Cuts off the overshoot: with an end of 1.5, a frame that reaches 1.52 reports 1.5 and
        // writes final_val itself, not an eased result that may be off by rounding.
        it->elapsed = end;
        // Set before any setter or later signal runs, so a reset_all() from one of them is not
        // undone.
        it->finished = true;
    }
    if (it->kind == Kind::CALLBACK) {
        if (finishing) {
            const Array args = it->args;
            object_from_id(object)->call(key, args);
        }
    } else {
        const Variant value = finishing ? it->final_val : value_of(*it);
        const double elapsed = it->elapsed;
        if (!apply(index, value)) return false;
        signal_tween_step.emit(object, key, elapsed, value);
    }
    if (!object_from_id(self)) return false;
    if (finishing) signal_tween_completed.emit(object, key);
    return object_from_id(self) != nullptr;
}

}  // namespace ff
