// NetWorkManager: the state of an online game and the six message
// operations through which every part of the game mirrors its changes to the
// other machines. Offline nothing here sends anything.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace ff::game {

class NetWorkManager : public Node {
    FF_CLASS(NetWorkManager, Node)
public:
    static void bind(ClassInfo& c);
    // The one in the running game; null when none exists.
    static NetWorkManager* get();

    NetWorkManager();
    ~NetWorkManager() override;

    bool In_Online_Game = false;
    bool is_Server = false;
    int My_Player_Num = 0;
    // Player number to that player's character node, in joining order.
    Dictionary Network_Player_List;
    Array Network_Ready_List;

    void puppet_rpc(Node* node, const String& func_name, const Array& args);
    void master_rpc(Node* node, const String& func_name, const Array& args);
    void remote_rpc(Node* node, const String& func_name, const Array& args);
    void puppet_rpc_unreliable(Node* node, const String& func_name, const Array& args);
    void master_rpc_unreliable(Node* node, const String& func_name, const Array& args);
    void remote_rpc_unreliable(Node* node, const String& func_name, const Array& args);

    int64_t new_nid();
    void reset_network();
};

}  // namespace ff::game
