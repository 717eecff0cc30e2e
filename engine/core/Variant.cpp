/*
 * Compares, hashes, prints, copies, converts and blends dynamically typed values, and implements
 * the arrays and dictionaries they can hold. The recursive helpers switch on the type and pass a
 * depth that starts at 0 in the public methods and grows by one per container level, which ends
 * the walk on cyclic data. Dictionary lookup rests on equal and hash_of together, so a change to
 * what counts as equal has to be made in both. Array and Dictionary keep their contents behind
 * data_, and a read-only Dictionary hands out copies where a caller could write.
 */
#include "engine/core/Variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace ff {

namespace {

// Containers may end up holding themselves; past this depth we stop walking
// instead of overflowing the stack. Real data never nests this deep.
constexpr int MAX_DEPTH = 64;

// Spreads the input over the whole word. The dictionary index uses only the low bits of a hash, so
// keys that differ in high bits alone must still differ there.
size_t mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return size_t(x);
}

// Multiplying only the seed makes the order count, so (1, 2) and (2, 1) generally hash
// differently.
size_t combine(size_t seed, size_t h) { return mix(seed * 31 + h + 0x9e3779b97f4a7c15ull); }

// NaN equals NaN here, unlike IEEE: a NaN key must stay findable and a
// Variant must equal its own copy. 0.0 and -0.0 are equal as usual.
bool same_float(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool same_vec(Vector2 a, Vector2 b) { return same_float(a.x, b.x) && same_float(a.y, b.y); }

size_t hash_float(double d) {
    if (d == 0) return mix(0);  // folds -0.0 onto 0.0
    // All NaN bit patterns share one hash because same_float calls them equal.
    if (std::isnan(d)) return mix(0x7ff8000000000000ull);
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return mix(bits);
}
size_t hash_vec(Vector2 v) { return combine(hash_float(v.x), hash_float(v.y)); }

// Declared early because the container helpers below recurse through them. Values that equal
// accepts must get the same hash, or a dictionary would miss a key it holds.
bool equal(const Variant& a, const Variant& b, int depth);
size_t hash_of(const Variant& v, int depth);

bool array_equal(const Array& a, const Array& b, int depth) {
    // Besides saving time, this lets an array that contains itself equal itself without walking
    // down.
    if (a.same_ref(b)) return true;
    // Two separate arrays that each hold only themselves have equal sizes at every level, so they
    // are followed to depth 65 and then reported as different.
    if (a.size() != b.size() || depth > MAX_DEPTH) return false;
    for (int64_t i = 0; i < a.size(); ++i)
        if (!equal(a[i], b[i], depth + 1)) return false;
    return true;
}

bool dict_equal(const Dictionary& a, const Dictionary& b, int depth) {
    if (a.same_ref(b)) return true;
    if (a.size() != b.size() || depth > MAX_DEPTH) return false;
    // One direction is enough: keys are unique and the sizes match, so if each key of a is found
    // in b, b has no others. Insertion order plays no part.
    for (const auto& [k, v] : a.items()) {
        const Variant* other = b.find(k);
        if (!other || !equal(v, *other, depth + 1)) return false;
    }
    return true;
}

bool equal(const Variant& a, const Variant& b, int depth) {
    // There is no conversion between types, so the integer 1 and the float 1.0 are unequal and
    // serve as two different dictionary keys.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Variant::NIL:
            return true;
        case Variant::BOOL:
            return a.get<bool>() == b.get<bool>();
        case Variant::INT:
            return a.get<int64_t>() == b.get<int64_t>();
        case Variant::FLOAT:
            return same_float(a.get<double>(), b.get<double>());
        case Variant::STRING:
            return a.get<String>() == b.get<String>();
        case Variant::VECTOR2:
            return same_vec(a.get<Vector2>(), b.get<Vector2>());
        case Variant::RECT2: {
            const Rect2 &x = a.get<Rect2>(), &y = b.get<Rect2>();
            return same_vec(x.position, y.position) && same_vec(x.size, y.size);
        }
        case Variant::COLOR: {
            const Color &x = a.get<Color>(), &y = b.get<Color>();
            return same_float(x.r, y.r) && same_float(x.g, y.g) && same_float(x.b, y.b) &&
                   same_float(x.a, y.a);
        }
        case Variant::TRANSFORM2D: {
            const Transform2D &x = a.get<Transform2D>(), &y = b.get<Transform2D>();
            return same_vec(x.x, y.x) && same_vec(x.y, y.y) && same_vec(x.origin, y.origin);
        }
        case Variant::OBJECT:
            // Compares ids without looking the object up, so the result does not change when the
            // object is freed.
            return a.get<ObjectId>() == b.get<ObjectId>();
        case Variant::ARRAY:
            // The depth is passed on unchanged here; the container helpers add one for their
            // elements.
            return array_equal(a.get<Array>(), b.get<Array>(), depth);
        case Variant::DICTIONARY:
            return dict_equal(a.get<Dictionary>(), b.get<Dictionary>(), depth);
        default:
            return false;
    }
}

