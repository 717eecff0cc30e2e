// Several machines of an online game in one test process. Each machine has
// its own copy of the scene under /root/<label>, and its dispatcher maps that
// copy to the path every machine uses, so a message names one node on all of
// them. Traffic moves from the frame, as the game's network manager does it.
#pragma once

#include "engine/net/NetSession.h"
#include "engine/net/RpcDispatcher.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace ff::test {

// Calls `poll` from _process.
class NetPoller : public Node {
    FF_CLASS(NetPoller, Node)
public:
    std::function<void()> poll;

protected:
    void _process(double delta) override;
};

struct NetMachine {
    static constexpr const char* SCENE_PATH = "/root/Main";
    static constexpr const char* MANAGER_PATH = "/root/NetWorkManager";

    Node* home = nullptr;     // /root/<label>
    Node* scene = nullptr;    // its current scene, named by SCENE_PATH
    Node* manager = nullptr;  // its network manager, named by MANAGER_PATH
    net::RpcDispatcher dispatcher;
    std::unique_ptr<net::NetSession> session;
    // Its poller may outlive the machine in the tree (a test replacing its
    // peer), so the machine unhooks it before the session goes.
    ObjectId poller;
    ~NetMachine();
};

// The session polls with `poll_timeout_ms` once per frame.
std::unique_ptr<NetMachine> add_net_machine(Node* root, const String& label, net::NetSession::Role role,
                                            std::unique_ptr<net::Transport> transport, int poll_timeout_ms = 0);

// A UDP port free on loopback a moment ago, for a beacon or a host to bind.
uint16_t free_udp_port();

}  // namespace ff::test
