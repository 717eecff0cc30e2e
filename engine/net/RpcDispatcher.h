// Runs messages from peers as by-name calls, and only those that pass every
// check: the path lies under one of the allowed roots (the game registers its
// current scene and its network manager), the method is marked CALL_REMOTE
// (and, when also CALL_REMOTE_HOST, the host sent it), and the arguments fit
// its parameters. Each refusal is logged, naming the peer, and nothing runs.
#pragma once

#include "engine/net/Codec.h"
#include "engine/scene/Node.h"

#include <vector>

namespace ff::net {

class RpcDispatcher {
public:
    // `root` answers to `path` in messages: its own tree path unless given.
    // Several machines in one process give their copies the same path.
    void add_root(Node* root);
    void add_root(Node* root, const String& path);
    void remove_root(Node* root);
    void clear_roots() { roots_.clear(); }

    // The path a message names `node` by; empty (logged) outside every root.
    String path_of(const Node* node) const;

    // The node `m` may call, after every check; nullptr, logged as from `peer`.
    // `sender`: the player who first sent it; `from_host`: the host sent the
    // call itself (not relayed another's). The target has the last word
    // (Object::remote_call_accepted).
    Object* accept(const Message& m, const String& peer, int sender, bool from_host) const;
    // The call of an accepted message, `sender` being the player who sent it.
    void run(Object* target, const Message& m, int sender);
    // The player number of the message whose call is running; NO_SENDER
    // outside a call from the network, where the caller is this machine.
    int sender() const { return sender_; }
    static constexpr int NO_SENDER = 0;

private:
    struct Root {
        ObjectId node;
        String path;
    };
    Node* resolve(const String& path, const String& peer) const;
    bool call_fits(Object* target, const Message& m, const String& peer, bool from_host) const;

    std::vector<Root> roots_;
    int sender_ = NO_SENDER;
};

// The log line of a refused message.
void log_refusal(const String& peer, const String& why);

// Why `kind` may not go from the sender to this machine; nullptr when it may.
// Only the host sends puppet and welcome; master goes only to the host.
const char* role_fault(MessageKind kind, bool from_host, bool to_host);

}  // namespace ff::net
