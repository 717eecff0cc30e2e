// Variant: the dynamic value that by-name calls, signals by name, saves and
// network messages carry. Array and Dictionary are shared references, as the
// game's scripts expect; duplicate(deep) is the only way to copy one.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ff {

using String = std::string;

class Variant;
class Object;

// A shared, growable list of Variants. Copying an Array copies the reference.
class Array {
public:
    Array();
    Array(std::initializer_list<Variant> items);

    int64_t size() const;
    bool empty() const;
    void clear();
    void resize(int64_t n);
    void push_back(Variant v);
    void push_front(Variant v);
    void append(Variant v);
    Variant pop_back();    // nil when empty
    Variant pop_front();   // nil when empty
    void insert(int64_t index, Variant v);
    void remove(int64_t index);  // out of range: no-op
    void erase(const Variant& v);  // first equal element
    int64_t find(const Variant& v, int64_t from = 0) const;  // -1 when absent
    bool has(const Variant& v) const;

    // Unchecked access; index must be in range.
    Variant& operator[](int64_t i);
    const Variant& operator[](int64_t i) const;
    // Checked access: nil when out of range (negative counts from the end).
    Variant get(int64_t i) const;
    Variant front() const;
    Variant back() const;

    Array duplicate(bool deep = false) const;
    bool same_ref(const Array& other) const { return data_ == other.data_; }

    std::vector<Variant>::iterator begin();
    std::vector<Variant>::iterator end();
    std::vector<Variant>::const_iterator begin() const;
    std::vector<Variant>::const_iterator end() const;

    bool operator==(const Array& other) const;  // element-wise
    bool operator!=(const Array& other) const { return !(*this == other); }
    size_t hash() const;

private:
    std::shared_ptr<std::vector<Variant>> data_;
};

// A shared map that keeps insertion order. Keys are compared with Variant's
// strict equality, so the int key 1 and the float key 1.0 are different keys.
class Dictionary {
public:
    Dictionary();
    Dictionary(std::initializer_list<std::pair<Variant, Variant>> items);

    int64_t size() const;
    bool empty() const;
    void clear();
    bool has(const Variant& key) const;
    bool has_all(const Array& keys) const;
    // Missing key: returns the default, nothing is inserted.
    Variant get(const Variant& key) const;
    Variant get(const Variant& key, const Variant& def) const;
    // Inserts nil when missing, like a script's d[key] = ... target.
    Variant& operator[](const Variant& key);
    void set(const Variant& key, Variant value);
    bool erase(const Variant& key);
    const Variant* find(const Variant& key) const;  // nullptr when missing
    Variant* find(const Variant& key);

    Array keys() const;
    Array values() const;
    // Insertion-ordered pairs, for range-for.
    const std::vector<std::pair<Variant, Variant>>& items() const;

    Dictionary duplicate(bool deep = false) const;  // always writable
    bool same_ref(const Dictionary& other) const { return data_ == other.data_; }

    // For a constant table handed out shared: from now on set, erase, clear
    // and operator[] are refused with a log line, and a write through find or
    // operator[] lands in a copy. Every reference to it sees the change.
    void make_read_only();
    bool is_read_only() const;

    bool operator==(const Dictionary& other) const;  // same pairs, same order ignored
    bool operator!=(const Dictionary& other) const { return !(*this == other); }
    size_t hash() const;

    struct Data;

private:
    std::shared_ptr<Data> data_;
};

class Variant {
public:
    enum Type : uint8_t {
        NIL, BOOL, INT, FLOAT, STRING, VECTOR2, RECT2, COLOR, TRANSFORM2D, OBJECT, ARRAY, DICTIONARY,
        TYPE_MAX
    };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : v_(v) {}
    Variant(int v) : v_(int64_t(v)) {}
    Variant(unsigned v) : v_(int64_t(v)) {}
    Variant(long v) : v_(int64_t(v)) {}
    Variant(long long v) : v_(int64_t(v)) {}
    Variant(unsigned long v) : v_(int64_t(v)) {}
    Variant(unsigned long long v) : v_(int64_t(v)) {}
    Variant(float v) : v_(double(v)) {}
    Variant(double v) : v_(v) {}
    Variant(const char* s) : v_(String(s)) {}
    Variant(String s) : v_(std::move(s)) {}
    Variant(std::string_view s) : v_(String(s)) {}
    Variant(Vector2 v) : v_(v) {}
    Variant(Rect2 v) : v_(v) {}
    Variant(Color v) : v_(v) {}
    Variant(Transform2D v) : v_(v) {}
    Variant(ObjectId v) : v_(v) {}
    Variant(const Object* o);  // stored as its ObjectId; nullptr is an OBJECT holding the null id
    Variant(Array a) : v_(std::move(a)) {}
    Variant(Dictionary d) : v_(std::move(d)) {}

    Type type() const { return Type(v_.index()); }
    bool is_nil() const { return type() == NIL; }
    bool is_num() const { return type() == INT || type() == FLOAT; }
    static const char* type_name(Type t);
    const char* type_name() const { return type_name(type()); }

    // Typed access. is<T>() is exact; the as_* readers convert where a script
    // would (int <-> float, anything -> bool) and give the default otherwise.
    template <class T> bool is() const { return std::holds_alternative<T>(v_); }
    template <class T> const T& get() const { return std::get<T>(v_); }
    template <class T> T& get() { return std::get<T>(v_); }
    template <class T> const T* get_if() const { return std::get_if<T>(&v_); }
    template <class T> T* get_if() { return std::get_if<T>(&v_); }

    bool as_bool() const;          // false for nil, 0, 0.0, "", empty containers, null object
    int64_t as_int(int64_t def = 0) const;   // FLOAT truncates toward zero
    double as_float(double def = 0.0) const; // INT widens
    String as_string() const;      // STRING as is; others formatted as text
    Vector2 as_vector2(Vector2 def = {}) const;
    ObjectId as_object_id() const; // null id when not an OBJECT
    Object* as_object() const;     // resolves the id; nullptr when freed or not an object
    Array as_array() const;        // the same reference when ARRAY, else a new empty Array
    Dictionary as_dictionary() const;

    // Strict: equal type and equal value (arrays and dictionaries by content).
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }
    size_t hash() const;

    Variant duplicate(bool deep = false) const;

private:
    std::variant<std::monostate, bool, int64_t, double, String, Vector2, Rect2, Color, Transform2D,
                 ObjectId, Array, Dictionary>
        v_;
};

// Whether from and to blend: two numbers, or two Vector2, Color or Rect2.
bool is_interpolable(const Variant& from, const Variant& to);
// The blend at weight 0..1 (ints truncate toward the start, and a number
// blend with a float in it is a float); values that do not blend switch to
// `to` at weight 1.
Variant interpolate(const Variant& from, const Variant& to, double weight);

struct VariantHash {
    size_t operator()(const Variant& v) const { return v.hash(); }
};

}  // namespace ff
