/*
 * Looks up methods, properties and signals by name, from the class itself up through its parents.
 * The first match wins, so a derived class's entry hides an ancestor's of the same name, and a
 * name found nowhere gives null. It also words the reason why a method's arguments do not fit.
 */
#include "engine/core/ClassInfo.h"

namespace ff {

bool ClassInfo::is_a(const String& class_name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c->name_ == class_name) return true;
    return false;
}

String MethodInfo::argument_fault(const Array& args) const {
    // The count comes first: with_defaults() relies on it, and check() reads one argument for each
    // parameter.
    if (!takes_count(args.size())) return cat("需要 ", arg_types.size(), " 个参数, 收到 ", args.size());
    const Array full = with_defaults(args);
    int bad = 0;
    if (check(full, bad)) return {};
    // The index counts from 0 and the message from 1. It refers to the filled-up list, so a
    // default of the wrong type is reported too.
    return cat("第 ", bad + 1, " 个参数应为 ", Variant::type_name(arg_types[size_t(bad)]), ", 收到 ", full[bad].type_name());
}

const MethodInfo* ClassInfo::find_method(const String& name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->methods_.find(name);
        // Points into the class's own map, so it is valid only as long as that entry.
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

const PropertyInfo* ClassInfo::find_property(const String& name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->properties_.find(name);
        if (it != c->properties_.end()) return &it->second;
    }
    return nullptr;
}

const SignalInfo* ClassInfo::find_signal(const String& name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->signals_.find(name);
        if (it != c->signals_.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace ff
