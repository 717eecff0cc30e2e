// ClassInfo: what a class offers by name (methods, properties, signals) and
// to whom. Scene connections, animation method tracks, call_group and the
// network all come through here, so every argument is type-checked.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Variant.h"

#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace ff {

enum CallFlags : uint32_t {
    CALL_SCRIPT = 1,     // other scripts may call it by name
    CALL_ANIMATION = 2,  // an animation's method track may key it
    CALL_REMOTE = 4,     // peers may ask for it; nothing else is callable from the network
    CALL_REMOTE_HOST = 8,  // with CALL_REMOTE: only the host may ask; alone it opens nothing
};
// A receiver the host's messages reach and scripts may call: the usual form of a host-only method.
constexpr uint32_t CALL_FROM_HOST = CALL_SCRIPT | CALL_REMOTE | CALL_REMOTE_HOST;

// Converts between Variant and a parameter or return type. Parameters are
// strict: an int parameter takes INT only, and only values it can hold; a
// float one INT or FLOAT.
template <class T, class Enable = void>
struct VariantCaster;

namespace detail {
// Whether v fits T. 64-bit types take every value: Variant keeps the bits.
template <class T>
bool int_fits(int64_t v) {
    if constexpr (sizeof(T) >= sizeof(int64_t)) {
        return true;
    } else if constexpr (std::is_signed_v<T>) {
        return v >= int64_t(std::numeric_limits<T>::min()) && v <= int64_t(std::numeric_limits<T>::max());
    } else {
        return v >= 0 && uint64_t(v) <= uint64_t(std::numeric_limits<T>::max());
    }
}
}  // namespace detail

#define FF_CASTER_EXACT(T, TYPE, EXPR)                                             \
    template <>                                                                  \
    struct VariantCaster<T> {                                                    \
        static constexpr Variant::Type type = Variant::TYPE;                     \
        static bool check(const Variant& v) { return v.type() == Variant::TYPE; } \
        static T get(const Variant& v) { return EXPR; }                          \
    };
FF_CASTER_EXACT(bool, BOOL, v.get<bool>())
FF_CASTER_EXACT(String, STRING, v.get<String>())
FF_CASTER_EXACT(Vector2, VECTOR2, v.get<Vector2>())
FF_CASTER_EXACT(Rect2, RECT2, v.get<Rect2>())
FF_CASTER_EXACT(Color, COLOR, v.get<Color>())
FF_CASTER_EXACT(Transform2D, TRANSFORM2D, v.get<Transform2D>())
FF_CASTER_EXACT(ObjectId, OBJECT, v.get<ObjectId>())
FF_CASTER_EXACT(Array, ARRAY, v.get<Array>())
FF_CASTER_EXACT(Dictionary, DICTIONARY, v.get<Dictionary>())
#undef FF_CASTER_EXACT

template <class T>
struct VariantCaster<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr Variant::Type type = Variant::INT;
    static bool check(const Variant& v) { return v.type() == Variant::INT && detail::int_fits<T>(v.get<int64_t>()); }
    static T get(const Variant& v) { return T(v.get<int64_t>()); }
};

template <class T>
struct VariantCaster<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr Variant::Type type = Variant::INT;
    static bool check(const Variant& v) {
        return v.type() == Variant::INT && detail::int_fits<std::underlying_type_t<T>>(v.get<int64_t>());
    }
    static T get(const Variant& v) { return T(v.get<int64_t>()); }
};

template <class T>
struct VariantCaster<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr Variant::Type type = Variant::FLOAT;
    static bool check(const Variant& v) { return v.is_num(); }
    static T get(const Variant& v) { return T(v.as_float()); }
};

template <>
struct VariantCaster<Variant> {
    static constexpr Variant::Type type = Variant::NIL;  // anything
    static bool check(const Variant&) { return true; }
    static Variant get(const Variant& v) { return v; }
};

// Object pointers: nil or a live object of the right class; a freed id is null.
template <class T>
struct VariantCaster<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr Variant::Type type = Variant::OBJECT;
    static bool check(const Variant& v) {
        if (v.is_nil()) return true;
        if (v.type() != Variant::OBJECT) return false;
        Object* o = v.as_object();
        return !o || dynamic_cast<T*>(o);
    }
    static T* get(const Variant& v) { return dynamic_cast<T*>(v.as_object()); }
};

template <class T>
Variant to_variant(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_enum_v<D>)
        return Variant(int64_t(v));
    else if constexpr (std::is_pointer_v<D>)
        return Variant(static_cast<const Object*>(v));
    else
        return Variant(std::forward<T>(v));
}

