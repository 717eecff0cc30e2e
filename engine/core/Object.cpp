/*
 * Gives objects generational ids and implements calls, properties and signals by name. Each
 * by-name operation looks its member up in the object's ClassInfo, checks the request, and logs a
 * failure instead of throwing it at the caller. Deferred operations go through MessageQueue and
 * hold an id, not a pointer, so they can outlive their target.
 */
#include "engine/core/Object.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"

#include <exception>
#include <unordered_set>
#include <vector>

namespace ff {
namespace {

// Slot table behind ObjectId. Slot 0 is never used, so the zero id is null.
struct ObjectDB {
    struct Slot {
        Object* object = nullptr;
        // Starts at 1 and rises at each removal, so ids issued for earlier occupants of the slot
        // stop matching.
        uint32_t generation = 1;
    };
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free_list;
    // Looked up by address alone, so a dangling pointer can be tested without being dereferenced.
    std::unordered_set<const Object*> live;  // answers is_instance_valid(pointer)

    // Reuses the most recently freed slot before growing the table. The slot keeps its raised
    // generation: after {3, 1} is freed, the next object in slot 3 gets {3, 2}, and {3, 1}
    // resolves to null.
    ObjectId add(Object* o) {
        uint32_t index;
        if (!free_list.empty()) {
            index = free_list.back();
            free_list.pop_back();
        } else {
            index = uint32_t(slots.size());
            slots.push_back({});
        }
        slots[index].object = o;
        live.insert(o);
        return {index, slots[index].generation};
    }
    void remove(ObjectId id) {
        // This reference stays valid because nothing here resizes slots. The live entry must be
        // erased before s.object is cleared, since that pointer is its key.
        Slot& s = slots[id.index];
        live.erase(s.object);
        s.object = nullptr;
        ++s.generation;
        free_list.push_back(id.index);
    }
    Object* get(ObjectId id) const {
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
};

// Built on first use, so objects created during static initialization in other source files find
// the table ready.
ObjectDB& db() {
    static ObjectDB d;
    return d;
}

// Whether a value a signal sends can ever be taken by a parameter (NIL: any).
bool can_take(Variant::Type param, Variant::Type sent) {
    // INT widens to FLOAT but FLOAT is refused for INT. A NIL on the sending side leaves the type
    // open, so it is let through here.
    return param == Variant::NIL || sent == Variant::NIL || param == sent ||
           (param == Variant::FLOAT && sent == Variant::INT);
}

}  // namespace

Object* object_from_id(ObjectId id) { return db().get(id); }
size_t object_count() { return db().live.size(); }
bool is_instance_valid(const Object* o) { return o && db().live.count(o) != 0; }

// Registration happens in the base constructor, before derived parts exist, so the id already
// resolves while derived constructors run.
Object::Object() : id_(db().add(this)) {}
// Derived destructors have finished by now; until this line the id still resolves, even during
// their cleanup.
Object::~Object() { db().remove(id_); }

ClassInfo& Object::class_info_static() {
    static ClassInfo info("Object", nullptr, typeid(Object));
    return info;
}

const ClassInfo& Object::get_class_info() const { return class_info_static(); }
const String& Object::get_class() const { return get_class_info().name(); }
bool Object::is_class(const String& name) const { return get_class_info().is_a(name); }

// Lookup, flags and arguments are checked in that order, and the method runs only when all pass. A
// nil result can therefore mean a failure or a method that returned nil.
Variant Object::call(const String& method, const Array& args, uint32_t required) {
    const MethodInfo* m = get_class_info().find_method(method);
    if (!m) {
        log_error(cat("调用失败: ", get_class(), " 没有方法 ", method));
        return {};
    }
    // Every bit in required must be present, not just one of them; a required of 0 accepts any
    // method.
    if ((m->flags & required) != required) {
        log_error(cat("调用被拒绝: ", get_class(), ".", method, " 不接受这种调用"));
        return {};
    }
    if (String fault = m->argument_fault(args); !fault.empty()) {
        log_error(cat("调用失败: ", get_class(), ".", method, " ", fault));
        return {};
    }
    // Invoke receives the completed list, so args itself stays as the caller passed it.
    const Array full = m->with_defaults(args);
    try {
        // Exceptions stop here and become a log line and nil, so a throwing method does not unwind
        // into the code that called it by name.
        return m->invoke(this, full);
    } catch (const std::exception& e) {
        log_error(cat("调用出错: ", get_class(), ".", method, ": ", e.what()));
    } catch (...) {
        log_error(cat("调用出错: ", get_class(), ".", method));
    }
    return {};
}

bool Object::has_method(const String& method, uint32_t required) const {
    const MethodInfo* m = get_class_info().find_method(method);
    return m && (m->flags & required) == required;
}

Variant Object::get(const String& property) const {
    const PropertyInfo* p = get_class_info().find_property(property);
    if (!p) {
        log_error(cat("读取失败: ", get_class(), " 没有属性 ", property));
        return {};
    }
    return p->get(this);
}

bool Object::set(const String& property, const Variant& value) {
    const PropertyInfo* p = get_class_info().find_property(property);
    if (!p) {
        log_error(cat("设置失败: ", get_class(), " 没有属性 ", property));
        return false;
    }
    if (p->read_only) {
        log_error(cat("设置失败: ", get_class(), ".", property, " 是只读属性"));
        return false;
    }
    // The property's own setter reports whether it took the value; a refusal is logged with the
    // expected and received types.
    if (!p->set(this, value)) {
        log_error(cat("设置失败: ", get_class(), ".", property, " 应为 ", Variant::type_name(p->type), ", 收到 ",
                      value.type_name()));
        return false;
    }
    return true;
}

bool Object::connect(const String& signal, Object* target, const String& method, uint32_t flags) {
    const SignalInfo* s = get_class_info().find_signal(signal);
    if (!s || !target) {
        log_error(cat("连接失败: ", get_class(), " 没有信号 ", signal));
        return false;
    }
    const MethodInfo* m = target->get_class_info().find_method(method);
    // The target's method must carry CALL_SCRIPT, the same flag that call demands by default.
    if (!m || !(m->flags & CALL_SCRIPT)) {
        log_error(cat("连接失败: ", target->get_class(), " 没有方法 ", method));
        return false;
    }
    // A connection that could never be called is refused now, not at every emission.
    bool fits = m->takes_count(s->arg_count);
    // The types are compared only when the count already fits, and the first mismatch ends the
    // loop.
    for (int i = 0; fits && i < s->arg_count; ++i) fits = can_take(m->arg_types[size_t(i)], s->arg_types[size_t(i)]);
    if (!fits) {
        log_error(cat("连接失败: ", get_class(), ".", signal, " 的参数与 ", target->get_class(), ".", method, " 不符"));
        return false;
    }
    return s->connect(this, target, method, flags);
}

bool Object::emit_signal(const String& signal, const Array& args) {
    const SignalInfo* s = get_class_info().find_signal(signal);
    if (!s) {
        log_error(cat("发射失败: ", get_class(), " 没有信号 ", signal));
        return false;
    }
    if (!s->emit(this, args)) {
        log_error(cat("发射失败: ", get_class(), ".", signal, " 参数不符"));
        return false;
    }
    return true;
}

bool Object::has_signal(const String& signal) const { return get_class_info().find_signal(signal) != nullptr; }

void Object::call_deferred(const String& method, Array args) {
    ObjectId id = id_;
    // The caller may reuse its Array: the call keeps the arguments of now.
    MessageQueue::get().push(id_, [id, method, args = args.duplicate()]() {
        // The id is resolved again at run time instead of capturing this, which could dangle by
        // then. Going through call applies the usual checks, so a bad name or argument is logged
        // at the flush, not here.
        if (Object* o = object_from_id(id)) o->call(method, args);
    });
}

void Object::set_deferred(const String& property, Variant value) {
    ObjectId id = id_;
    // The property name and value are captured by the closure, and set reports problems only when
    // the flush runs it.
    MessageQueue::get().push(id_, [id, property, value]() {
        if (Object* o = object_from_id(id)) o->set(property, value);
    });
}

bool Object::remote_call_allowed(const String&, int) const { return true; }

bool Object::remote_call_accepted(const String& method, const Array&, int sender) const {
    // Forwards to the virtual check, so a class that overrides only remote_call_allowed is obeyed
    // here too.
    return remote_call_allowed(method, sender);
}

// Needs an object created with new, and neither the caller nor an override may touch its members
// after this returns.
void Object::free() { delete this; }

}  // namespace ff