size_t array_hash(const Array& a, int depth) {
    size_t h = mix(uint64_t(a.size()));
    // Past the limit only the size counts. Equal arrays have equal sizes, so their hashes still
    // agree.
    if (depth > MAX_DEPTH) return h;
    for (const Variant& v : a) h = combine(h, hash_of(v, depth + 1));
    return h;
}

// A plain sum of per-pair hashes, so insertion order does not matter.
size_t dict_hash(const Dictionary& d, int depth) {
    size_t h = mix(uint64_t(d.size()));
    if (depth > MAX_DEPTH) return h;
    for (const auto& [k, v] : d.items()) h += combine(hash_of(k, depth + 1), hash_of(v, depth + 1));
    return h;
}

size_t hash_of(const Variant& v, int depth) {
    size_t h = 0;
    switch (v.type()) {
        case Variant::NIL:
            break;
        case Variant::BOOL:
            h = mix(v.get<bool>());
            break;
        case Variant::INT:
            h = mix(uint64_t(v.get<int64_t>()));
            break;
        case Variant::FLOAT:
            h = hash_float(v.get<double>());
            break;
        case Variant::STRING:
            h = std::hash<String>()(v.get<String>());
            break;
        case Variant::VECTOR2:
            h = hash_vec(v.get<Vector2>());
            break;
        case Variant::RECT2: {
            const Rect2& r = v.get<Rect2>();
            h = combine(hash_vec(r.position), hash_vec(r.size));
            break;
        }
        case Variant::COLOR: {
            const Color& c = v.get<Color>();
            h = combine(combine(hash_float(c.r), hash_float(c.g)), combine(hash_float(c.b), hash_float(c.a)));
            break;
        }
        case Variant::TRANSFORM2D: {
            const Transform2D& t = v.get<Transform2D>();
            h = combine(combine(hash_vec(t.x), hash_vec(t.y)), hash_vec(t.origin));
            break;
        }
        case Variant::OBJECT:
            h = mix(v.get<ObjectId>().raw());
            break;
        case Variant::ARRAY:
            h = array_hash(v.get<Array>(), depth);
            break;
        case Variant::DICTIONARY:
            h = dict_hash(v.get<Dictionary>(), depth);
            break;
        default:
            break;
    }
    // Nil, false, integer 0 and float 0.0 all arrive here with h equal to 0; mixing in the type is
    // what tells them apart.
    return combine(v.type(), h);
}

// Shortest text that reads back to the same double.
void write_float(String& out, double d, bool mark_whole) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room. With mark_whole, 3 becomes "3.0", while 1e+30, inf and nan contain other characters
    // and get no suffix.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    String s(buf, res.ptr);
    // "3.0", not "3", so a float never reads like an int in the log.
    if (mark_whole && s.find_first_not_of("-0123456789") == String::npos) s += ".0";
    out += s;
}

void write_vec(String& out, Vector2 v) {
    out += '(';
    write_float(out, v.x, false);
    out += ", ";
    write_float(out, v.y, false);
    out += ')';
}