struct MethodInfo {
    String name;
    uint32_t flags = 0;
    std::vector<Variant::Type> arg_types;  // NIL accepts anything
    Array defaults;                        // for the trailing arguments
    // Arguments are already checked when this runs.
    std::function<Variant(Object*, const Array&)> invoke;
    std::function<bool(const Array&, int&)> check;  // index of the first bad argument

    // Whether n arguments fill the parameters, defaults taking the rest.
    bool takes_count(int64_t n) const {
        return n <= int64_t(arg_types.size()) && n >= int64_t(arg_types.size()) - defaults.size();
    }
    // Why `args` cannot be passed ("需要 2 个参数, 收到 1"), for a log line
    // that names the method first; empty when they can.
    String argument_fault(const Array& args) const;
    // `args` with the defaults of the parameters it leaves out; takes_count must hold.
    Array with_defaults(const Array& args) const {
        const int64_t missing = int64_t(arg_types.size()) - args.size();
        if (missing <= 0) return args;
        Array full = args.duplicate();
        for (int64_t i = defaults.size() - missing; i < defaults.size(); ++i) full.push_back(defaults[i]);
        return full;
    }
};

struct PropertyInfo {
    String name;
    Variant::Type type = Variant::NIL;
    bool read_only = false;  // by-name writes are refused: the member is a constant
    std::function<Variant(const Object*)> get;
    std::function<bool(Object*, const Variant&)> set;  // false: wrong type, or read-only
};

struct SignalInfo {
    String name;
    int arg_count = 0;
    std::vector<Variant::Type> arg_types;  // NIL: any value
    std::function<bool(Object* emitter, Object* target, const String& method, uint32_t flags)> connect;
    std::function<bool(Object* emitter, const Array& args)> emit;  // false: wrong arguments
};

class ClassInfo {
public:
    ClassInfo(String name, const ClassInfo* parent, std::type_index type)
        : name_(std::move(name)), parent_(parent), type_(type) {}

    template <class T>
    static ClassInfo make(const char* name) {
        ClassInfo c(name, &T::Super::class_info_static(), typeid(T));
        if (&T::bind != &T::Super::bind) T::bind(c);
        return c;
    }

    const String& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    std::type_index type() const { return type_; }
    bool is_a(const String& class_name) const;
    // Whether `base` is this class or one of its ancestors.
    bool inherits(const ClassInfo& base) const {
        for (const ClassInfo* c = this; c; c = c->parent_)
            if (c == &base) return true;
        return false;
    }

    template <class T, class R, class... A>
    ClassInfo& method(const char* name, R (T::*m)(A...), uint32_t flags, Array defaults = Array()) {
        return add_method<T, R, A...>(name, flags, std::move(defaults),
                                      [m](Object* o, auto&&... a) -> R { return (static_cast<T*>(o)->*m)(a...); });
    }
    template <class T, class R, class... A>
    ClassInfo& method(const char* name, R (T::*m)(A...) const, uint32_t flags, Array defaults = Array()) {
        return add_method<T, R, A...>(name, flags, std::move(defaults),
                                      [m](Object* o, auto&&... a) -> R { return (static_cast<T*>(o)->*m)(a...); });
    }

    // A const member is read-only by name: reads give it, writes change
    // nothing and Object::set answers false, as peers and saves must learn.
    template <class T, class V>
    ClassInfo& property(const char* name, V T::*member) {
        using D = std::remove_const_t<V>;
        PropertyInfo p;
        p.name = name;
        p.type = VariantCaster<D>::type;
        p.get = [member](const Object* o) { return to_variant(static_cast<const T*>(o)->*member); };
        if constexpr (std::is_const_v<V>) {
            p.read_only = true;
            p.set = [](Object*, const Variant&) { return false; };
        } else {
            p.set = [member](Object* o, const Variant& v) {
                if (!VariantCaster<D>::check(v)) return false;
                static_cast<T*>(o)->*member = VariantCaster<D>::get(v);
                return true;
            };
        }
        properties_[p.name] = std::move(p);
        return *this;
    }

