// A node with remote methods for the network tests; each call that runs is
// recorded, so a refused message shows as nothing recorded.
#pragma once

#include "engine/core/ClassInfo.h"
#include "engine/scene/Node.h"
#include "tests/support/NetMachine.h"

#include <functional>
#include <memory>

#include <cstdint>
#include <utility>
#include <vector>

namespace ff::test {

class Receiver : public Node {
    FF_CLASS(Receiver, Node)
public:
    static void bind(ClassInfo& c);

    Array calls;                                   // [method, args...] per call that ran
    std::vector<std::pair<int, int64_t>> steps;    // (origin, n) of each step

    void hit(int amount, String by) { calls.push_back(Array{"hit", amount, by}); }
    void step(int origin, int64_t n) { steps.emplace_back(origin, n); }
    void aim(Vector2 at, bool fast) { calls.push_back(Array{"aim", at, fast}); }
    void spawn_child(String name);
    void secret() { calls.push_back(Array{"secret"}); }

    std::function<void()> on_leave;                // what "leave" does after it is recorded
    void leave() {
        calls.push_back(Array{"leave"});
        if (on_leave) on_leave();
    }
    void vanish() { free(); }                      // frees itself while it runs
    void host_only() { calls.push_back(Array{"host_only"}); }

    // When set, "hit" belongs to this player alone, as a player's item does.
    int hit_owner = 0;
    bool remote_call_allowed(const String& method, int sender) const override {
        return hit_owner == 0 || method != "hit" || sender == hit_owner;
    }
    // When set, a "hit" above this amount is refused, whoever sends it.
    int hit_cap = 0;
    bool remote_call_accepted(const String& method, const Array& args, int sender) const override {
        const bool too_much = hit_cap > 0 && method == "hit" && args[0].as_int() > hit_cap;
        return !too_much && remote_call_allowed(method, sender);
    }

    const net::RpcDispatcher* dispatcher = nullptr;  // its machine's
    std::vector<int> senders;                      // the sender "who" read, per call
    void who() { senders.push_back(dispatcher->sender()); }
};

// Every machine's copy: Main/Players/Player (a Receiver), NetWorkManager as a
// Receiver, and Outside, a Receiver beside them that no root covers.
struct NetTestScene {
    Receiver* player;
    Receiver* manager;
    Receiver* outside;
};

// A machine of NetMachine.h with that scene in its copy.
struct TestMachine {
    std::unique_ptr<NetMachine> m;
    NetTestScene nodes;
    net::NetSession& session() { return *m->session; }
};
TestMachine add_test_machine(Node* root, const String& label, net::NetSession::Role role,
                             std::unique_ptr<net::Transport> transport, int poll_timeout_ms = 0);

}  // namespace ff::test

#include "engine/net/Codec.h"

namespace ff::test {

// A message a client forges, and what the host's refusal line says.
struct ForgedMessage {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* line;
};
// Bad bytes, bad paths, bad methods and arguments, host-only kinds and
// receivers; aimed at
// `target`, a Receiver, and at the "Outside" Receiver of the host's copy.
std::vector<ForgedMessage> forged_messages(const String& target);

// `origin`: the first sender's number the message claims.
std::vector<uint8_t> wire(net::MessageKind kind, const String& path, const String& method, const Array& args,
                          uint8_t origin = 0);

}  // namespace ff::test
