#include "engine/core/ClassInfo.h"

namespace ff {

bool ClassInfo::is_a(const String& class_name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c->name_ == class_name) return true;
    return false;
}

const MethodInfo* ClassInfo::find_method(const String& name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->methods_.find(name);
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
