#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NetWorkManager)

namespace {
NetWorkManager* g_network = nullptr;
}  // namespace

void NetWorkManager::bind(ClassInfo& c) {
    c.property("In_Online_Game", &NetWorkManager::In_Online_Game);
    c.property("is_Server", &NetWorkManager::is_Server);
    c.property("My_Player_Num", &NetWorkManager::My_Player_Num);
}

NetWorkManager* NetWorkManager::get() { return g_network; }

NetWorkManager::NetWorkManager() : Node("NetWorkManager") { g_network = this; }

NetWorkManager::~NetWorkManager() {
    if (g_network == this) g_network = nullptr;
}

void NetWorkManager::puppet_rpc(Node*, const String&, const Array&) {}
void NetWorkManager::master_rpc(Node*, const String&, const Array&) {}
void NetWorkManager::remote_rpc(Node*, const String&, const Array&) {}
void NetWorkManager::puppet_rpc_unreliable(Node*, const String&, const Array&) {}
void NetWorkManager::master_rpc_unreliable(Node*, const String&, const Array&) {}
void NetWorkManager::remote_rpc_unreliable(Node*, const String&, const Array&) {}

int64_t NetWorkManager::new_nid() { return 0; }

void NetWorkManager::reset_network() { In_Online_Game = false; }

}  // namespace ff::game
