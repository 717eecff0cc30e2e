// ObjectId: the only handle that queues, timers, signals and tasks keep.
// A freed object's id never resolves again, because its slot's generation moves on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ff {

struct ObjectId {
    uint32_t index = 0;       // 0 is never a live slot: the null id
    uint32_t generation = 0;

    constexpr bool is_null() const { return index == 0; }
    constexpr uint64_t raw() const { return (uint64_t(generation) << 32) | index; }
    static constexpr ObjectId from_raw(uint64_t r) { return {uint32_t(r & 0xffffffffu), uint32_t(r >> 32)}; }
    friend constexpr bool operator==(ObjectId a, ObjectId b) { return a.index == b.index && a.generation == b.generation; }
    friend constexpr bool operator!=(ObjectId a, ObjectId b) { return !(a == b); }
    friend constexpr bool operator<(ObjectId a, ObjectId b) { return a.raw() < b.raw(); }
};

}  // namespace ff

template <>
struct std::hash<ff::ObjectId> {
    size_t operator()(ff::ObjectId id) const noexcept { return std::hash<uint64_t>()(id.raw()); }
};
