// Signal<Args...>: a typed signal, a member named signal_<name> of its owner.
// Emission works on the slots present when it starts and on a copy of its
// arguments, so slots may connect, disconnect or free objects (the signal's
// owner too) while it runs; slots whose target was freed are skipped and
// dropped. A slot that throws ends the emission but leaves the signal usable.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Object.h"

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace ff {

enum ConnectFlags : uint32_t {
    CONNECT_DEFERRED = 1,  // runs at the next message-queue flush with the emitted arguments
    CONNECT_ONESHOT = 2,   // disconnected as it fires
};

namespace detail {

struct SignalStateBase {
    virtual ~SignalStateBase() = default;
    virtual bool disconnect(uint64_t slot_id) = 0;
    virtual bool is_connected(uint64_t slot_id) const = 0;
};

// Bytes of a member-function pointer, so a connection can be found again by
// (target, method) the way scripts ask is_connected.
struct MethodKey {
    unsigned char bytes[16] = {};
    bool set = false;
    template <class M>
    static MethodKey of(M m) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MethodKey k;
        std::memcpy(k.bytes, &m, sizeof(M));
        k.set = true;
        return k;
    }
    bool operator==(const MethodKey& o) const { return set == o.set && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
};

}  // namespace detail

// A handle to one connection; safe to use after the signal is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalStateBase> s, uint64_t id) : state_(std::move(s)), id_(id) {}
    bool disconnect() {
        auto s = state_.lock();
        return s && s->disconnect(id_);
    }
    bool connected() const {
        auto s = state_.lock();
        return s && s->is_connected(id_);
    }
    uint64_t id() const { return id_; }

private:
    std::weak_ptr<detail::SignalStateBase> state_;
    uint64_t id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // No target: the slot lives until disconnected.
    Connection connect(Fn fn, uint32_t flags = 0) { return add(ObjectId{}, std::move(fn), flags, {}); }

    // Skipped and dropped once `target` is freed.
    Connection connect(const Object* target, Fn fn, uint32_t flags = 0) {
        return add(target ? target->get_instance_id() : ObjectId{}, std::move(fn), flags, {});
    }

    template <class T, class... M>
    Connection connect(T* target, void (T::*method)(M...), uint32_t flags = 0) {
        static_assert(sizeof...(M) == sizeof...(Args), "slot must take the signal's arguments");
        Fn fn = [target, method](const Args&... a) { (target->*method)(a...); };
        return add(target->get_instance_id(), std::move(fn), flags, detail::MethodKey::of(method));
    }

    template <class T, class... M>
    bool is_connected(const T* target, void (T::*method)(M...)) const {
        return find(target->get_instance_id(), detail::MethodKey::of(method)) != nullptr;
    }

    template <class T, class... M>
    bool disconnect(const T* target, void (T::*method)(M...)) {
        Slot* s = find(target->get_instance_id(), detail::MethodKey::of(method));
        return s && state_->disconnect(s->id);
    }

    bool disconnect(Connection& c) { return c.disconnect(); }

    // Live connections whose target still exists.
    int connection_count() const {
        if (!state_) return 0;
        int n = 0;
        for (const auto* list : {&state_->slots, &state_->pending})
            for (const Slot& s : *list)
                if (s.alive && target_alive(s)) ++n;
        return n;
    }

    void emit(const Args&... args) {
        if (!state_ || state_->slots.empty()) return;
        // Keeps the slots alive if a slot frees this signal's owner, and the
        // arguments too: they are often that owner's own members.
        std::shared_ptr<State> st = state_;
        const Held held(args...);
        const size_t n = st->slots.size();
        const Emitting scope(*st);  // also when a slot throws
        for (size_t i = 0; i < n; ++i) {
            Slot& s = st->slots[i];
            if (!s.alive) continue;
            if (!target_alive(s)) {
                s.alive = false;
                st->dirty = true;
                continue;
            }
            if (s.flags & CONNECT_ONESHOT) {
                s.alive = false;
                st->dirty = true;
            }
            if (s.flags & CONNECT_DEFERRED) {
                queue_deferred(s, held);
            } else {
                std::apply(s.fn, held);
            }
        }
    }

private:
    using Held = std::tuple<std::decay_t<Args>...>;

    struct Slot {
        uint64_t id;
        ObjectId target;
        uint32_t flags;
        Fn fn;
        detail::MethodKey key;
        bool alive;
    };

    struct State : detail::SignalStateBase {
        std::vector<Slot> slots;
        std::vector<Slot> pending;  // connected during emission
        uint64_t next_id = 1;
        int emitting = 0;
        bool dirty = false;

        Slot* by_id(uint64_t id) {
            for (auto* list : {&slots, &pending})
                for (Slot& s : *list)
                    if (s.id == id && s.alive) return &s;
            return nullptr;
        }
        const Slot* by_id(uint64_t id) const { return const_cast<State*>(this)->by_id(id); }
        bool disconnect(uint64_t id) override {
            Slot* s = by_id(id);
            if (!s) return false;
            s->alive = false;
            dirty = true;
            if (emitting == 0) settle();
            return true;
        }
        bool is_connected(uint64_t id) const override { return by_id(id) != nullptr; }
        void settle() {
            if (!pending.empty()) {
                for (Slot& s : pending) slots.push_back(std::move(s));
                pending.clear();
            }
            if (dirty) {
                std::erase_if(slots, [](const Slot& s) { return !s.alive; });
                dirty = false;
            }
        }
    };

    // Counts an emission in progress; the last one to end applies the slot
    // changes made during it.
    struct Emitting {
        State& st;
        explicit Emitting(State& s) : st(s) { ++st.emitting; }
        ~Emitting() {
            if (--st.emitting == 0) st.settle();
        }
        Emitting(const Emitting&) = delete;
        Emitting& operator=(const Emitting&) = delete;
    };

    static bool target_alive(const Slot& s) { return s.target.is_null() || object_from_id(s.target) != nullptr; }

    Connection add(ObjectId target, Fn fn, uint32_t flags, detail::MethodKey key) {
        if (!state_) state_ = std::make_shared<State>();
        uint64_t id = state_->next_id++;
        Slot s{id, target, flags, std::move(fn), key, true};
        if (state_->emitting > 0)
            state_->pending.push_back(std::move(s));
        else
            state_->slots.push_back(std::move(s));
        return Connection(state_, id);
    }

    Slot* find(ObjectId target, const detail::MethodKey& key) const {
        if (!state_) return nullptr;
        for (auto* list : {&state_->slots, &state_->pending})
            for (Slot& s : *list)
                if (s.alive && s.target == target && s.key == key) return &s;
        return nullptr;
    }

    static void queue_deferred(const Slot& s, const Held& held) {
        MessageQueue::get().push(s.target, [fn = s.fn, held]() { std::apply(fn, held); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace ff
