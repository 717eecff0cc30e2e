// Object: the base of everything that can be called by name, connected to by
// name or addressed by id. Each concrete class declares FF_CLASS(Name, Base)
// in its body and FF_IMPLEMENT_CLASS(Name) in its .cpp; a static
// `bind(ClassInfo&)` lists its by-name methods, properties and signals.
#pragma once

#include "engine/core/ObjectId.h"
#include "engine/core/Variant.h"

#include <cstdint>

namespace ff {

class ClassInfo;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static ClassInfo& class_info_static();
    virtual const ClassInfo& get_class_info() const;
    static void bind(ClassInfo&) {}

    ObjectId get_instance_id() const { return id_; }
    const String& get_class() const;
    bool is_class(const String& name) const;

    // By-name calls. `required` are the flags the method must carry; a call
    // that fails any check is logged once and returns nil.
    Variant call(const String& method, const Array& args = Array(), uint32_t required = 1 /*CALL_SCRIPT*/);
    bool has_method(const String& method, uint32_t required = 1 /*CALL_SCRIPT*/) const;
    Variant get(const String& property) const;
    // False, logged and unchanged for an unknown name, a wrong type or a read-only property.
    bool set(const String& property, const Variant& value);

    // By-name signals, for scene connections and the network.
    bool connect(const String& signal, Object* target, const String& method, uint32_t flags = 0);
    bool emit_signal(const String& signal, const Array& args = Array());
    bool has_signal(const String& signal) const;

    // Run at the end of the frame's message-queue flush (or the physics step's).
    void call_deferred(const String& method, Array args = Array());
    void set_deferred(const String& property, Variant value);

    // Whether player `sender` may make the peer call `method` here. The
    // dispatcher asks before the call runs or is relayed, so a thing that
    // belongs to one player can refuse the others and nobody hears of it.
    virtual bool remote_call_allowed(const String& method, int sender) const;
    // The same with the call's arguments, for a thing that also refuses bad
    // values before the host relays them; by default only the above.
    virtual bool remote_call_accepted(const String& method, const Array& args, int sender) const;

    // Destroys the object now. Nodes normally use queue_free instead.
    virtual void free();

private:
    ObjectId id_;
};

// Resolves an id; nullptr when the object was freed.
Object* object_from_id(ObjectId id);
inline bool is_instance_valid(ObjectId id) { return object_from_id(id) != nullptr; }
// Whether `o` is a live object; a freed pointer is answered without being read.
// A new object may take a freed one's address, so code that keeps a handle keeps an id.
bool is_instance_valid(const Object* o);

template <class T>
T* object_cast(ObjectId id) { return dynamic_cast<T*>(object_from_id(id)); }
// The id to keep for `o`; the null id for no object.
inline ObjectId id_of(const Object* o) { return o ? o->get_instance_id() : ObjectId{}; }

// Number of live objects; for leak checks in tests.
size_t object_count();

}  // namespace ff

#define FF_CLASS(Name, Base)                                                              \
public:                                                                                   \
    using Super = Base;                                                                   \
    static ::ff::ClassInfo& class_info_static();                                          \
    const ::ff::ClassInfo& get_class_info() const override { return class_info_static(); } \
                                                                                          \
private:

#define FF_IMPLEMENT_CLASS(Name)                                            \
    ::ff::ClassInfo& Name::class_info_static() {                            \
        static ::ff::ClassInfo info = ::ff::ClassInfo::make<Name>(#Name);   \
        return info;                                                        \
    }