void write_text(String& out, const Variant& v, int depth) {
    switch (v.type()) {
        case Variant::NIL:
            out += "null";
            break;
        case Variant::BOOL:
            out += v.get<bool>() ? "true" : "false";
            break;
        case Variant::INT:
            out += std::to_string(v.get<int64_t>());
            break;
        case Variant::FLOAT:
            write_float(out, v.get<double>(), true);
            break;
        case Variant::STRING:
            // Strings go in without quotes or escapes, even inside containers: an array holding
            // the text 1 and one holding the number 1 both print as [1]. The output is for
            // reading, not for parsing back.
            out += v.get<String>();
            break;
        case Variant::VECTOR2:
            write_vec(out, v.get<Vector2>());
            break;
        case Variant::RECT2: {
            const Rect2& r = v.get<Rect2>();
            out += "Rect2";
            write_vec(out, r.position);
            write_vec(out, r.size);
            break;
        }
        case Variant::COLOR: {
            const Color& c = v.get<Color>();
            out += "Color(";
            const double parts[] = {c.r, c.g, c.b, c.a};
            for (int i = 0; i < 4; ++i) {
                if (i) out += ", ";
                write_float(out, parts[i], false);
            }
            out += ')';
            break;
        }
        case Variant::TRANSFORM2D: {
            const Transform2D& t = v.get<Transform2D>();
            out += "Transform2D";
            write_vec(out, t.x);
            write_vec(out, t.y);
            write_vec(out, t.origin);
            break;
        }
        case Variant::OBJECT: {
            ObjectId id = v.get<ObjectId>();
            if (id.is_null()) {
                out += "<null>";
            } else {
                // The generation is printed too, since an index alone could stand for different
                // objects over time.
                out += "<Object#" + std::to_string(id.index) + ":" + std::to_string(id.generation) + ">";
            }
            break;
        }
        case Variant::ARRAY: {
            // Containers at depths 0 to 64 are written out; one at depth 65 becomes this marker,
            // so printing a self-containing array ends.
            if (depth > MAX_DEPTH) {
                out += "[...]";
                break;
            }
            out += '[';
            bool first = true;
            for (const Variant& e : v.get<Array>()) {
                if (!first) out += ", ";
                first = false;
                write_text(out, e, depth + 1);
            }
            out += ']';
            break;
        }
        case Variant::DICTIONARY: {
            if (depth > MAX_DEPTH) {
                out += "{...}";
                break;
            }
            out += '{';
            bool first = true;
            for (const auto& [k, e] : v.get<Dictionary>().items()) {
                if (!first) out += ", ";
                first = false;
                write_text(out, k, depth + 1);
                out += ':';
                write_text(out, e, depth + 1);
            }
            out += '}';
            break;
        }
        default:
            break;
    }
}

Array array_dup(const Array& a, bool deep, int depth);
Dictionary dict_dup(const Dictionary& d, bool deep, int depth);

// Only arrays and dictionaries need a walk; other types are returned as an ordinary copy of the
// Variant.
Variant dup(const Variant& v, bool deep, int depth) {
    if (const Array* a = v.get_if<Array>()) return array_dup(*a, deep, depth);
    if (const Dictionary* d = v.get_if<Dictionary>()) return dict_dup(*d, deep, depth);
    return v;
}

// Past MAX_DEPTH (a container inside itself) the rest is shared, not copied.
Array array_dup(const Array& a, bool deep, int depth) {
    if (depth > MAX_DEPTH) return a;
    Array r;
    r.resize(a.size());
    for (int64_t i = 0; i < a.size(); ++i) r[i] = deep ? dup(a[i], true, depth + 1) : a[i];
    return r;
}

}  // namespace

// ---- Array ----

Array::Array() : data_(std::make_shared<std::vector<Variant>>()) {}
Array::Array(std::initializer_list<Variant> items) : data_(std::make_shared<std::vector<Variant>>(items)) {}

int64_t Array::size() const { return int64_t(data_->size()); }
bool Array::empty() const { return data_->empty(); }
void Array::clear() { data_->clear(); }
// A negative size counts as 0, which empties the array instead of turning into a huge unsigned
// length. Added elements are nil.
void Array::resize(int64_t n) { data_->resize(size_t(n < 0 ? 0 : n)); }
void Array::push_back(Variant v) { data_->push_back(std::move(v)); }
void Array::append(Variant v) { push_back(std::move(v)); }
void Array::push_front(Variant v) { data_->insert(data_->begin(), std::move(v)); }

Variant Array::pop_back() {
    // An empty array yields nil, which a caller cannot tell from a stored nil without checking
    // empty first.
    if (data_->empty()) return {};
    Variant v = std::move(data_->back());
    data_->pop_back();
    return v;
}