    // A property read and written through the class's own accessors, so that
    // by-name writes (animation tracks, set_deferred) run the setter's work.
    template <class T, class G, class V>
    ClassInfo& property(const char* name, G (T::*getter)() const, void (T::*setter)(V)) {
        using D = std::decay_t<V>;
        PropertyInfo p;
        p.name = name;
        p.type = VariantCaster<D>::type;
        p.get = [getter](const Object* o) { return to_variant((static_cast<const T*>(o)->*getter)()); };
        p.set = [setter](Object* o, const Variant& v) {
            if (!VariantCaster<D>::check(v)) return false;
            (static_cast<T*>(o)->*setter)(VariantCaster<D>::get(v));
            return true;
        };
        properties_[p.name] = std::move(p);
        return *this;
    }

    // A read-only property computed by the class: reads give it, writes fail.
    template <class T, class G>
    ClassInfo& property(const char* name, G (T::*getter)() const) {
        PropertyInfo p;
        p.name = name;
        p.type = VariantCaster<std::decay_t<G>>::type;
        p.get = [getter](const Object* o) { return to_variant((static_cast<const T*>(o)->*getter)()); };
        p.read_only = true;
        p.set = [](Object*, const Variant&) { return false; };
        properties_[p.name] = std::move(p);
        return *this;
    }

    template <class T, class... A>
    ClassInfo& signal(const char* name, Signal<A...> T::*member) {
        SignalInfo s;
        s.name = name;
        s.arg_count = int(sizeof...(A));
        s.arg_types = {VariantCaster<std::decay_t<A>>::type...};
        s.connect = [member](Object* emitter, Object* target, const String& method, uint32_t flags) {
            ObjectId tid = target->get_instance_id();
            (static_cast<T*>(emitter)->*member)
                .connect(target,
                         [tid, method](const A&... a) {
                             if (Object* t = object_from_id(tid)) t->call(method, Array{to_variant(a)...}, CALL_SCRIPT);
                         },
                         flags);
            return true;
        };
        s.emit = [member](Object* emitter, const Array& args) {
            return emit_checked<T, A...>(static_cast<T*>(emitter), member, args, std::index_sequence_for<A...>{});
        };
        signals_[s.name] = std::move(s);
        return *this;
    }

    // Walk the class chain, most derived first.
    const MethodInfo* find_method(const String& name) const;
    const PropertyInfo* find_property(const String& name) const;
    const SignalInfo* find_signal(const String& name) const;

private:
    template <class T, class R, class... A, class F>
    ClassInfo& add_method(const char* name, uint32_t flags, Array defaults, F call) {
        MethodInfo mi;
        mi.name = name;
        mi.flags = flags;
        mi.arg_types = {VariantCaster<std::decay_t<A>>::type...};
        mi.defaults = std::move(defaults);
        mi.check = [](const Array& args, int& bad) { return check_args<std::decay_t<A>...>(args, bad); };
        mi.invoke = [call](Object* o, const Array& args) {
            return invoke_with<R, std::decay_t<A>...>(call, o, args, std::index_sequence_for<A...>{});
        };
        methods_[mi.name] = std::move(mi);
        return *this;
    }

    template <class... A>
    static bool check_args(const Array& args, int& bad) {
        bad = 0;
        bool ok = true;
        ((ok = ok && VariantCaster<A>::check(args[bad]) && (++bad, true)), ...);
        return ok;
    }

    template <class R, class... A, class F, size_t... I>
    static Variant invoke_with(const F& call, Object* o, const Array& args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            call(o, VariantCaster<A>::get(args[int64_t(I)])...);
            return Variant();
        } else {
            return to_variant(call(o, VariantCaster<A>::get(args[int64_t(I)])...));
        }
    }

    template <class T, class... A, size_t... I>
    static bool emit_checked(T* emitter, Signal<A...> T::*member, const Array& args, std::index_sequence<I...>) {
        int bad = 0;
        if (args.size() != int64_t(sizeof...(A)) || !check_args<std::decay_t<A>...>(args, bad)) return false;
        (emitter->*member).emit(VariantCaster<std::decay_t<A>>::get(args[int64_t(I)])...);
        return true;
    }

    String name_;
    const ClassInfo* parent_;
    std::type_index type_;
    std::unordered_map<String, MethodInfo> methods_;
    std::unordered_map<String, PropertyInfo> properties_;
    std::unordered_map<String, SignalInfo> signals_;
};

// `o` as a T when its class chain holds T, by pointer comparison: cheaper than
// dynamic_cast on a walk over every node each frame. T must be an FF_CLASS.
template <class T>
T* class_cast(Object* o) {
    return o && o->get_class_info().inherits(T::class_info_static()) ? static_cast<T*>(o) : nullptr;
}

}  // namespace ff
