/*
 * Checks a hit's power before it counts: 1 and 1000 pass, 0 and 1001 do not, and only refusals
 * during a peer's call are logged.
 */
#include "game/Building/Trap/Trap_Power.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game::Trap_Power {

bool fits(int power, const Node* who, const char* what) {
    if (power >= 1 && power <= MAX_POWER) return true;
    if (NetWorkManager::in_peer_call())
        log_warning(cat(who->get_path(), " 收到无效的 ", what, "：威力 ", power, "，丢弃"));
    return false;
}

}  // namespace ff::game::Trap_Power
