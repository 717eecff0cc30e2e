// Tween: blends object properties or method arguments from one value to
// another over game time (the scaled _process delta; paused with its node).
// Each interpolation ends exactly on its final value. Finished ones are
// dropped unless the tween repeats; one whose object was freed is dropped
// without a word, so it never holds back tween_all_completed.
#pragma once

#include "engine/scene/Easing.h"
#include "engine/scene/Node.h"

#include <vector>

namespace ff {

class Tween : public Node {
    FF_CLASS(Tween, Node)
public:
    using enum TransitionType;
    using enum EaseType;

    static void bind(ClassInfo& c);

    Tween() = default;
    explicit Tween(String name) : Node(std::move(name)) {}

    // Each refuses (false, with a log line) an object that is null, a name it
    // does not have (methods need CALL_SCRIPT), or a negative or NaN time.
    // Values that do not blend (bool, String, ...) switch at the end.
    bool interpolate_property(Object* object, const String& property, const Variant& initial, const Variant& final_val,
                              double duration, TransitionType trans = TRANS_LINEAR, EaseType ease_type = EASE_IN_OUT,
                              double delay = 0);
    // Calls method(value) every frame of the blend.
    bool interpolate_method(Object* object, const String& method, const Variant& initial, const Variant& final_val,
                            double duration, TransitionType trans = TRANS_LINEAR, EaseType ease_type = EASE_IN_OUT,
                            double delay = 0);
    // Calls method(args...) once, `duration` seconds after the start.
    bool interpolate_callback(Object* object, double duration, const String& method, const Array& args = Array());

    bool start();
    bool is_active() const { return active_; }
    // An empty key stands for every interpolation of the object.
    void stop(Object* object, const String& key = String());
    void stop_all();
    void resume_all();
    void remove(Object* object, const String& key = String());
    void remove_all();
    // Back to the start, initial values applied.
    void reset_all();
    // Every interpolation to `time` seconds after its start; no callback runs.
    void seek(double time);
    // Seconds the longest-running interpolation has run.
    double tell() const;
    // Seconds until the last interpolation ends (delay included).
    double get_runtime() const;

    void set_repeat(bool r) { repeat_ = r; }
    bool is_repeat() const { return repeat_; }
    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s; }

    Signal<ObjectId, String> signal_tween_started;
    Signal<ObjectId, String, double, Variant> signal_tween_step;  // object, key, elapsed, value
    Signal<ObjectId, String> signal_tween_completed;
    Signal<> signal_tween_all_completed;

protected:
    void _process(double delta) override;

private:
    enum class Kind { PROPERTY, METHOD, CALLBACK };
    struct Item {
        Kind kind = Kind::PROPERTY;
        ObjectId object;
        String key;  // the property or method
        Variant initial, final_val;
        Array args;  // callbacks
        double duration = 0, delay = 0, elapsed = 0;
        TransitionType trans = TRANS_LINEAR;
        EaseType ease = EASE_IN_OUT;
        bool active = true, started = false, finished = false, removed = false;
    };

    static Item blend(Kind kind, Object* object, const String& key, const Variant& initial, const Variant& final_val,
                      TransitionType trans, EaseType ease_type);
    bool add(Item item, double duration, double delay);
    bool matches(const Item& it, ObjectId object, const String& key) const;
    String call_fault(const Object* object, const String& method, const Array& args) const;
    Variant value_of(const Item& it) const;
    // Writes the value to the object; false when this tween was freed meanwhile.
    bool apply(size_t index, const Variant& value);
    // One interpolation's share of a frame; false when this tween was freed.
    bool step_item(size_t index, double delta);
    bool all_finished() const;
    void compact();

    std::vector<Item> items_;
    double speed_scale_ = 1.0;
    int stepping_ = 0;  // while > 0, removals only mark, so indices hold
    bool active_ = false;
    bool repeat_ = false;
};

}  // namespace ff