Variant Array::pop_front() {
    if (data_->empty()) return {};
    Variant v = std::move(data_->front());
    // Shifts the remaining elements down, so each call costs time in proportion to the length.
    data_->erase(data_->begin());
    return v;
}

void Array::insert(int64_t index, Variant v) {
    // An index equal to size() is accepted and appends. Negative indices are ignored here and in
    // remove; they do not count from the end as they do in get.
    if (index < 0 || index > size()) return;
    data_->insert(data_->begin() + index, std::move(v));
}

void Array::remove(int64_t index) {
    if (index < 0 || index >= size()) return;
    data_->erase(data_->begin() + index);
}

// Removes the first match only. When there is none, find returns -1 and remove ignores it.
void Array::erase(const Variant& v) { remove(find(v)); }

int64_t Array::find(const Variant& v, int64_t from) const {
    // A negative start counts from the end and is clamped to the front: with 5 elements, -2 starts
    // at 3 and -9 starts at 0. A start past the end finds nothing.
    if (from < 0) from = std::max<int64_t>(0, from + size());
    for (int64_t i = from; i < size(); ++i)
        if ((*data_)[size_t(i)] == v) return i;
    return -1;
}

bool Array::has(const Variant& v) const { return find(v) >= 0; }

// There is no range check and no negative indexing: i must be from 0 to size() - 1. The reference
// lasts until the vector reallocates or its elements shift.
Variant& Array::operator[](int64_t i) { return (*data_)[size_t(i)]; }
const Variant& Array::operator[](int64_t i) const { return (*data_)[size_t(i)]; }

Variant Array::get(int64_t i) const {
    // With 4 elements, -1 becomes 3 and -5 becomes -1, which the next check turns into nil. back
    // relies on this, and on an empty array it gives nil as well.
    if (i < 0) i += size();
    if (i < 0 || i >= size()) return {};
    return (*data_)[size_t(i)];
}

Variant Array::front() const { return get(0); }
Variant Array::back() const { return get(-1); }

Array Array::duplicate(bool deep) const { return array_dup(*this, deep, 0); }

std::vector<Variant>::iterator Array::begin() { return data_->begin(); }
std::vector<Variant>::iterator Array::end() { return data_->end(); }
std::vector<Variant>::const_iterator Array::begin() const { return data_->cbegin(); }
std::vector<Variant>::const_iterator Array::end() const { return data_->cend(); }

bool Array::operator==(const Array& other) const { return array_equal(*this, other, 0); }
size_t Array::hash() const { return array_hash(*this, 0); }

// ---- Dictionary ----

// Entries in insertion order, plus an open-addressing index of entry
// positions once the table is big enough for a linear scan to cost more.
// Erase shifts the entries and rebuilds the index: O(n), like Array::remove.
struct Dictionary::Data {
    // Up to this many entries are scanned directly; the ninth makes reindex build the slot table.
    static constexpr size_t SMALL = 8;
    // Marks a free slot, so it cannot double as an entry position.
    static constexpr uint32_t EMPTY = UINT32_MAX;

    std::vector<std::pair<Variant, Variant>> entries;
    std::vector<size_t> hashes;   // each entry's key hash, kept in step with entries
    std::vector<uint32_t> slots;  // empty while small; size a power of two
    bool read_only = false;
    // Read-only: what find and operator[] hand out instead of the entries,
    // one per entry so two lookups never share one.
    std::vector<Variant> copies;
    Variant missing;

    // Returns the entry's position or -1. Stored hashes are compared first, so the possibly deep
    // key comparison runs only when they match.
    int64_t index_of(const Variant& key) const {
        size_t h = key.hash();
        if (slots.empty()) {
            for (size_t i = 0; i < entries.size(); ++i)
                if (hashes[i] == h && entries[i].first == key) return int64_t(i);
            return -1;
        }
        // The size is a power of two, so masking replaces a modulo: with 64 slots, hash 130 starts
        // at slot 2, and a probe going past slot 63 wraps to 0. The loop ends because at least
        // half the slots are free.
        size_t mask = slots.size() - 1;
        for (size_t s = h & mask; slots[s] != EMPTY; s = (s + 1) & mask) {
            uint32_t i = slots[s];
            if (hashes[i] == h && entries[i].first == key) return i;
        }
        return -1;
    }

