#include "game/Network/Network_Chick_Control.h"

#include "engine/core/Log.h"
#include "game/Character/Character_basics.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Chick_Control)

void Network_Chick_Control::bind(ClassInfo& c) {
    c.method("sync_state", &Network_Chick_Control::sync_state, CALL_FROM_HOST);
}

Node* Network_Chick_Control::build() {
    auto* control = new Network_Chick_Control();
    control->set_name("Network_Chick_Control");
    return control;
}

Character_basics* Network_Chick_Control::owner_chick() const { return dynamic_cast<Character_basics*>(get_parent()); }

void Network_Chick_Control::_ready() {
    Node::_ready();
    if (Character_basics* chick = owner_chick(); chick && NetWorkManager::is_client()) chick->is_Client_Character = true;
}

void Network_Chick_Control::_physics_process(double delta) {
    NetWorkManager* net = NetWorkManager::get_online();
    Character_basics* chick = owner_chick();
    if (net && net->is_Server && chick && !chick->is_Dead)
        net->puppet_rpc_unreliable(this, "sync_state", Array{chick->get_global_position(), chick->Aim});
    Node::_physics_process(delta);
}

// A position that is not a number is refused whole; the host may put its
// chick anywhere (a chick left behind is put beside its leader).
void Network_Chick_Control::sync_state(Vector2 position, Vector2 aim) {
    Character_basics* chick = owner_chick();
    if (!chick || !chick->is_Client_Character) return;
    const bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(aim.x) &&
                        std::isfinite(aim.y);
    if (!finite) {
        log_warning(cat(chick->get_name(), " 收到无效的同步位置，丢弃"));
        return;
    }
    chick->set_global_position(position);
    chick->Aim = aim;
}

}  // namespace ff::game
