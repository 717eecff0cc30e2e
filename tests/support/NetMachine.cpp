/*
 * Assembles one peer under the given root and lets the tree's own _process calls poll its session.
 * Both paths are registered before the session is built on the dispatcher.
 */
#include "tests/support/NetMachine.h"

#include "engine/net/Beacon.h"

namespace ff::test {

FF_IMPLEMENT_CLASS(NetPoller)

void NetPoller::_process(double delta) {
    if (poll) poll();
    Node::_process(delta);
}

std::unique_ptr<NetMachine> add_net_machine(Node* root, const String& label, net::NetSession::Role role,
                                            std::unique_ptr<net::Transport> transport, int poll_timeout_ms) {
    auto m = std::make_unique<NetMachine>();
    m->home = root->add_new<Node>(label);
    m->scene = m->home->add_new<Node>("Main");
    m->manager = m->home->add_new<Node>("NetWorkManager");
    m->dispatcher.add_root(m->scene, NetMachine::SCENE_PATH);
    m->dispatcher.add_root(m->manager, NetMachine::MANAGER_PATH);
    m->session = std::make_unique<net::NetSession>(role, std::move(transport), m->dispatcher);
    auto* poller = m->home->add_new<NetPoller>("Poller");
    // The lambda holds a plain pointer and doesn't keep the session alive, so the destructor has
    // to clear poll.
    net::NetSession* session = m->session.get();
    poller->poll = [session, poll_timeout_ms] { session->poll(poll_timeout_ms); };
    m->poller = poller->get_instance_id();
    return m;
}

NetMachine::~NetMachine() {
    if (auto* p = object_cast<NetPoller>(poller)) p->poll = nullptr;
}

uint16_t free_udp_port() {
    // Port 0 lets the system pick a free port. A result of 0 means the probe couldn't be opened.
    auto probe = net::Beacon::open(0, "127.0.0.1", 0);
    return probe ? probe->port() : 0;
}

}  // namespace ff::test