    // Expects a table with a free slot and hashes[i] already filled in. It does not look for
    // duplicates; callers of append have checked that the key is absent.
    void place(uint32_t i) {
        size_t mask = slots.size() - 1;
        size_t s = hashes[i] & mask;
        while (slots[s] != EMPTY) s = (s + 1) & mask;
        slots[s] = i;
    }

    void reindex() {
        slots.clear();
        if (entries.size() <= SMALL) return;
        // Leaves the table at most a quarter full so that it can grow for a while. Nine entries
        // need 36 slots and get 64, and the next rebuild comes with entry 33, when 66 exceeds 64.
        size_t cap = 16;
        while (cap < entries.size() * 4) cap *= 2;
        slots.assign(cap, EMPTY);
        for (size_t i = 0; i < entries.size(); ++i) place(uint32_t(i));
    }

    Variant& append(const Variant& key, Variant value) {
        size_t h = key.hash();  // before growing: key may live inside one of our values
        entries.emplace_back(key, std::move(value));
        hashes.push_back(h);
        // While the dictionary is small, slots is empty and this branch is taken each time;
        // reindex then returns early and the linear scan stays in use.
        if (entries.size() * 2 > slots.size()) {
            reindex();  // keeps the load at or under a half
        } else {
            place(uint32_t(entries.size() - 1));
        }
        // The reference points into the entries vector, so a later append or erase can invalidate
        // it.
        return entries.back().second;
    }

    void erase_at(size_t i) {
        entries.erase(entries.begin() + ptrdiff_t(i));
        hashes.erase(hashes.begin() + ptrdiff_t(i));
        // Positions after i have moved down by one, so the stored ones are stale. The rebuild also
        // drops the table when 8 entries or fewer remain.
        if (!slots.empty()) reindex();
    }

    // A throwaway copy of the value at `key`; null when absent.
    Variant* copy_of(const Variant& key) {
        int64_t i = index_of(key);
        if (i < 0) return nullptr;
        // Refreshed on each lookup, so whatever a caller wrote into the earlier copy is discarded.
        copies[size_t(i)] = entries[size_t(i)].second;
        return &copies[size_t(i)];
    }

    // Whether a write is refused (logged): a read-only dictionary stays as it is.
    bool write_refused() const {
        // Mutating methods call this before touching anything, so a refused write leaves no
        // partial change.
        if (read_only) log_warning("字典是只读的，写入已忽略");
        return read_only;
    }
};

namespace {

// Builds through set on a new Dictionary, so the duplicate of a read-only one is writable and
// keeps the insertion order. A deep copy duplicates container keys as well as values.
Dictionary dict_dup(const Dictionary& d, bool deep, int depth) {
    if (depth > MAX_DEPTH) return d;
    Dictionary r;
    for (const auto& [k, v] : d.items())
        r.set(deep ? dup(k, true, depth + 1) : k, deep ? dup(v, true, depth + 1) : v);
    return r;
}

}  // namespace

Dictionary::Dictionary() : data_(std::make_shared<Data>()) {}
Dictionary::Dictionary(std::initializer_list<std::pair<Variant, Variant>> items) : Dictionary() {
    for (const auto& [k, v] : items) set(k, v);
}

int64_t Dictionary::size() const { return int64_t(data_->entries.size()); }
bool Dictionary::empty() const { return data_->entries.empty(); }

void Dictionary::clear() {
    if (data_->write_refused()) return;
    data_->entries.clear();
    data_->hashes.clear();
    data_->slots.clear();
}

bool Dictionary::has(const Variant& key) const { return data_->index_of(key) >= 0; }

bool Dictionary::has_all(const Array& keys) const {
    // An empty key list gives true.
    for (const Variant& k : keys)
        if (!has(k)) return false;
    return true;
}

Variant Dictionary::get(const Variant& key) const { return get(key, Variant()); }

Variant Dictionary::get(const Variant& key, const Variant& def) const {
    const Variant* v = find(key);
    // The default stands in only for an absent key; a key stored with a nil value returns nil.
    return v ? *v : def;
}

Variant& Dictionary::operator[](const Variant& key) {
    // This operator cannot tell a read from a write, so on a read-only dictionary even a plain
    // read logs the warning. get and the const find do not.
    if (data_->write_refused()) {
        Variant* copy = data_->copy_of(key);
        // Reset to nil on each miss, so a value assigned through an earlier reference does not
        // show up later.
        return copy ? *copy : (data_->missing = Variant());
    }
    if (Variant* v = find(key)) return *v;
    // An absent key is inserted with nil even if the caller only reads the result; use get or find
    // to look without adding.
    return data_->append(key, Variant());
}

// Replacing the value of an existing key keeps its place in the insertion order; a new key goes to
// the end.
void Dictionary::set(const Variant& key, Variant value) {
    if (data_->write_refused()) return;
    if (Variant* v = find(key)) {
        *v = std::move(value);
    } else {
        data_->append(key, std::move(value));
    }
}

bool Dictionary::erase(const Variant& key) {
    if (data_->write_refused()) return false;
    int64_t i = data_->index_of(key);
    if (i < 0) return false;
    data_->erase_at(size_t(i));
    return true;
}

const Variant* Dictionary::find(const Variant& key) const {
    int64_t i = data_->index_of(key);
    return i < 0 ? nullptr : &data_->entries[size_t(i)].second;
}

Variant* Dictionary::find(const Variant& key) {
    // Writes through this pointer reach only the copy, and unlike operator[] nothing is logged.
    if (data_->read_only) return data_->copy_of(key);
    int64_t i = data_->index_of(key);
    return i < 0 ? nullptr : &data_->entries[size_t(i)].second;
}

Array Dictionary::keys() const {
    Array r;
    for (const auto& e : data_->entries) r.push_back(e.first);
    return r;
}

Array Dictionary::values() const {
    Array r;
    for (const auto& e : data_->entries) r.push_back(e.second);
    return r;
}

// This is the live storage, not a snapshot: adding or erasing keys while looping over it can
// invalidate the iteration.
const std::vector<std::pair<Variant, Variant>>& Dictionary::items() const { return data_->entries; }

Dictionary Dictionary::duplicate(bool deep) const { return dict_dup(*this, deep, 0); }

void Dictionary::make_read_only() {
    data_->read_only = true;
    // One copy per entry, matched by position. Later writes are refused, so the entry count stays
    // fixed and pointers into copies are not moved by growth.
    data_->copies.resize(data_->entries.size());
}

bool Dictionary::is_read_only() const { return data_->read_only; }

bool Dictionary::operator==(const Dictionary& other) const { return dict_equal(*this, other, 0); }
size_t Dictionary::hash() const { return dict_hash(*this, 0); }

// ---- Variant ----

Variant::Variant(const Object* o) : v_(o ? o->get_instance_id() : ObjectId{}) {}

const char* Variant::type_name(Type t) {
    // Indexed by the enum value, so the names must stay in the order of Type.
    static const char* const names[TYPE_MAX] = {"Nil",         "bool",    "int",   "float",
                                                "String",      "Vector2", "Rect2", "Color",
                                                "Transform2D", "Object",  "Array", "Dictionary"};
    return t < TYPE_MAX ? names[t] : "Invalid";
}

bool Variant::as_bool() const {
    switch (type()) {
        case NIL:
            return false;
        case BOOL:
            return get<bool>();
        case INT:
            return get<int64_t>() != 0;
        case FLOAT:
            // NaN counts as true, because it compares unequal to 0.
            return get<double>() != 0;
        case STRING:
            return !get<String>().empty();
        case VECTOR2:
            return get<Vector2>() != Vector2();
        case RECT2:
            return get<Rect2>() != Rect2();
        case COLOR:
            // Only fully zero components, alpha included, are false; opaque black is true.
            return get<Color>() != Color(0, 0, 0, 0);
        case TRANSFORM2D:
            return get<Transform2D>() != Transform2D();  // identity is the "empty" one
        case OBJECT:
            // Tests the id alone, so a freed object's id is still true while as_object may return
            // null. Call as_object to learn whether it exists.
            return !get<ObjectId>().is_null();
        case ARRAY:
            return !get<Array>().empty();
        case DICTIONARY:
            return !get<Dictionary>().empty();
        default:
            return false;
    }
}

int64_t Variant::as_int(int64_t def) const {
    if (const int64_t* i = get_if<int64_t>()) return *i;
    if (const double* d = get_if<double>()) {
        // Casting NaN or an out-of-range double is undefined; clamp instead.
        if (std::isnan(*d)) return def;
        // The bound is 2^63, which a double holds exactly, while the largest int64_t would round
        // up to it; hence >= here. The lower bound -2^63 is itself a valid int64_t, hence < there.
        if (*d >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
        if (*d < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
        return int64_t(*d);
    }
    return def;
}

double Variant::as_float(double def) const {
    if (const double* d = get_if<double>()) return *d;
    // Integers beyond 2^53 in magnitude may be rounded to the nearest double.
    if (const int64_t* i = get_if<int64_t>()) return double(*i);
    return def;
}

String Variant::as_string() const {
    if (const String* s = get_if<String>()) return *s;
    String out;
    write_text(out, *this, 0);
    return out;
}

Vector2 Variant::as_vector2(Vector2 def) const {
    const Vector2* v = get_if<Vector2>();
    return v ? *v : def;
}

ObjectId Variant::as_object_id() const {
    const ObjectId* id = get_if<ObjectId>();
    return id ? *id : ObjectId{};
}

Object* Variant::as_object() const {
    ObjectId id = as_object_id();
    // The id is looked up on each call, so the pointer should be fetched again after anything that
    // may free the object.
    return id.is_null() ? nullptr : object_from_id(id);
}

Array Variant::as_array() const {
    const Array* a = get_if<Array>();
    // Another type yields a new empty array that is not connected to this Variant, so elements
    // added to it are not stored here. as_dictionary behaves the same way.
    return a ? *a : Array();
}

Dictionary Variant::as_dictionary() const {
    const Dictionary* d = get_if<Dictionary>();
    return d ? *d : Dictionary();
}

bool Variant::operator==(const Variant& other) const { return equal(*this, other, 0); }
size_t Variant::hash() const { return hash_of(*this, 0); }
Variant Variant::duplicate(bool deep) const { return dup(*this, deep, 0); }

bool is_interpolable(const Variant& from, const Variant& to) {
    // An int and a float may be mixed; the remaining types have to match exactly.
    if (from.is_num() && to.is_num()) return true;
    if (from.type() != to.type()) return false;
    return from.type() == Variant::VECTOR2 || from.type() == Variant::COLOR || from.type() == Variant::RECT2;
}

Variant interpolate(const Variant& from, const Variant& to, double weight) {
    // Values that cannot be blended switch in one step: from holds until the weight reaches 1,
    // then to applies.
    if (!is_interpolable(from, to)) return weight < 1.0 ? from : to;
    const double w = weight;
    switch (from.type()) {
        case Variant::INT:
            if (to.type() == Variant::INT) {
                // Frame times add up a hair short of a key's time: a step
                // that is whole up to rounding counts as taken.
                const int64_t a = from.get<int64_t>(), b = to.get<int64_t>();
                // The change from a is cut toward zero, so rising and falling runs behave alike: 0
                // to 10 at 0.55 gives 5, and so does 10 to 0. At 0.29, 0 to 100 computes
                // 28.999999999999996, which the small nudge turns into 29 instead of 28.
                const double d = double(b - a) * w;
                return Variant(a + int64_t(std::trunc(d + (d < 0 ? -1e-9 : 1e-9))));
            }
            // With a float on the other side the result is a float, even at a weight of 0.
            return Variant(lerp(from.as_float(), to.as_float(), w));
        case Variant::FLOAT:
            return Variant(lerp(from.as_float(), to.as_float(), w));
        case Variant::VECTOR2:
            return Variant(from.get<Vector2>().linear_interpolate(to.get<Vector2>(), w));
        case Variant::RECT2: {
            const Rect2 &a = from.get<Rect2>(), &b = to.get<Rect2>();
            return Variant(Rect2(a.position.linear_interpolate(b.position, w), a.size.linear_interpolate(b.size, w)));
        }
        case Variant::COLOR:
            return Variant(from.get<Color>().linear_interpolate(to.get<Color>(), w));
        default:
            return weight < 1.0 ? from : to;
    }
}

}  // namespace ff
